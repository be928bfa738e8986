// The country list: the shared table filled from the country file the first time a
// list finds it empty, the sorted names with each one's place in the table, and the
// choice by name, by code and by the user.

#include "editors/KelQalCountryComboBox.h"

#include "platform/KelInstall.h"
#include "platform/KelRegistry.h"
#include "platform/ui/KelMessages.h"
#include "tests/editors/EditFormFixture.h"
#include "tests/support/KelFileTestSupport.h"
#include "tests/support/KelTestSupport.h"
#include "tests/support/KelUiTestSupport.h"

#include <QDir>
#include <gtest/gtest.h>
#include <optional>

using namespace kel;

namespace {

// An empty shared table and a private registry stand-in; the table the other
// tests of the binary use is put back afterwards. Open() makes the list in a form,
// after the test has said where the country file is.
class CountryForm : public test::TempHomeFixture {
protected:
  CountryForm() : fSaved(CountryList()) {
    FormatSettings() = test::EnglishDMY();
    CountryList().clear();
  }
  ~CountryForm() override { CountryList() = fSaved; }

  // The country file is looked for in the home folder only.
  void UseHomeFolder(const QByteArray *content = nullptr) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(InstallKeyPath(5), true));
    reg.WriteString(QStringLiteral("XMLDir"), HomePath() + u'/');
    if (content) PutFile(QDir(HomePath()).filePath(QStringLiteral("kelcountry.xml")), *content);
  }
  TKelCountryComboBox &Open() {
    fForm.emplace();
    EXPECT_TRUE(fForm->Active);
    fForm->Editor->SetOnChange([this](QObject *) { ++fChanges; });
    return *fForm->Editor;
  }
  static QStringList Items(const TKelCountryComboBox &c) {
    QStringList items;
    for (int i = 0; i < c.count(); ++i)
      items << c.itemText(i);
    return items;
  }

  TFormatSettingsGuard fRestore;
  TKelCountryList fSaved;
  std::optional<test::EditForm<TKelCountryComboBox>> fForm;
  int fChanges = 0;
};

QByteArray Countries(std::initializer_list<std::pair<const char *, const char *>> list) {
  QByteArray xml = "<KelCountries>\n";
  for (const auto &[code, name] : list)
    xml += QByteArray("<Country>\n<ISOA2>") + code + "</ISOA2>\n<DisplayName>" + name +
           "</DisplayName>\n<ISOCode>7</ISOCode>\n</Country>\n";
  return xml + "</KelCountries>\n";
}

const QByteArray kFive = Countries({{"NL", "Netherlands"},
                                    {"BE", "belgium"},
                                    {"AX", "&#197;land Islands"},
                                    {"ZM", "Zambia"},
                                    {"AT", "Austria"}});

} // namespace

TEST_F(CountryForm, without_a_country_file_the_list_is_empty_and_reads_as_no_country) {
  UseHomeFolder();
  TRecordingMessageHandler messages;
  TKelCountryComboBox &c = Open();
  EXPECT_EQ(TKelCountryComboBox().width(), 200);
  EXPECT_EQ(c.count(), 0);
  c.SetISOA2(QStringLiteral("nl"));
  EXPECT_EQ(c.CurrItem(), -1);
  EXPECT_EQ(c.DisplayName(), QString());
  EXPECT_EQ(c.ISOA2(), QString());
  const TKelCountryRec rec = c.AsCountryRec();
  EXPECT_EQ(rec.ISOCode, 0);
  EXPECT_EQ(rec.Population, 0);
  EXPECT_EQ(rec.Area, 0);
  EXPECT_EQ(rec.FormalName, QString());
  EXPECT_TRUE(messages.Texts().isEmpty()) << "a missing file is no error";
}

TEST_F(CountryForm, the_items_are_the_names_sorted_as_the_locale_sorts_them_without_deleted_ones) {
  UseHomeFolder(&kFive);
  TKelCountryComboBox &c = Open();
  EXPECT_EQ(Items(c), (QStringList{QStringLiteral("Åland Islands"), QStringLiteral("Austria"),
                                   QStringLiteral("belgium"), QStringLiteral("Netherlands"),
                                   QStringLiteral("Zambia")}));
  // Each item carries its country's place in the table.
  test::DropDownWithMouse(c);
  test::ClickListRow(c, 3);
  EXPECT_EQ(c.CurrItem(), 0);
  EXPECT_EQ(c.ISOA2(), QStringLiteral("NL"));
  EXPECT_EQ(fChanges, 1);

  CountryList()[4].Deleted = true;
  c.LoadItems();
  EXPECT_FALSE(Items(c).contains(QStringLiteral("Austria")));
  EXPECT_EQ(c.Text(), QStringLiteral("Netherlands")) << "a refill keeps the choice";
  EXPECT_EQ(c.ItemIndex(), 2);
}

TEST_F(CountryForm, a_name_or_code_in_any_case_chooses_its_country_and_anything_else_none) {
  TKelCountryComboBox &c = Open(); // the data file of the build
  ASSERT_GT(c.count(), 200);
  EXPECT_EQ(c.itemText(0), QStringLiteral("Afghanistan"));
  const struct {
    const char *name;
    bool byCode;
    const char *text, *code;
  } cases[] = {
      {"nl", true, "Netherlands", "NL"}, {"de", true, "Germany", "DE"},
      {"FRANCE", false, "France", "FR"}, {"xx", true, "", ""},
      {"Atlantis", false, "", ""},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    const QString name = QString::fromUtf8(k.name);
    k.byCode ? c.SetISOA2(name) : c.SetDisplayName(name);
    EXPECT_EQ(c.Text(), QString::fromUtf8(k.text));
    EXPECT_EQ(c.DisplayName(), QString::fromUtf8(k.text));
    EXPECT_EQ(c.ISOA2(), QString::fromUtf8(k.code));
    EXPECT_EQ(c.ItemIndex(), *k.text ? c.findText(QString::fromUtf8(k.text)) : -1);
  }
  c.SetISOA2(QStringLiteral("nl"));
  EXPECT_EQ(c.AsCountryRec().ISOA3, QStringLiteral("NLD"));
  EXPECT_EQ(c.AsCountryRec().Capital, QStringLiteral("Amsterdam"));
  EXPECT_EQ(fChanges, 0) << "code changes fire nothing without ItemIndexChange";
}

TEST_F(CountryForm, keys_move_the_choice_and_a_name_typed_chooses_it) {
  UseHomeFolder(&kFive);
  TKelCountryComboBox &c = Open();
  c.SetISOA2(QStringLiteral("be"));
  fForm->Enter();
  fForm->Key(Qt::Key_Down);
  EXPECT_EQ(c.DisplayName(), QStringLiteral("Netherlands"));
  c.lineEdit()->selectAll();
  fForm->Type("Zambia");
  EXPECT_EQ(c.ISOA2(), QStringLiteral("ZM"));
  fForm->Type("x");
  EXPECT_EQ(c.CurrItem(), -1);
  EXPECT_EQ(c.AsCountryRec().ISOA2, QString());
}

TEST_F(CountryForm, a_file_cut_short_gives_the_countries_before_the_cut_and_says_so) {
  const QByteArray cut = kFive.left(kFive.indexOf("ZM"));
  UseHomeFolder(&cut);
  TRecordingMessageHandler messages;
  TKelCountryComboBox &c = Open();
  EXPECT_EQ(c.count(), 3);
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains(QStringLiteral("kelcountry.xml")));
  // The next list finds the table filled and reads nothing.
  TKelCountryComboBox other;
  EXPECT_EQ(messages.Texts().size(), 1);
  EXPECT_EQ(CountryList().size(), 3);
}
