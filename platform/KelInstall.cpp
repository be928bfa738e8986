#include "platform/KelInstall.h"

#include "platform/KelRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kel {

QString ProgramFolder() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

QString InstallKeyPath(int Version) {
  if (Version >= 2 && Version <= 5)
    return QStringLiteral("\\Software\\Kelwerk\\KelQal%1\\Install").arg(Version);
  return QStringLiteral("\\Software\\Kelwerk\\KelQal\\Install");
}

QString InstalledXMLDir(int Version) {
  TRegistry reg;
  if (!reg.OpenKeyReadOnly(InstallKeyPath(Version))) return {};
  QString dir;
  try {
    dir = reg.ReadString(QStringLiteral("XMLDir"));
  } catch (const ERegistryException &) {
    return {}; // a binary value is no folder name
  }
  if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('\\'))) dir += QLatin1Char('\\');
  return dir;
}

QStringList InstalledDataFolders(const QString &ProgramDir) {
  QStringList folders;
  const QDir program(ProgramDir);
  // The build sets the install layout (cmake/KelData.cmake).
  folders.append(QDir::cleanPath(program.absoluteFilePath(QStringLiteral(KEL_DATA_FROM_BINDIR))));
  // A build tree is known by its cache file, so that no stray data folder on the
  // way up is taken for it.
  for (QDir dir = program;; ) {
    if (dir.exists(QStringLiteral("CMakeCache.txt"))) {
      folders.append(dir.absoluteFilePath(QStringLiteral("data")));
      break;
    }
    if (!dir.cdUp()) break;
  }
  return folders;
}

QString InstalledDataFile(const QString &Name, const QString &ProgramDir) {
  for (const QString &folder : InstalledDataFolders(ProgramDir)) {
    const QString path = QDir(folder).absoluteFilePath(Name);
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

} // namespace kel
