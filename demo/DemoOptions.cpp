/*
 * Turns the demo's command line into a TDemoOptions, picks an offscreen platform for runs that
 * show nothing, and gives main the helpers that act on the built window: opening a panel, starting
 * a row's edit, a dark palette and a PNG capture. Parsing stops at the first argument it cannot
 * use and reports it in Error. main parses twice: once on the raw arguments before the application
 * exists, and again on what Qt leaves. It calls the window helpers only after the form is built.
 */
#include "demo/DemoOptions.h"

#include "demo/UInspectorBarKelEditors.h"

#include <QLocale>
#include <QPixmap>

namespace kel {

// Each option that takes a value reads the next argument and steps i past it; hasValue stops a
// read past the end. The first bad option returns at once with Error set and the fields parsed so
// far kept, so later options are never read. A repeated option keeps its last value. Example:
// {"--open-panel", "2", "--first-frame"} gives OpenPanel 2 and FirstFrame true with Error empty.
TDemoOptions ParseDemoOptions(const QStringList &Arguments) {
  TDemoOptions options;
  for (int i = 0; i < Arguments.size(); ++i) {
    const QString &arg = Arguments.at(i);
    const bool hasValue = i + 1 < Arguments.size();
    if (arg == QLatin1String("--screenshot")) {
      // An empty next argument counts as missing. A next argument that is itself an option, such
      // as --help, is taken as the file name.
      if (!hasValue || Arguments.at(i + 1).isEmpty()) {
        options.Error = QStringLiteral("--screenshot needs a file name");
        return options;
      }
      options.Screenshot = Arguments.at(++i);
    } else if (arg == QLatin1String("--open-panel")) {
      bool ok = false;
      // toInt leaves ok false on text that is not a whole number, and with no next argument ok
      // stays false as well. Zero and negatives are refused here; the upper limit can only be
      // checked against the built window, in OpenDemoPanel.
      const int panel = hasValue ? Arguments.at(i + 1).toInt(&ok) : 0;
      if (!ok || panel < 1) {
        options.Error = QStringLiteral("--open-panel needs a panel number from 1");
        return options;
      }
      options.OpenPanel = panel;
      ++i;
    } else if (arg == QLatin1String("--edit-row")) {
      if (!hasValue || Arguments.at(i + 1).isEmpty()) {
        options.Error = QStringLiteral("--edit-row needs a row caption");
        return options;
      }
      options.EditRow = Arguments.at(++i);
    } else if (arg == QLatin1String("--palette")) {
      const QString name = hasValue ? Arguments.at(i + 1) : QString();
      // Only the two exact lowercase words pass; light leaves DarkPalette false, the same as
      // giving no option.
      if (name != QLatin1String("dark") && name != QLatin1String("light")) {
        options.Error = QStringLiteral("--palette needs dark or light");
        return options;
      }
      options.DarkPalette = name == QLatin1String("dark");
      ++i;
    } else if (arg == QLatin1String("--lang")) {
      // QLocale takes any text, and reads what it does not know as the C locale.
      const QString name = hasValue ? Arguments.at(i + 1) : QString();
      // An empty name is refused before QLocale sees it. A name kept here is turned into a QLocale
      // again in main for the translations.
      if (name.isEmpty() || QLocale(name).language() == QLocale::C) {
        options.Error = QStringLiteral("--lang needs a language, such as de or fr");
        return options;
      }
      options.Language = name;
      ++i;
    } else if (arg == QLatin1String("--first-frame")) {
      // Flags take no value, so i is not advanced; --help is only recorded, and parsing goes on.
      options.FirstFrame = true;
    } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
      options.Help = true;
    } else {
      // Any other argument, a stray value included, ends parsing; main prints Error with the usage
      // and exits with 2.
      options.Error = QStringLiteral("unknown option: ") + arg;
      return options;
    }
  }
  return options;
}

// Plain text ending in a newline: main writes it to stdout for --help and to stderr after an
// Error.
QString DemoUsage() {
  return QStringLiteral(
      "usage: InspectorBarKelEditors [--screenshot FILE] [--open-panel N] [--first-frame]\n"
      "                              [--edit-row CAPTION] [--palette dark|light]\n"
      "                              [--lang LANGUAGE] [--help]\n"
      "  --screenshot FILE  render the window into a PNG file and exit (offscreen\n"
      "                     when there is no display)\n"
      "  --open-panel N     start with panel N (1 = the first) open\n"
      "  --first-frame      exit once the window's first frame is painted, printing\n"
      "                     when on the steady clock (start-up timing; offscreen\n"
      "                     when there is no display)\n"
      "  --edit-row CAPTION start editing the row with that caption in the open panel\n"
      "  --palette dark     draw with a dark palette (light: the style's own, as without)\n"
      "  --lang LANGUAGE    messages in that language (de, fr...) instead of the system's\n"
      "  --help             print these options and exit\n");
}

void ChooseHeadlessPlatform(const TDemoOptions &Options) {
  // A run with an Error counts too, because main creates the application before the second parse
  // and only then prints the message, so it must start without a display.
  const bool headless =
      !Options.Screenshot.isEmpty() || Options.FirstFrame || !Options.Error.isEmpty();
  // A platform the caller put in the environment is left alone.
  if (!headless || qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  // Offscreen is chosen only when neither an X11 nor a Wayland display is named. The variable is
  // read when the application is created, hence the call before it.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool OpenDemoPanel(TForm1 &Form, int Panel) {
  // Panel is one-based as on the command line. Example: with the three panels
  // ReadInspectorProperties adds, 3 opens Panel(2), the miscellaneous one, and 4 returns false.
  if (Panel < 1 || Panel > Form.InspectorBar1->PanelCount()) return false;
  Form.InspectorBar1->Panel(Panel - 1)->SetState(mpsOpen);
  return true;
}

bool EditDemoRow(TForm1 &Form, const QString &Caption) {
  TInspectorBar *bar = Form.InspectorBar1;
  // Only open panels are searched, panel by panel and then row by row. The first exact caption
  // match wins, so a later row with the same caption is never reached.
  for (int p = 0; p < bar->PanelCount(); ++p) {
    TInspectorPanel *panel = bar->Panel(p);
    if (panel->State() != mpsOpen) continue;
    for (int i = 0; i < panel->ItemCount(); ++i)
      if (panel->Item(i)->Caption() == Caption) {
        bar->StartEditing(panel->Item(i));
        // True only when the bar then reports that very item as edited, so a start the bar refuses
        // counts as failure.
        return bar->EditedItem() == panel->Item(i);
      }
  }
  return false;
}

// setColor with a role alone sets it for every colour group. The last three calls then grey the
// text roles of the Disabled group only. Roles not set here keep QPalette's defaults.
QPalette DarkDemoPalette() {
  QPalette p;
  const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, window);
  p.setColor(QPalette::ToolTipBase, base);
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, window);
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::BrightText, Qt::red);
  p.setColor(QPalette::Link, QColor(110, 170, 255));
  p.setColor(QPalette::Highlight, QColor(42, 130, 218));
  p.setColor(QPalette::HighlightedText, Qt::black);
  p.setColor(QPalette::Light, QColor(90, 90, 90));
  p.setColor(QPalette::Midlight, QColor(70, 70, 70));
  p.setColor(QPalette::Mid, QColor(45, 45, 45));
  p.setColor(QPalette::Dark, QColor(25, 25, 25));
  p.setColor(QPalette::Shadow, Qt::black);
  const QColor disabled(127, 127, 127);
  p.setColor(QPalette::Disabled, QPalette::Text, disabled);
  p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
  return p;
}

// grab() renders the widget into a pixmap, which works for the offscreen platform as well. save
// returns false when the PNG cannot be written, and main turns that into exit code 1.
bool SaveDemoScreenshot(TForm1 &Form, const QString &File) { return Form.grab().save(File, "PNG"); }

} // namespace kel
