// The month and weekday lists: the items of each format and numbering, the value
// chosen with keys or typed and left, and the value given in code before and after
// the items exist.

#include "editors/KelQalDateTimeComboBox.h"

#include "calendar/KelQalDateTime.h"
#include "tests/editors/EditFormFixture.h"
#include "tests/support/KelTestSupport.h"

#include <gtest/gtest.h>

using namespace kel;
using kel::test::EditForm;

namespace {

// The form and list are members, so the list is made when the fixture is built, before SetUp
// checks the window is active and counts each OnChange call in fChanges.
template <typename List> class ListForm : public kel::test::FormatSettingsFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(f.Active);
    c.SetOnChange([this](QObject *) { ++fChanges; });
  }
  EditForm<List> f;
  List &c = *f.Editor;
  int fChanges = 0;
};

using MonthForm = ListForm<TKelMonthComboBox>;
using DOWForm = ListForm<TKelDOWComboBox>;

} // namespace

TEST_F(MonthForm, starts_on_this_month_by_its_long_name) {
  // Items are zero-based while months run from 1, so the chosen item is always one below the
  // month.
  EXPECT_EQ(c.Month(), ThisMonth());
  EXPECT_EQ(c.MonthFormat(), emfLongMonth);
  EXPECT_EQ(c.DropDownCount(), 12);
  EXPECT_EQ(c.count(), 12);
  EXPECT_EQ(c.Text(), FormatSettings().LongMonthNames[ThisMonth()]);
  EXPECT_EQ(c.ItemIndex(), ThisMonth() - 1);
}

TEST_F(MonthForm, each_format_lists_its_texts_and_keeps_the_month) {
  // The month is set once; each format change rebuilds the twelve items around it, and the short
  // and long names do not depend on the format.
  c.SetMonth(3);
  const struct {
    TKelMonthFormatType format;
    const char *first, *last, *shown;
  } cases[] = {
      {emfNumeric, "1", "12", "3"},
      {emfShortMonth, "Jan", "Dec", "Mar"},
      {emfLongMonth, "January", "December", "March"},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.shown);
    c.SetMonthFormat(k.format);
    ASSERT_EQ(c.count(), 12);
    EXPECT_EQ(c.itemText(0), QString::fromUtf8(k.first));
    EXPECT_EQ(c.itemText(11), QString::fromUtf8(k.last));
    EXPECT_EQ(c.Text(), QString::fromUtf8(k.shown));
    EXPECT_EQ(c.Month(), 3);
    EXPECT_EQ(c.MonthShort(), QStringLiteral("Mar"));
    EXPECT_EQ(c.MonthLong(), QStringLiteral("March"));
  }
}

TEST_F(MonthForm, a_number_typed_and_left_chooses_its_month_and_anything_else_goes) {
  const struct {
    TKelMonthFormatType format;
    const char *typed;
    int month;
    const char *shown;
  } cases[] = {
      {emfShortMonth, "3", 3, "Mar"},
      {emfShortMonth, "13", 5, "May"},
      {emfLongMonth, "12", 12, "December"},
      {emfLongMonth, "0", 5, "May"},
      {emfNumeric, "07", 7, "7"},
      {emfLongMonth, "xyz", 5, "May"},
      {emfLongMonth, "0011", 11, "November"},
      {emfLongMonth, "4294967299", 5, "May"},
      {emfShortMonth, "Sep", 9, "Sep"},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.typed);
    c.SetMonthFormat(k.format);
    // Every case restarts from May, so a refused text shows May again after leaving.
    c.SetMonth(5);
    f.Enter();
    c.lineEdit()->selectAll();
    f.Type(k.typed);
    f.Leave();
    EXPECT_EQ(c.Month(), k.month);
    EXPECT_EQ(c.Text(), QString::fromUtf8(k.shown));
  }
}

TEST_F(MonthForm, the_arrow_keys_move_the_month_and_report_the_change) {
  c.SetMonth(4);
  f.Enter();
  // Down moves to the next item and fires OnChange once, and leaving keeps the month chosen.
  f.Key(Qt::Key_Down);
  EXPECT_EQ(c.Month(), 5);
  EXPECT_EQ(c.MonthLong(), QStringLiteral("May"));
  EXPECT_EQ(fChanges, 1);
  f.Leave();
  EXPECT_EQ(c.Month(), 5);
}

TEST_F(MonthForm, code_sets_months_by_number_and_by_name) {
  // Month 0 chooses no item and gives empty names.
  c.SetMonth(0);
  EXPECT_EQ(c.ItemIndex(), -1);
  EXPECT_EQ(c.Text(), QString());
  EXPECT_EQ(c.MonthShort(), QString());
  c.SetMonth(13); // beyond the year: nothing changes
  EXPECT_EQ(c.Month(), 0);
  c.SetMonth(8);
  c.SetMonth(13);
  EXPECT_EQ(c.Month(), 8);
  EXPECT_EQ(c.Text(), QStringLiteral("August"));
  // "Ma" starts both March and May; "dec" matches December whatever its case, and a name no month
  // starts with gives 0.
  c.SetMonthShort(QStringLiteral("Ma")); // ties go to the lower month
  EXPECT_EQ(c.Month(), 3);
  c.SetMonthLong(QStringLiteral("dec"));
  EXPECT_EQ(c.Month(), 12);
  c.SetMonthLong(QStringLiteral("Smarch"));
  EXPECT_EQ(c.Month(), 0);
  EXPECT_EQ(fChanges, 0) << "code changes fire nothing without ItemIndexChange";
}

TEST(MonthList, keeps_its_month_and_shows_it_before_its_items_exist) {
  // restore is made before FormatSettings() is overwritten.
  TFormatSettingsGuard restore;
  FormatSettings() = kel::test::EnglishDMY();
  TKelMonthComboBox c;
  c.SetMonthFormat(emfShortMonth);
  c.SetMonth(2);
  // Before the items are loaded the list already keeps month 2 and shows its short name; loading
  // then chooses item 1.
  EXPECT_EQ(c.count(), 0);
  EXPECT_EQ(c.Month(), 2);
  EXPECT_EQ(c.Text(), QStringLiteral("Feb"));
  c.EnsureItemsLoaded();
  EXPECT_EQ(c.count(), 12);
  EXPECT_EQ(c.ItemIndex(), 1);
  EXPECT_EQ(c.Month(), 2);
}

TEST_F(DOWForm, lists_the_week_from_sunday_or_in_iso_order_from_monday) {
  const struct {
    bool iso;
    TKelDOWFormatType format;
    const char *first, *last;
  } cases[] = {
      {false, edfLongDOW, "Sunday", "Saturday"},
      {true, edfLongDOW, "Monday", "Sunday"},
      {false, edfShortDOW, "Sun", "Sat"},
      {true, edfShortDOW, "Mon", "Sun"},
      {true, edfNumeric, "1", "7"},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.first);
    c.SetISO8601(k.iso);
    c.SetDOWFormat(k.format);
    ASSERT_EQ(c.count(), 7);
    EXPECT_EQ(c.itemText(0), QString::fromUtf8(k.first));
    EXPECT_EQ(c.itemText(6), QString::fromUtf8(k.last));
  }
}

TEST_F(DOWForm, numbers_follow_the_numbering_in_force) {
  EXPECT_EQ(c.DOW(), ThisDOW());
  EXPECT_EQ(c.DropDownCount(), 7);
  c.SetISO8601(true);
  // Under ISO numbering 7 is Sunday and 1 is Monday.
  c.SetDOW(7);
  EXPECT_EQ(c.Text(), QStringLiteral("Sunday"));
  EXPECT_EQ(c.DOWShort(), QStringLiteral("Sun"));
  c.SetDOWShort(QStringLiteral("mon"));
  EXPECT_EQ(c.DOW(), 1);
  EXPECT_EQ(c.Text(), QStringLiteral("Monday"));
  // The number stays: the same position, which now names another day.
  c.SetISO8601(false);
  // With ISO off, number 1 is item 0, which is Sunday; Saturday is then 7.
  EXPECT_EQ(c.DOW(), 1);
  EXPECT_EQ(c.ItemIndex(), 0);
  EXPECT_EQ(c.Text(), QStringLiteral("Sunday"));
  c.SetDOWLong(QStringLiteral("Saturday"));
  EXPECT_EQ(c.DOW(), 7);
  // Today uses the numbering in force: ThisDOW without ISO, ThisISODOW with it.
  c.Today();
  EXPECT_EQ(c.DOW(), ThisDOW());
  c.SetISO8601(true);
  c.Today();
  EXPECT_EQ(c.DOW(), ThisISODOW());
}

TEST_F(DOWForm, an_iso_list_with_nothing_chosen_reads_zero) {
  c.SetISO8601(true);
  c.SetDOW(0);
  EXPECT_EQ(c.DOW(), 0);
  EXPECT_EQ(c.DOWLong(), QString());
  f.Enter();
  c.lineEdit()->selectAll();
  // While typing, "Fri" chooses Friday, 5 under ISO; adding "x" names no day, so the choice goes
  // to 0 at once.
  f.Type("Fri");
  EXPECT_EQ(c.DOW(), 5);
  f.Type("x"); // names nothing: none chosen while typing
  EXPECT_EQ(c.DOW(), 0);
  f.Leave();
  EXPECT_EQ(c.DOW(), 0) << "the text that named nothing goes, and nothing was chosen before";
  EXPECT_EQ(c.Text(), QString());
}

TEST_F(DOWForm, a_weekday_number_typed_and_left_is_read_in_the_numbering_in_force) {
  c.SetISO8601(true);
  c.SetDOW(3);
  f.Enter();
  c.lineEdit()->selectAll();
  f.Type("6");
  f.Leave();
  EXPECT_EQ(c.DOW(), 6);
  EXPECT_EQ(c.Text(), QStringLiteral("Saturday"));
  f.Enter();
  c.lineEdit()->selectAll();
  // 8 is beyond the seven days, so leaving keeps Saturday, 6.
  f.Type("8");
  f.Leave();
  EXPECT_EQ(c.DOW(), 6);
  EXPECT_EQ(c.Text(), QStringLiteral("Saturday"));
}

namespace {
using TZForm = ListForm<TKelTZComboBox>;
} // namespace

TEST_F(TZForm, names_in_any_case_choose_their_zone_and_the_details_follow) {
  ASSERT_GT(c.count(), 100);
  // A new list has a width of 200, and the fixture's list chooses no zone at first.
  EXPECT_EQ(TKelTZComboBox().width(), 200);
  EXPECT_EQ(c.ItemIndex(), -1);
  EXPECT_EQ(c.Text(), QString());
  const struct {
    const char *key;
    const char *bias, *standardDate, *daylightDate;
  } cases[] = {
      {"mountain standard time (mexico)", "420", "N/A", "N/A"},
      {"CENTRAL ASIA STANDARD TIME", "-360", "N/A", "N/A"},
      {"Eastern Standard Time", "300", "1st Sunday of November at 02:00:00",
       "2nd Sunday of March at 02:00:00"},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.key);
    c.SetKeyName(QString::fromUtf8(k.key));
    ASSERT_GE(c.CurrItem(), 0);
    // Key names match whatever their case; the name read back is compared lowercased because its
    // case may differ from the one typed.
    EXPECT_EQ(c.KeyName().toLower(), QString::fromUtf8(k.key).toLower());
    EXPECT_EQ(c.ItemIndex(), c.CurrItem());
    EXPECT_EQ(c.Text(), c.DisplayName());
    EXPECT_EQ(c.BIAS(), QString::fromUtf8(k.bias));
    EXPECT_EQ(c.StandardDate(), QString::fromUtf8(k.standardDate));
    EXPECT_EQ(c.DaylightDate(), QString::fromUtf8(k.daylightDate));
  }
  // The loop ends on Eastern Standard Time, so this is that zone's daylight bias.
  EXPECT_EQ(c.DaylightBIAS(), QStringLiteral("-60"));
  // The details are the zone's, whatever a stored form gives them.
  const QString bias = c.BIAS(), standardBias = c.StandardBIAS(), standardDate = c.StandardDate();
  const QString daylightDate = c.DaylightDate();
  // Each detail setter leaves the zone's own value, and UseDaylightTime stays true for Eastern
  // Standard Time.
  c.SetBIAS(QStringLiteral("0"));
  c.SetStandardBIAS(QStringLiteral("0"));
  c.SetDaylightBIAS(QStringLiteral("0"));
  c.SetStandardDate(QStringLiteral("N/A"));
  c.SetDaylightDate(QStringLiteral("N/A"));
  c.SetUseDaylightTime(false);
  EXPECT_EQ(c.BIAS() + c.StandardBIAS() + c.DaylightBIAS(),
            bias + standardBias + QStringLiteral("-60"));
  EXPECT_EQ(c.StandardDate() + c.DaylightDate(), standardDate + daylightDate);
  EXPECT_TRUE(c.UseDaylightTime());
  // An unknown key chooses no zone and clears every detail, down to a zero bias and an empty
  // system time.
  c.SetKeyName(QStringLiteral("Atlantis Standard Time"));
  EXPECT_EQ(c.ItemIndex(), -1);
  EXPECT_EQ(c.Text(), QString());
  EXPECT_EQ(c.BIAS(), QString());
  EXPECT_EQ(c.StandardDate(), QString());
  EXPECT_FALSE(c.UseDaylightTime());
  EXPECT_EQ(c.AsTimeZoneInfo().Bias, 0);
  EXPECT_EQ(c.StandardSystemTime(), TSystemTime{});
}

TEST_F(TZForm, a_key_chooses_a_zone_and_UseLocal_the_machines) {
  c.SetDisplayName(c.itemText(3));
  f.Enter();
  f.Key(Qt::Key_Down);
  // Down from item 3 chooses item 4 and fires OnChange once.
  EXPECT_EQ(c.CurrItem(), 4);
  EXPECT_EQ(c.DisplayName(), c.itemText(4));
  EXPECT_EQ(fChanges, 1);
  const int local = LocalTimeZoneIndex(c.Zones());
  ASSERT_GE(local, 0);
  // The machine's zone must differ from item 4, or SetUseLocal would show no change.
  ASSERT_NE(local, 4);
  c.SetUseLocal(true);
  EXPECT_EQ(c.CurrItem(), local);
  EXPECT_EQ(c.Text(), c.DisplayName());
  EXPECT_EQ(c.ItemIndex(), c.CurrItem());
}

TEST_F(TZForm, GMTStr_stands_for_GMT_in_every_name_and_keeps_the_choice) {
  c.SetKeyName(QStringLiteral("Eastern Standard Time"));
  const QString before = c.DisplayName();
  ASSERT_TRUE(before.startsWith(QStringLiteral("(GMT-05:00)")));
  c.SetGMTStr(QStringLiteral("UTC"));
  EXPECT_EQ(c.KeyName(), QStringLiteral("Eastern Standard Time"));
  // "GMT" fills positions 1 to 3 of "(GMT-05:00)", so replacing them gives the expected
  // "(UTC-05:00)"; the key name is not changed.
  EXPECT_EQ(c.DisplayName(), QString(before).replace(1, 3, QStringLiteral("UTC")));
  EXPECT_EQ(c.Text(), c.DisplayName());
  for (int i = 0; i < c.count(); ++i)
    EXPECT_FALSE(c.itemText(i).contains(QStringLiteral("GMT"))) << c.itemText(i).toStdString();
  c.SetGMTStr(QStringLiteral("GMT"));
  EXPECT_EQ(c.DisplayName(), before);

  // Lists share the zones they read; one list's names are its own.
  c.SetGMTStr(QStringLiteral("UTC"));
  // This list is made while the first still uses UTC, yet it shows GMT.
  TKelTZComboBox other;
  other.SetKeyName(QStringLiteral("Eastern Standard Time"));
  EXPECT_EQ(other.DisplayName(), before);
}
