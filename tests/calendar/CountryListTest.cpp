/*
 * Tests how the shared country list is located and reloaded from an XML file. The fixture saves
 * the current list, replaces it with a single entry coded ZZ, and puts the saved list back in its
 * destructor. StillShown can then tell whether a failed reload left the list untouched. Write puts
 * files in the temporary home folder, and SetXMLDir writes the XMLDir value that KelCountryXMLFile
 * reads back.
 */
#include "calendar/KelQalCountries.h"
#include "common/KelQalGlobals.h"
#include "platform/KelExceptions.h"
#include "platform/KelInstall.h"
#include "platform/KelRegistry.h"
#include "tests/support/KelFileTestSupport.h"
#include "tests/support/KelTestSupport.h"

#include <QDir>

using namespace kel;

namespace {

// A private registry stand-in, and a shared list that is put back after each test.
class SharedCountryListTest : public test::TempHomeFixture {
protected:
  // fSaved is initialised from the list before the body replaces it, so the destructor always has
  // the original to restore.
  SharedCountryListTest() : fSaved(CountryList()) {
    TKelCountryRec shown;
    shown.ISOA2 = QStringLiteral("ZZ");
    // None of the files these tests write contain the code ZZ, so a list that still holds only ZZ
    // proves a reload changed nothing.
    CountryList() = {shown};
  }
  ~SharedCountryListTest() override { CountryList() = fSaved; }

  QString Write(const char *name, const QByteArray &content) {
    const QString path = QDir(HomePath()).filePath(QString::fromLatin1(name));
    PutFile(path, content);
    return path;
  }
  static void SetXMLDir(const QString &dir) {
    TRegistry reg;
    // ASSERT_TRUE inside a void helper leaves only this helper, not the calling test, if the key
    // cannot be opened or created.
    ASSERT_TRUE(reg.OpenKey(InstallKeyPath(5), true));
    reg.WriteString(QStringLiteral("XMLDir"), dir);
  }
  // True only while the list is exactly the one ZZ entry the constructor set.
  static bool StillShown() { return CountryList().size() == 1 && CountryList()[0].ISOA2 == QLatin1String("ZZ"); }

  TKelCountryList fSaved;
};

// Two complete records; one case below drops the last three bytes, cutting into the closing tag.
const QByteArray kTwoCountries = "<KelCountries>\n<Country><ISOA2>AA</ISOA2></Country>\n"
                                 "<Country><ISOA2>BB</ISOA2></Country>\n</KelCountries>\n";

} // namespace

TEST_F(SharedCountryListTest, the_file_is_found_in_the_xml_folder_else_beside_the_programs) {
  EXPECT_EQ(KelCountryXMLFile(), InstalledDataFile(QStringLiteral("kelcountry.xml")));
  EXPECT_FALSE(KelCountryXMLFile().isEmpty()); // this build keeps a copy at its top

  SetXMLDir(QStringLiteral("/opt/kel"));
  // The folder and file name are joined with a backslash, not through QDir.
  EXPECT_EQ(KelCountryXMLFile(), QStringLiteral("/opt/kel\\kelcountry.xml"));
  // Writing an empty XMLDir falls back to the installed data file again.
  SetXMLDir(QString());
  EXPECT_EQ(KelCountryXMLFile(), InstalledDataFile(QStringLiteral("kelcountry.xml")));
}

TEST_F(SharedCountryListTest, a_complete_file_replaces_the_list) {
  SetXMLDir(HomePath());
  Write("kelcountry.xml", kTwoCountries);
  EXPECT_TRUE(ReloadCountryList());
  ASSERT_EQ(CountryList().size(), 2);
  EXPECT_EQ(CountryList()[1].ISOA2, QStringLiteral("BB"));
}

TEST_F(SharedCountryListTest, the_shipped_file_fills_the_list_on_a_fresh_machine) {
  EXPECT_TRUE(ReloadCountryList());
  EXPECT_GE(CountryList().size(), 245);
}

TEST_F(SharedCountryListTest, a_file_that_did_not_load_completely_leaves_the_list_as_it_was) {
  // Both of these return false without raising; at this point the guard below has not yet switched
  // GlobalFloatErrors on.
  EXPECT_FALSE(ReloadCountryList(QString()));
  EXPECT_FALSE(ReloadCountryList(QDir(HomePath()).filePath(QStringLiteral("absent.xml"))));
  EXPECT_TRUE(StillShown());

  // While the guard holds GlobalFloatErrors true, each bad reload raises. RaisedMessage captures
  // that message, and the old value comes back at the end of the scope.
  TValueGuard<bool> loud(GlobalFloatErrors, true);
  const struct {
    const char *name;
    QByteArray content;
    const char *says;
  } cases[] = {
      {"cut.xml", kTwoCountries.left(kTwoCountries.size() - 3), "only 2 countries"},
      {"empty.xml", QByteArray(), "only 0 countries"},
      {"bad_area.xml", "<KelCountries>\n<Country>\n<Area>x</Area>\n</Country>\n</KelCountries>\n",
       "country 1 on lines 2 to 4"},
  };
  for (const auto &c : cases) {
    const QString path = Write(c.name, c.content);
    // Each message must name the path and what went wrong: a count of the countries read, or the
    // line range of the bad record.
    const QString message = test::RaisedMessage([&] { ReloadCountryList(path); });
    EXPECT_TRUE(message.contains(path)) << c.name << ": " << message.toStdString();
    EXPECT_TRUE(message.contains(QLatin1String(c.says))) << c.name << ": " << message.toStdString();
    EXPECT_TRUE(StillShown()) << c.name;
  }
  // A folder path raises an Exception, and the list still stays as it was.
  EXPECT_THROW(ReloadCountryList(HomePath()), Exception); // a folder cannot be read
  EXPECT_TRUE(StillShown());
}
