#include "uisettings/KelQalFileIO.h"

#include "numtext/KelQalConvert.h"
#include "platform/KelFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace kel {

void AppendBackslash(QString &S) {
  if (!S.isEmpty() && !S.endsWith(QLatin1Char('\\'))) S += QLatin1Char('\\');
}

void RemoveTrailingBackslash(QString &S) {
  if (S.endsWith(QLatin1Char('\\'))) S.chop(1);
}

bool IsDirectory(const QString &S) { return !S.isEmpty() && QFileInfo(LocalFilePath(S)).isDir(); }

namespace {
QString WithBackslash(QString s) {
  AppendBackslash(s);
  return s;
}
} // namespace

QString SystemDirectory() { return WithBackslash(QStringLiteral("/usr/lib")); }

QString WindowsDirectory() { return WithBackslash(QStringLiteral("/etc")); }

QString TempDirectory() { return WithBackslash(QDir::tempPath()); }

QString CurrentUserName() {
  const QString fromEnvironment = qEnvironmentVariable("USER");
  if (!fromEnvironment.isEmpty()) return fromEnvironment;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
  passwd entry{};
  passwd *found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return {};
  return QString::fromLocal8Bit(found->pw_name);
}

namespace {
// The system-wide counterpart of the user's data folder: the first shared entry of
// the data search path (normally /usr/local/share).
QString SharedDataFolder() {
  const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    if (dir != own) return dir;
  return {};
}
} // namespace

QString SpecialFolderPath(int CSIDL) {
  QString folder;
  switch (CSIDL) {
  case CSIDL_APPDATA:
    folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    break;
  case CSIDL_COMMON_APPDATA: folder = SharedDataFolder(); break;
  case CSIDL_PERSONAL:
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    break;
  case CSIDL_MYPICTURES:
    folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    break;
  case CSIDL_MYMUSIC:
    folder = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    break;
  // The user's public folder is what this system shares with others; it has no
  // separate documents, pictures and music under it.
  case CSIDL_COMMON_DOCUMENTS:
  case CSIDL_COMMON_PICTURES:
  case CSIDL_COMMON_MUSIC:
    folder = QStandardPaths::writableLocation(QStandardPaths::PublicShareLocation);
    break;
  default: break;
  }
  return QDir::isAbsolutePath(folder) ? folder : QString();
}

QString ExpandUserMacro(const QString &S) {
  static const QString Macro = QStringLiteral("%USER%");
  // A store opens its storage for every load and save: the user's name (a look into
  // the password database) only where the macro asks for it.
  if (!S.contains(Macro, Qt::CaseInsensitive)) return S;
  QString user = CurrentUserName();
  if (user.isEmpty()) user = QStringLiteral("kel");
  QString result;
  const QString upper = AsciiUpper(S); // same length as S: only a-z change
  qsizetype from = 0;
  for (qsizetype at; (at = upper.indexOf(Macro, from)) >= 0; from = at + Macro.size())
    result += S.mid(from, at - from) + user;
  return result + S.mid(from);
}

namespace {
QString SpecialFolder(int csidl) { return WithBackslash(SpecialFolderPath(csidl)); }

struct TPathMacro {
  const char *Name;
  QString (*Folder)();
};

// Tested in this order; the first with which the text starts is replaced.
const TPathMacro PathMacros[] = {
    {"%APPDIR%", [] { return QString(); }}, // an empty folder falls back to A below
    {"%APPDATADIR%", [] { return SpecialFolder(CSIDL_APPDATA); }},
    {"%ALLAPPDATADIR%", [] { return SpecialFolder(CSIDL_COMMON_APPDATA); }},
    {"%DOCDIR%", [] { return SpecialFolder(CSIDL_PERSONAL); }},
    {"%ALLDOCDIR%", [] { return SpecialFolder(CSIDL_COMMON_DOCUMENTS); }},
    {"%PICTUREDIR%", [] { return SpecialFolder(CSIDL_MYPICTURES); }},
    {"%ALLPICTUREDIR%", [] { return SpecialFolder(CSIDL_COMMON_PICTURES); }},
    {"%MUSICDIR%", [] { return SpecialFolder(CSIDL_MYMUSIC); }},
    {"%ALLMUSICDIR%", [] { return SpecialFolder(CSIDL_COMMON_MUSIC); }},
    {"%TEMPDIR%", TempDirectory},
    {"%WINDIR%", WindowsDirectory},
    {"%SYSDIR%", SystemDirectory},
};
} // namespace

QString ExpandPathMacros(const QString &S) {
  if (S.isEmpty()) return {};
  QString result = S;
  if (S.startsWith(QLatin1Char('%'))) {
    const QString upper = AsciiUpper(S);
    for (const TPathMacro &macro : PathMacros) {
      const QLatin1String name(macro.Name);
      if (!upper.startsWith(name)) continue;
      QString folder = macro.Folder();
      RemoveTrailingBackslash(folder);
      if (folder.isEmpty()) folder = ProgramFolder();
      result = folder + S.mid(name.size());
      break;
    }
  }
  return ExpandUserMacro(result);
}

} // namespace kel
