// The links of the month, weekday, time-zone and country lists: the row into the
// list, the choice back into the row, Escape, a row whose list has no choice, and
// where the country link reads the country table from.

#include "inspectorlinks/KelInspLinks_Dates.h"
#include "inspectorlinks/KelInspLinks_xtras.h"

#include "platform/KelInstall.h"
#include "platform/KelRegistry.h"
#include "platform/ui/KelMessages.h"
#include "tests/inspectorlinks/LinkFixture.h"
#include "tests/support/KelFileTestSupport.h"
#include "tests/support/KelUiTestSupport.h"

#include <QAbstractItemView>
#include <QDir>
#include <gtest/gtest.h>

namespace kel {
namespace {

TEST(CalendarListLinks, start_with_the_suites_settings) {
  TKelInspMonthComboBoxEditLink month;
  TKelInspDOWComboBoxEditLink dow;
  TKelInspTZComboBoxEditLink tz;
  TKelInspCountryComboBoxEditLink country;
  const struct {
    const char *name;
    int dropDownCount, dropHeigth;
    TKelUIUsageTypes usage;
  } cases[] = {
      {"month", month.DropDownCount(), month.DropHeigth(), month.UIUsage()},
      {"weekday", dow.DropDownCount(), dow.DropHeigth(), dow.UIUsage()},
      {"time zone", tz.DropDownCount(), tz.DropHeigth(), tz.UIUsage()},
      {"country", country.DropDownCount(), country.DropHeigth(), country.UIUsage()},
  };
  const int counts[] = {12, 7, 10, 10};
  const TKelUIUsageTypes all{eutColorSet, eutBlank_Null, eutNavigation, eutFormat};
  const TKelUIUsageTypes usages[] = {all, all, all, {}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(cases[i].dropDownCount, counts[i]);
    EXPECT_EQ(cases[i].dropHeigth, 100);
    EXPECT_EQ(cases[i].usage, usages[i]);
  }
  EXPECT_FALSE(country.Flat());
  EXPECT_EQ(country.ColorRW(), 0);
  EXPECT_EQ(country.GetEditor(), nullptr);
}

// Rows "Month" ("January") and "Other" ("Smarch", a month of no calendar) on a
// month link that, as in the demo, leaves Enter and Up/Down to the list.
class MonthLink : public test::LinkFixture {
protected:
  MonthLink() {
    fLink = AddLink<TKelInspMonthComboBoxEditLink>();
    fLink->SetWantKeyReturn(true);
    fRow = AddRow("Month", "January", fLink, 48);
    fOther = AddRow("Other", "Smarch", fLink, 48);
  }
  TKelMonthComboBox *List() const { return fLink->Edit(); }

  TKelInspMonthComboBoxEditLink *fLink;
  TInspectorItem *fRow;
  TInspectorItem *fOther;
};

TEST_F(MonthLink, the_rows_month_is_chosen_and_the_choice_goes_back_by_its_long_name) {
  fLink->SetDropDownCount(5);
  Click(fRow);
  ASSERT_NE(List(), nullptr);
  EXPECT_TRUE(List()->view()->isVisible());
  EXPECT_EQ(List()->Month(), 1);
  EXPECT_EQ(List()->DropDownCount(), 5);
  EXPECT_EQ(List()->geometry(), fBar->ValueRect(fRow));
  test::ClickListRow(*List(), 2);
  List()->SetMonthFormat(emfShortMonth); // the row still gets the long name
  Press(Qt::Key_Return);
  EXPECT_EQ(fRow->TextValue(), QStringLiteral("March"));
  EXPECT_EQ(fRow->IntValue(), 2);
}

TEST_F(MonthLink, Escape_brings_back_the_month_the_edit_started_with) {
  Click(fRow);
  test::ClickListRow(*List(), 6);
  Press(Qt::Key_Escape);
  EXPECT_EQ(List()->Month(), 1);
  EXPECT_EQ(fBar->EditedItem(), fRow);
  fBar->StopEditing();
  EXPECT_EQ(fRow->TextValue(), QStringLiteral("January"));
}

TEST_F(MonthLink, a_row_that_names_no_month_keeps_its_text_and_index_unless_one_is_chosen) {
  fOther->SetIntValue(4);
  fOther->SetTextValue(QStringLiteral("Smarch"));
  Click(fOther);
  EXPECT_EQ(List()->ItemIndex(), -1);
  Press(Qt::Key_Escape); // closes the list
  fBar->StopEditing();
  EXPECT_EQ(fOther->TextValue(), QStringLiteral("Smarch"));
  EXPECT_EQ(fOther->IntValue(), 4);

  Click(fOther);
  test::ClickListRow(*List(), 11);
  fBar->StopEditing();
  EXPECT_EQ(fOther->TextValue(), QStringLiteral("December"));
  EXPECT_EQ(fOther->IntValue(), 11);
}

using DOWLink = test::LinkFixture;

TEST_F(DOWLink, a_weekday_row_goes_back_by_the_days_long_name_in_either_numbering) {
  auto *link = AddLink<TKelInspDOWComboBoxEditLink>();
  TInspectorItem *row = AddRow("DOW", "Monday", link, 48);
  for (bool iso : {false, true}) {
    SCOPED_TRACE(iso);
    if (link->Edit()) link->Edit()->SetISO8601(iso);
    row->SetTextValue(QStringLiteral("Monday"));
    Click(row);
    TKelDOWComboBox *list = link->Edit();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->DOWLong(), QStringLiteral("Monday"));
    EXPECT_EQ(list->ItemIndex(), iso ? 0 : 1);
    test::ClickListRow(*list, 5);
    fBar->StopEditing();
    EXPECT_EQ(row->TextValue(), QString::fromLatin1(iso ? "Saturday" : "Friday"));
    EXPECT_EQ(row->IntValue(), 5);
  }
}

// Rows "Zone" with a name that is no zone's (as the demo's), "Eastern" with a zone's
// display name and "Empty"; one time-zone link.
class TZLink : public test::LinkFixture {
protected:
  TZLink() {
    fLink = AddLink<TKelInspTZComboBoxEditLink>();
    fRow = AddRow("Zone", "(GMT-12:00) Eniwetok, Kwajalein", fLink, 48);
    fEastern = AddRow("Eastern", "", fLink, 48);
    fEmpty = AddRow("Empty", "", fLink, 48);
    TKelTZComboBox zones;
    zones.SetKeyName(QStringLiteral("Eastern Standard Time"));
    fEasternName = zones.DisplayName();
    fEasternIndex = zones.CurrItem();
    fEastern->SetTextValue(fEasternName);
  }
  TKelTZComboBox *List() const { return fLink->Edit(); }

  TKelInspTZComboBoxEditLink *fLink;
  TInspectorItem *fRow;
  TInspectorItem *fEastern;
  TInspectorItem *fEmpty;
  QString fEasternName;
  int fEasternIndex;
};

TEST_F(TZLink, a_text_of_no_zone_takes_the_place_of_the_chosen_entry_while_the_list_lives) {
  Click(fRow);
  ASSERT_NE(List(), nullptr);
  ASSERT_GT(List()->count(), 100);
  const QString second = List()->itemText(1);
  EXPECT_EQ(List()->ItemIndex(), 0);
  EXPECT_EQ(List()->itemText(0), fRow->TextValue());
  EXPECT_EQ(List()->Text(), fRow->TextValue());
  fBar->StopEditing();
  EXPECT_EQ(fRow->TextValue(), QStringLiteral("(GMT-12:00) Eniwetok, Kwajalein"));
  EXPECT_EQ(fRow->IntValue(), 0);

  Click(fRow);
  test::ClickListRow(*List(), 1);
  fBar->StopEditing();
  EXPECT_EQ(fRow->TextValue(), second);
  EXPECT_EQ(fRow->IntValue(), 1);
  // The row now names a zone: it is chosen where it stands, and no name is doubled.
  Click(fRow);
  EXPECT_EQ(List()->ItemIndex(), 1);
  EXPECT_EQ(List()->itemText(0), QStringLiteral("(GMT-12:00) Eniwetok, Kwajalein"));
}

TEST_F(TZLink, a_zones_name_chooses_it_and_Escape_brings_back_the_start) {
  Click(fEastern);
  EXPECT_EQ(List()->ItemIndex(), fEasternIndex);
  EXPECT_EQ(List()->itemText(0), List()->Zones()[0].DisplayName) << "no entry replaced";
  test::ClickListRow(*List(), 3);
  Press(Qt::Key_Escape);
  EXPECT_EQ(List()->ItemIndex(), fEasternIndex);
  fBar->StopEditing();
  EXPECT_EQ(fEastern->TextValue(), fEasternName);
  EXPECT_EQ(fEastern->IntValue(), fEasternIndex);
}

TEST_F(TZLink, an_empty_row_chooses_nothing_and_is_left_as_it_was) {
  fEmpty->SetIntValue(9);
  fEmpty->SetTextValue(QString());
  Click(fEmpty);
  EXPECT_EQ(List()->ItemIndex(), -1);
  EXPECT_EQ(List()->itemText(0), List()->Zones()[0].DisplayName) << "no entry blanked";
  Press(Qt::Key_Escape);
  fBar->StopEditing();
  EXPECT_EQ(fEmpty->TextValue(), QString());
  EXPECT_EQ(fEmpty->IntValue(), 9);
}

// A country link over rows "Country" ("Afghanistan") and "Nowhere" with the suite's
// country file found where an installed program finds it: in the folder "XMLDir"
// names, else in the build's data folder. The shared table is put back afterwards.
class CountryLink : public test::LinkFixture {
protected:
  CountryLink() : fSaved(CountryList()) {
    fLink = AddLink<TKelInspCountryComboBoxEditLink>();
    fLink->SetWantKeyReturn(true);
    fRow = AddRow("Country", "Afghanistan", fLink, 48);
    fNowhere = AddRow("Nowhere", "Atlantis", fLink, 48);
  }
  ~CountryLink() override { CountryList() = fSaved; }
  TKelCountryComboBox *List() const { return fLink->Edit(); }
  void SetXMLDir(const QString &Dir) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(InstallKeyPath(5), true));
    reg.WriteString(QStringLiteral("XMLDir"), Dir);
  }
  QString PutCountryFile(const QString &Dir, const QByteArray &Content) {
    const QString path = QDir(Dir).filePath(QStringLiteral("kelcountry.xml"));
    test::TempHome::PutFile(path, Content);
    return path;
  }

  test::TempHome fHome;
  TKelCountryList fSaved;
  TKelInspCountryComboBoxEditLink *fLink;
  TInspectorItem *fRow;
  TInspectorItem *fNowhere;
};

const QByteArray kOneCountry =
    "<KelCountries>\n<Country><ISOA2>ZZ</ISOA2><DisplayName>Zedland</DisplayName></Country>\n"
    "</KelCountries>\n";

TEST_F(CountryLink, the_rows_country_is_chosen_from_the_data_file_and_the_choice_goes_back) {
  Click(fRow);
  ASSERT_NE(List(), nullptr);
  EXPECT_GT(List()->count(), 200);
  EXPECT_EQ(List()->DisplayName(), QStringLiteral("Afghanistan"));
  EXPECT_EQ(List()->ItemIndex(), 0);
  EXPECT_EQ(List()->geometry(), fBar->ValueRect(fRow));
  Press(Qt::Key_Escape); // closes the list
  Press(Qt::Key_Down);
  Press(Qt::Key_Return);
  EXPECT_EQ(fRow->TextValue(), QStringLiteral("Åland Islands"));
  EXPECT_EQ(fRow->IntValue(), 1);
}

TEST_F(CountryLink, a_row_that_names_no_country_keeps_its_text_and_index) {
  fNowhere->SetIntValue(12);
  fNowhere->SetTextValue(QStringLiteral("Atlantis"));
  Click(fNowhere);
  EXPECT_EQ(List()->ItemIndex(), -1);
  EXPECT_EQ(List()->Text(), QStringLiteral("Atlantis"));
  Press(Qt::Key_Escape);
  fBar->StopEditing();
  EXPECT_EQ(fNowhere->TextValue(), QStringLiteral("Atlantis"));
  EXPECT_EQ(fNowhere->IntValue(), 12);
}

TEST_F(CountryLink, each_edit_reads_the_installed_file_and_never_one_of_the_current_directory) {
  // A country file in the current directory is no file of the program's.
  const QString oldDir = QDir::currentPath();
  const QString work = QDir(fHome.Path()).filePath(QStringLiteral("work"));
  ASSERT_TRUE(QDir().mkpath(work));
  PutCountryFile(work, kOneCountry);
  ASSERT_TRUE(QDir::setCurrent(work));
  Click(fRow);
  QDir::setCurrent(oldDir);
  const int full = CountryList().size();
  EXPECT_GT(full, 200);
  fBar->StopEditing();

  // XMLDir names a folder without the file: the table stays as it was.
  const QString xmlDir = QDir(fHome.Path()).filePath(QStringLiteral("xml"));
  ASSERT_TRUE(QDir().mkpath(xmlDir));
  SetXMLDir(xmlDir + u'/');
  Click(fRow);
  EXPECT_EQ(CountryList().size(), full);
  EXPECT_EQ(List()->DisplayName(), QStringLiteral("Afghanistan"));
  fBar->StopEditing();

  // A damaged file there: the table stays, the error names the file, the edit goes on.
  PutCountryFile(xmlDir, kOneCountry.left(kOneCountry.size() - 5));
  {
    TRecordingMessageHandler messages;
    Click(fRow);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains(QStringLiteral("kelcountry.xml")));
  }
  EXPECT_EQ(CountryList().size(), full);
  EXPECT_EQ(fBar->EditedItem(), fRow);
  EXPECT_EQ(List()->count(), full);
  fBar->StopEditing();

  // A complete file there replaces the table, and the list shows it.
  PutCountryFile(xmlDir, kOneCountry);
  Click(fRow);
  EXPECT_EQ(CountryList().size(), 1);
  EXPECT_EQ(List()->count(), 1);
  EXPECT_EQ(List()->itemText(0), QStringLiteral("Zedland"));
}

} // namespace
} // namespace kel
