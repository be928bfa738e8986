/*
 * Checks the path helpers of the settings store: adding and trimming a final backslash, expanding
 * the %USER% macro and the folder macros into this system's standard locations, building the
 * install key path for each version, and looking up the installed XML folder through the registry
 * file. The fixture sets the user to guest inside a private home, so every expected path built
 * from the user name or the home is fixed for the run.
 */
#include "uisettings/KelQalFileIO.h"

#include "platform/KelRegistry.h"
#include "tests/support/KelTestSupport.h"
#include "tests/uisettings/store/StoreTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace kel;

namespace {

using FileIOTest = kel::test::GuestHomeFixture;

// Each case checks both helpers on one input. A null string stays null for both, and a missing
// final backslash is added. Removal strips only one backslash, so a doubled one ends as a single
// one.
TEST(PathRoutines, backslash_helpers_touch_only_a_missing_or_final_backslash) {
  struct Case {
    QString in, appended, removed;
  } const cases[] = {
      {QString(), QString(), QString()},
      {QStringLiteral("C:"), QStringLiteral("C:\\"), QStringLiteral("C:")},
      {QStringLiteral("a\\"), QStringLiteral("a\\"), QStringLiteral("a")},
      {QStringLiteral("a\\\\"), QStringLiteral("a\\\\"), QStringLiteral("a\\")},
  };
  for (const Case &c : cases) {
    QString s = c.in;
    AppendBackslash(s);
    EXPECT_EQ(s, c.appended) << c.in.toStdString();
    // s is reset to the input so that removal is checked on the original text, not on the appended
    // result.
    s = c.in;
    RemoveTrailingBackslash(s);
    EXPECT_EQ(s, c.removed) << c.in.toStdString();
  }
}

TEST_F(FileIOTest, user_macro_is_replaced_everywhere_in_any_case) {
  EXPECT_EQ(CurrentUserName(), QStringLiteral("guest"));
  EXPECT_EQ(ExpandUserMacro(QStringLiteral("Users\\%user%")), QStringLiteral("Users\\guest"));
  EXPECT_EQ(ExpandUserMacro(QStringLiteral("%USER%-%User%")), QStringLiteral("guest-guest"));
  // An incomplete macro name is not matched, so the text stays as given.
  EXPECT_EQ(ExpandUserMacro(QStringLiteral("%USE%")), QStringLiteral("%USE%"));
  // A name that carries the macro itself is put in once, not expanded without end.
  qputenv("USER", "x%USER%");
  EXPECT_EQ(ExpandUserMacro(QStringLiteral("a%user%b")), QStringLiteral("ax%USER%b"));
}

// The expected folders come from Qt's own locations at run time, so the cases hold on any machine;
// only the windows and system folders map to fixed paths here.
TEST_F(FileIOTest, path_macros_map_to_this_systems_folders) {
  const QString app = QCoreApplication::applicationDirPath();
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
  const QString shared = QStandardPaths::writableLocation(QStandardPaths::PublicShareLocation);
  struct Case {
    const char *name;
    QString in, out;
  } const cases[] = {
      {"program folder", QStringLiteral("%AppDir%\\kelqal.ini"),
       app + QStringLiteral("\\kelqal.ini")},
      {"user data", QStringLiteral("%APPDATADIR%\\Kelwerk\\k.ini"),
       data + QStringLiteral("\\Kelwerk\\k.ini")},
      {"documents", QStringLiteral("%docdir%\\k.ini"), docs + QStringLiteral("\\k.ini")},
      {"pictures", QStringLiteral("%PICTUREDIR%\\p"), pictures + QStringLiteral("\\p")},
      {"music", QStringLiteral("%MUSICDIR%\\m"), music + QStringLiteral("\\m")},
      {"shared documents", QStringLiteral("%ALLDOCDIR%\\d"), shared + QStringLiteral("\\d")},
      {"shared music", QStringLiteral("%ALLMUSICDIR%\\d"), shared + QStringLiteral("\\d")},
      {"temp without separator", QStringLiteral("%TEMPDIR%x.ini"),
       QDir::tempPath() + QStringLiteral("x.ini")},
      {"windows folder", QStringLiteral("%WINDIR%\\win.ini"), QStringLiteral("/etc\\win.ini")},
      {"system folder", QStringLiteral("%SYSDIR%"), QStringLiteral("/usr/lib")},
      {"user inside", QStringLiteral("C:\\%USER%\\k.ini"), QStringLiteral("C:\\guest\\k.ini")},
      {"macro then user", QStringLiteral("%APPDIR%\\%user%.ini"),
       app + QStringLiteral("\\guest.ini")},
      {"unknown macro kept", QStringLiteral("%NODIR%\\k.ini"), QStringLiteral("%NODIR%\\k.ini")},
      {"empty", QString(), QString()},
  };
  // Macro names match in any case (AppDir, APPDATADIR, docdir), and the text after a macro is
  // appended unchanged with its backslashes. The shared documents and shared music macros both map
  // to the public share folder.
  for (const Case &c : cases)
    EXPECT_EQ(ExpandPathMacros(c.in), c.out) << c.name;
  // A known folder id gives an absolute path, and id 0 gives an empty string.
  EXPECT_TRUE(QDir::isAbsolutePath(SpecialFolderPath(CSIDL_COMMON_APPDATA)));
  EXPECT_EQ(SpecialFolderPath(0), QString());
  // TempDirectory ends in a backslash, unlike the %TEMPDIR% expansion above, which adds no
  // separator.
  EXPECT_TRUE(TempDirectory().endsWith(QLatin1Char('\\')));
}

TEST_F(FileIOTest, install_key_and_xml_folder) {
  // Versions 2 and 5 get a numbered key, while 1 and 6 fall back to the unnumbered key.
  EXPECT_EQ(InstallKeyPath(2), QStringLiteral("\\Software\\Kelwerk\\KelQal2\\Install"));
  EXPECT_EQ(InstallKeyPath(5), QStringLiteral("\\Software\\Kelwerk\\KelQal5\\Install"));
  EXPECT_EQ(InstallKeyPath(1), QStringLiteral("\\Software\\Kelwerk\\KelQal\\Install"));
  EXPECT_EQ(InstallKeyPath(6), QStringLiteral("\\Software\\Kelwerk\\KelQal\\Install"));

  // Looking for the folder writes nothing.
  EXPECT_EQ(InstalledXMLDir(5), QString());
  // The failed lookup left no registry file behind, so a lookup alone does not create it.
  EXPECT_FALSE(QFileInfo::exists(RegistryFileName()));

  TRegistry reg;
  // Passing true creates the key. An existing key without an XMLDir value still gives an empty
  // folder.
  ASSERT_TRUE(reg.OpenKey(InstallKeyPath(5), true));
  EXPECT_EQ(InstalledXMLDir(5), QString());
  reg.WriteString(QStringLiteral("XMLDir"), QStringLiteral("/opt/kel"));
  // The stored folder comes back with a backslash appended.
  EXPECT_EQ(InstalledXMLDir(5), QStringLiteral("/opt/kel\\"));
  // IsDirectory accepts a path that mixes the home's slashes with a backslash.
  EXPECT_TRUE(IsDirectory(HomePath() + QStringLiteral("\\.")));
  EXPECT_FALSE(IsDirectory(HomePath() + QStringLiteral("\\missing")));
}

} // namespace
