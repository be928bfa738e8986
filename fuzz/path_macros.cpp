// Path and user macros over arbitrary text and user names: nothing crashes or runs
// without end, a text without macros comes back as it is, every "%USER%" (any
// case, left to right) becomes the user's name, and a leading folder macro becomes
// a folder that does not end in "\", followed by the rest of the text.
#include "fuzz/FuzzSupport.h"
#include "uisettings/KelQalFileIO.h"

#include <QCoreApplication>
#include <cstdint>

using namespace kel;

namespace {

const char *const FolderMacros[] = {"%APPDIR%",    "%APPDATADIR%",    "%ALLAPPDATADIR%",
                                    "%DOCDIR%",    "%ALLDOCDIR%",     "%PICTUREDIR%",
                                    "%ALLPICTUREDIR%", "%MUSICDIR%",  "%ALLMUSICDIR%",
                                    "%TEMPDIR%",   "%WINDIR%",        "%SYSDIR%"};

QString AsciiUpperCase(QString s) {
  for (QChar &c : s)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
  return s;
}

// Occurrences of "%USER%" in s, taken left to right without overlap.
qsizetype UserMacros(const QString &s) {
  const QString upper = AsciiUpperCase(s);
  qsizetype count = 0;
  for (qsizetype at = 0; (at = upper.indexOf(QLatin1String("%USER%"), at)) >= 0; at += 6)
    ++count;
  return count;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

// The first line of the input is the user's name (none when the input has no line
// break), the rest the path.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString input =
      QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
  const qsizetype lineBreak = input.indexOf(u'\n');
  if (lineBreak >= 0)
    qputenv("USER", input.left(lineBreak).toUtf8());
  else
    qunsetenv("USER");
  const QString path = lineBreak >= 0 ? input.mid(lineBreak + 1) : input;
  QString user = CurrentUserName();
  if (user.isEmpty()) user = QStringLiteral("kel");

  const QString expanded = ExpandUserMacro(path);
  const qsizetype macros = UserMacros(path);
  KEL_FUZZ_EXPECT(macros > 0 || expanded == path, input);
  KEL_FUZZ_EXPECT(expanded.size() == path.size() + macros * (user.size() - 6), input);

  const QString full = ExpandPathMacros(path);
  if (path.isEmpty()) {
    KEL_FUZZ_EXPECT(full.isEmpty(), input);
    return 0;
  }
  const QString upper = AsciiUpperCase(path);
  for (const char *macro : FolderMacros) {
    const QLatin1String name(macro);
    if (!upper.startsWith(name)) continue;
    const QString folder = ExpandPathMacros(name);
    KEL_FUZZ_EXPECT(!folder.isEmpty() && !folder.endsWith(u'\\'), input);
    KEL_FUZZ_EXPECT(full == ExpandUserMacro(folder + path.mid(name.size())), input);
    return 0;
  }
  // No folder macro: only the user's name goes in.
  KEL_FUZZ_EXPECT(full == expanded, input);
  return 0;
}
