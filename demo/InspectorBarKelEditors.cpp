// The demo program: the suite's editors inside a property inspector.

#include "demo/DemoFirstFrame.h"
#include "demo/DemoOptions.h"
#include "demo/UInspectorBarKelEditors.h"
#include "platform/KelTranslations.h"
#include "platform/ui/KelApplication.h"

#include <cstdio>

int main(int argc, char **argv) {
  // A first look at the command line, before the application exists: --help needs
  // no window, and a run that shows none chooses the platform. Qt's own options
  // (-platform, -style) are only known once the application has taken them out,
  // and a -platform given there wins over the one chosen here.
  QStringList raw;
  for (int i = 1; i < argc; ++i)
    raw << QString::fromLocal8Bit(argv[i]);
  const kel::TDemoOptions early = kel::ParseDemoOptions(raw);
  if (early.Help) {
    std::fputs(qPrintable(kel::DemoUsage()), stdout);
    return 0;
  }
  kel::ChooseHeadlessPlatform(early);

  kel::TApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("InspectorBarKelEditors"));
  const kel::TDemoOptions options = kel::ParseDemoOptions(QApplication::arguments().mid(1));
  if (!options.Error.isEmpty()) {
    std::fprintf(stderr, "%s\n%s", qPrintable(options.Error), qPrintable(kel::DemoUsage()));
    return 2;
  }

  if (options.DarkPalette) QApplication::setPalette(kel::DarkDemoPalette());
  // The system's language where the suite has a translation for it, or the one asked
  // for; the window's numbers and dates follow the system's locale either way.
  kel::InstallKelTranslations(options.Language.isEmpty() ? QLocale() : QLocale(options.Language));

  kel::TForm1 form;
  if (options.OpenPanel && !kel::OpenDemoPanel(form, options.OpenPanel)) {
    std::fprintf(stderr, "--open-panel: the window has %d panels\n",
                 form.InspectorBar1->PanelCount());
    return 2;
  }
  form.show();
  if (!options.EditRow.isEmpty() && !kel::EditDemoRow(form, options.EditRow)) {
    std::fprintf(stderr, "--edit-row: no row \"%s\" in the open panel\n",
                 qPrintable(options.EditRow));
    return 2;
  }
  if (!options.Screenshot.isEmpty()) {
    if (!kel::SaveDemoScreenshot(form, options.Screenshot)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(options.Screenshot));
      return 1;
    }
    return 0;
  }
  if (options.FirstFrame) kel::QuitAfterFirstFrame(form);
  return QApplication::exec();
}
