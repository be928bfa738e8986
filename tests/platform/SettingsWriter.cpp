// A second program for the tests of settings files under concurrency: writes
// Count keys of its own, named Prefix0 ... Prefix<Count-1>, one write at a time,
// into an INI file or into the registry stand-in of the home it is given.
//
//   kel_settings_writer ini FILE PREFIX COUNT
//   kel_settings_writer registry HOME PREFIX COUNT

#include "platform/KelIniFile.h"
#include "platform/KelRegistry.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdio>

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments().mid(1);
  if (args.size() != 4) {
    std::fputs("usage: kel_settings_writer ini|registry FILE|HOME PREFIX COUNT\n", stderr);
    return 2;
  }
  const QString &prefix = args[2];
  const int count = args[3].toInt();
  try {
    if (args[0] == QLatin1String("ini")) {
      kel::TIniFile ini(args[1]);
      for (int i = 0; i < count; ++i)
        ini.WriteString(QStringLiteral("Keys"), prefix + QString::number(i), QString::number(i));
    } else {
      qputenv("HOME", args[1].toLocal8Bit());
      QStandardPaths::setTestModeEnabled(true);
      kel::TRegistry reg;
      if (!reg.OpenKey(QStringLiteral("\\Software\\Kelwerk\\Keys"), true)) return 1;
      for (int i = 0; i < count; ++i)
        reg.WriteString(prefix + QString::number(i), QString::number(i));
    }
  } catch (const std::exception &e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
