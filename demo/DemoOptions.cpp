#include "demo/DemoOptions.h"

#include "demo/UInspectorBarKelEditors.h"

#include <QPixmap>

namespace kel {

TDemoOptions ParseDemoOptions(const QStringList &Arguments) {
  TDemoOptions options;
  for (int i = 0; i < Arguments.size(); ++i) {
    const QString &arg = Arguments.at(i);
    const bool hasValue = i + 1 < Arguments.size();
    if (arg == QLatin1String("--screenshot")) {
      if (!hasValue || Arguments.at(i + 1).isEmpty()) {
        options.Error = QStringLiteral("--screenshot needs a file name");
        return options;
      }
      options.Screenshot = Arguments.at(++i);
    } else if (arg == QLatin1String("--open-panel")) {
      bool ok = false;
      const int panel = hasValue ? Arguments.at(i + 1).toInt(&ok) : 0;
      if (!ok || panel < 1) {
        options.Error = QStringLiteral("--open-panel needs a panel number from 1");
        return options;
      }
      options.OpenPanel = panel;
      ++i;
    } else if (arg == QLatin1String("--first-frame")) {
      options.FirstFrame = true;
    } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
      options.Help = true;
    } else {
      options.Error = QStringLiteral("unknown option: ") + arg;
      return options;
    }
  }
  return options;
}

QString DemoUsage() {
  return QStringLiteral(
      "usage: InspectorBarKelEditors [--screenshot FILE] [--open-panel N] [--first-frame]\n"
      "                              [--help]\n"
      "  --screenshot FILE  render the window into a PNG file and exit (offscreen\n"
      "                     when there is no display)\n"
      "  --open-panel N     start with panel N (1 = the first) open\n"
      "  --first-frame      exit once the window's first frame is painted, printing\n"
      "                     when on the steady clock (start-up timing; offscreen\n"
      "                     when there is no display)\n"
      "  --help             print these options and exit\n");
}

void ChooseHeadlessPlatform(const TDemoOptions &Options) {
  const bool headless =
      !Options.Screenshot.isEmpty() || Options.FirstFrame || !Options.Error.isEmpty();
  if (!headless || qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool OpenDemoPanel(TForm1 &Form, int Panel) {
  if (Panel < 1 || Panel > Form.InspectorBar1->PanelCount()) return false;
  Form.InspectorBar1->Panel(Panel - 1)->SetState(mpsOpen);
  return true;
}

bool SaveDemoScreenshot(TForm1 &Form, const QString &File) { return Form.grab().save(File, "PNG"); }

} // namespace kel
