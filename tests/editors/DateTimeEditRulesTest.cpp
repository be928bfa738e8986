// The calendar editors' rules without a widget: which routine and format read and
// show a text, the switches they set for one call, numbers and names of months and
// days of the week.

#include "editors/KelQalDateTimeEditRules.h"

#include "tests/editors/DateEditForm.h"
#include "tests/support/KelTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace kel {
namespace {

using test::D;
using test::RaisedMessage;
using test::T;

// Holds today fixed, so readings that depend on today give the same dates in every test.
class DateTimeEditRules : public test::FormatSettingsFixture {
protected:
  test::FixedToday fToday;
};

// Each case reads one text with its own TDateReading, and fields left unset keep their defaults.
// "25/12/20" reads as 1920 by default but as 2020 with cut-off 1950. The historic rule makes "12"
// 1912, and "25/12" with the year implied historically falls in 2010.
TEST_F(DateTimeEditRules, dates_read_in_the_format_and_year_rule_of_the_editor) {
  struct Case {
    const char *Name;
    const char *Text;
    TDateReading Reading;
    TDateTime Date;
  };
  TDateReading cutOff1950;
  cutOff1950.YearCutOff = 1950;
  TDateReading historic;
  historic.YearDigitType = edyHistoric;
  TDateReading implied;
  implied.ImplyHistoric = true;
  TDateReading longDate;
  longDate.FormatType = edfLongDate;
  TDateReading iso;
  iso.FormatType = edfCustom;
  iso.Format = QStringLiteral("yyyy-mm-dd");
  const Case cases[] = {
      {"six_digits_day_first", "251211", {}, D(2011, 12, 25)},
      {"cut_off_1920", "25/12/20", {}, D(1920, 12, 25)},
      {"cut_off_1950", "25/12/20", cutOff1950, D(2020, 12, 25)},
      {"historic", "25/12/12", historic, D(1912, 12, 25)},
      {"year_implied_historic", "25/12", implied, D(2010, 12, 25)},
      {"long_format", "25 December 2011", longDate, D(2011, 12, 25)},
      {"custom_year_first", "2011-12-25", iso, D(2011, 12, 25)},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ReadDateText(QString::fromUtf8(c.Text), c.Reading), c.Date) << c.Name;
}

// The Try forms tell an empty result apart from a real 0. Empty text reads as day 0 and "24:00" as
// midnight, while 31 February, and "10:30p" with the flag off, give no value. The raising forms
// put the text into their message.
TEST_F(DateTimeEditRules, a_text_that_is_no_date_or_time_is_told_from_day_0_and_midnight) {
  EXPECT_EQ(TryReadDateText(QString(), {}), TDateTime(0));
  EXPECT_FALSE(TryReadDateText(QStringLiteral("31/02/2011"), {}));
  EXPECT_EQ(RaisedMessage([] { ReadDateText(QStringLiteral("31/02/2011"), {}); }),
            QStringLiteral("Invalid Date 31/02/2011"));
  EXPECT_EQ(TryReadTimeText(QStringLiteral("24:00"), false), TTime(0));
  EXPECT_FALSE(TryReadTimeText(QStringLiteral("10:30p"), false));
  EXPECT_EQ(ReadTimeText(QStringLiteral("10:30p"), true), T(22, 30));
  EXPECT_EQ(RaisedMessage([] { ReadTimeText(QStringLiteral("25:99"), false); }),
            QStringLiteral("Invalid Time 25:99"));
}

// The last argument blanks a zero: day 0, time 0 and number 0 all show empty with it. Without it,
// number 0 shows as "0".
TEST_F(DateTimeEditRules, values_show_in_the_format_of_their_type) {
  EXPECT_EQ(DateShownText(D(2011, 12, 25), edfShortDate, QString(), false),
            QStringLiteral("25/12/2011"));
  EXPECT_EQ(DateShownText(D(2011, 12, 25), edfLongDate, QString(), false),
            QStringLiteral("25 December 2011"));
  EXPECT_EQ(DateShownText(D(2011, 12, 25), edfCustom, QStringLiteral("yyyy-mm-dd"), false),
            QStringLiteral("2011-12-25"));
  EXPECT_EQ(DateShownText(0, edfShortDate, QString(), true), QString());
  EXPECT_EQ(TimeShownText(T(14, 30, 15), etfLongTime, QString(), false),
            QStringLiteral("14:30:15"));
  EXPECT_EQ(TimeShownText(0, etfShortTime, QString(), true), QString());
  EXPECT_EQ(NumberShownText(0, true), QString());
  EXPECT_EQ(NumberShownText(0, false), QStringLiteral("0"));
}

// Each call runs while the guards hold the switches. The checks after it show whether the call put
// them back, including calls that raised.
TEST_F(DateTimeEditRules, leave_the_process_wide_switches_as_they_were_also_when_raising) {
  TValueGuard errors(GlobalDateErrors, false);
  TValueGuard digitType(GlobalYearDigitType, edyHistoric);
  TValueGuard cutOff(GlobalYearCutOff, uint16_t(1950));
  TValueGuard blank(GlobalBlankWhenZero, true);
  const std::function<void()> calls[] = {
      [] { ReadDateText(QStringLiteral("251211"), {}); },
      [] { ReadDateText(QStringLiteral("31/02/2011"), {}); },
      [] { TryReadDateText(QStringLiteral("xx"), {}); },
      [] { ReadTimeText(QStringLiteral("25:99"), false); },
      [] { DateShownText(0, edfShortDate, QString(), false); },
      [] { TimeShownText(0, etfShortTime, QString(), false); },
      [] { NumberShownText(0, false); },
      [] { ReadDOWText(QStringLiteral("xyz"), true); },
  };
  for (const auto &call : calls) {
    try {
      call();
    } catch (const Exception &) {
    }
    EXPECT_FALSE(GlobalDateErrors);
    EXPECT_EQ(GlobalYearDigitType, edyHistoric);
    EXPECT_EQ(GlobalYearCutOff, 1950);
    EXPECT_TRUE(GlobalBlankWhenZero);
  }
}

// 23:00 plus 3 hours is 26:00 and wraps to 02:00, and 00:10 minus 30 minutes wraps to 23:40. A
// value of exactly 1.0 stays 1.0 instead of becoming 0, and a time inside the day is unchanged.
TEST_F(DateTimeEditRules, times_wrap_around_midnight_from_either_side) {
  EXPECT_NEAR(WrapAroundMidnight(DateAddHours(3, T(23, 0))), T(2, 0), 1e-12);
  EXPECT_NEAR(WrapAroundMidnight(DateSubtractMinutes(30, T(0, 10))), T(23, 40), 1e-12);
  EXPECT_EQ(WrapAroundMidnight(1.0), 1.0);
  EXPECT_EQ(WrapAroundMidnight(T(12, 0)), T(12, 0));
}

// "13" reads as month 12 and day 7, and "9" as day 7. A month name reads as day 0, and a day name
// as month 0. In ISO numbering an unreadable text raises, which -1 marks, while empty text and "0"
// still read as 0.
TEST_F(DateTimeEditRules, months_and_days_of_the_week_read_as_numbers_or_names) {
  struct Case {
    const char *Text;
    int Month;
    int DOW;
    int ISODOW;
  };
  const Case cases[] = {
      {"13", 12, 7, 7}, {"9", 9, 7, 7},   {"3", 3, 3, 3},   {"dec", 12, 0, -1},
      {"sun", 0, 1, 7}, {"mon", 0, 2, 1}, {"", 0, 0, 0},    {"0", 0, 0, 0},
      {"xyz", 0, 0, -1},
  };
  for (const Case &c : cases) {
    const QString text = QString::fromUtf8(c.Text);
    EXPECT_EQ(ReadMonthText(text), c.Month) << c.Text;
    EXPECT_EQ(ReadDOWText(text, false), c.DOW) << c.Text;
    if (c.ISODOW < 0)
      EXPECT_EQ(RaisedMessage([&] { ReadDOWText(text, true); }),
                QStringLiteral("Invalid Day of the Week"))
          << c.Text;
    else
      EXPECT_EQ(ReadDOWText(text, true), c.ISODOW) << c.Text;
  }
}

// The second argument of MonthNameOf picks the long name. DOWNameOf takes the numbering and then
// the long flag, so 1 is Sunday or Monday and ISO 7 is Sunday. Number 0 has no name.
TEST_F(DateTimeEditRules, names_follow_the_numbering) {
  EXPECT_EQ(MonthNameOf(12, false), QStringLiteral("Dec"));
  EXPECT_EQ(MonthNameOf(0, true), QString());
  EXPECT_EQ(DOWNameOf(1, false, true), QStringLiteral("Sunday"));
  EXPECT_EQ(DOWNameOf(1, true, true), QStringLiteral("Monday"));
  EXPECT_EQ(DOWNameOf(7, true, false), QStringLiteral("Sun"));
  EXPECT_EQ(DOWNameOf(0, true, false), QString());
}

} // namespace
} // namespace kel
