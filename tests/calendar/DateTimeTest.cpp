/*
 * Tests reading typed dates and times, formatting them back, and arithmetic on TDateTime day
 * counts, where DateToText(0) shows 30 December 1899. The fixture fixes "now" at 15 June 2011
 * 09:30 and pins the switches with guards, so tests may change FormatSettings and the globals
 * freely. kTypedDates holds each date typed in the three short date orders, and one test runs
 * every row under each order. Day counts before day 0 keep their time of day counting forward from
 * midnight; DateTimeOf and TimeOfDay join and split them that way.
 */
#include "calendar/KelQalDateTime.h"
#include "platform/KelExceptions.h"
#include "tests/support/KelTestSupport.h"

#include <cmath>
#include <functional>

using namespace kel;

namespace {

// English names, "/" dates in day-month-year order, ":" and ".", today 15 June
// 2011 (a Wednesday), and the switches at their initial values.
class DateTimeTest : public test::FormatSettingsFixture {
protected:
  // Relative input such as "+7", a lone day or a missing year resolves against 15 June 2011.
  TFixedNowGuard fToday{EncodeDate(2011, 6, 15) + EncodeTime(9, 30, 0, 0)};
  TValueGuard<bool> fDateErrors{GlobalDateErrors, true};
  TValueGuard<bool> fFloatErrors{GlobalFloatErrors, false};
  TValueGuard<bool> fBlank{GlobalBlankWhenZero, false};
  TValueGuard<TKel2DigitYr> fYearType{GlobalYearDigitType, edyCutOff};
  // With edyCutOff and a cut-off of 1920, 19 becomes 2019 and 20 becomes 1920.
  TValueGuard<uint16_t> fCutOff{GlobalYearCutOff, 1920};
};

// Short builders keep each case row on one line.
TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }
TDateTime T(int h, int n, int s = 0, int ms = 0) { return EncodeTime(h, n, s, ms); }
QString S(const char16_t *text) { return QString::fromUtf16(text); }

// One date typed in the order of each of the three short date formats.
struct TypedDate {
  const char *name;
  // The same date written for the dd/mm/yyyy, mm/dd/yyyy and yyyy/mm/dd orders.
  const char16_t *dmy, *mdy, *ymd;
  TDateTime expected;
};

// Missing parts come from today: a lone day takes June 2011, and a missing year takes 2011. "+1.5"
// adds a day and a half to today's date without its 09:30. Runs of separators are skipped.
const TypedDate kTypedDates[] = {
    {"separated", u"25/12/2011", u"12/25/2011", u"2011/12/25", D(2011, 12, 25)},
    {"six_digits", u"251211", u"122511", u"111225", D(2011, 12, 25)},
    {"dots_and_two_digit_year", u"25.12.11", u"12.25.11", u"11.12.25", D(2011, 12, 25)},
    {"month_name", u"25 Dec 2011", u"Dec 25 2011", u"2011 Dec 25", D(2011, 12, 25)},
    {"day_and_month_names", u"Sunday, 25 December 2011", u"Sunday, December 25, 2011",
     u"2011 december 25, sunday", D(2011, 12, 25)},
    {"day_alone", u"25", u"25", u"25", D(2011, 6, 25)},
    {"no_year", u"25/12", u"12/25", u"12/25", D(2011, 12, 25)},
    {"four_digits", u"2512", u"1225", u"1225", D(2011, 12, 25)},
    {"eight_digits", u"25122011", u"12252011", u"20111225", D(2011, 12, 25)},
    {"runs_of_separators", u"//25//12//11//", u"//12//25//11//", u"//11//12//25//",
     D(2011, 12, 25)},
    {"dashes_and_backslashes", u"25-12\\2011", u"12-25\\2011", u"2011-12\\25", D(2011, 12, 25)},
    {"days_ahead", u"+7", u"+7", u"+7", D(2011, 6, 22)},
    {"days_back", u" -1 ", u"-1", u"-1", D(2011, 6, 14)},
    {"lone_plus", u"+", u"+", u"+", D(2011, 6, 15)},
    {"fraction_of_a_day", u"+1.5", u"+1.5", u"+1.5", D(2011, 6, 16) + 0.5},
};

} // namespace

TEST_F(DateTimeTest, typed_dates_read_in_every_order) {
  const struct {
    const char *format;
    // A pointer to a member picks which column of kTypedDates this order reads.
    const char16_t *TypedDate::*text;
  } orders[] = {{"dd/mm/yyyy", &TypedDate::dmy},
                {"mm/dd/yyyy", &TypedDate::mdy},
                {"yyyy/mm/dd", &TypedDate::ymd}};
  for (const auto &order : orders) {
    FormatSettings().ShortDateFormat = QString::fromLatin1(order.format);
    for (const TypedDate &c : kTypedDates) {
      EXPECT_EQ(TextToDate(S(c.*order.text), false), c.expected) << order.format << ' ' << c.name;
      EXPECT_EQ(TextToDateDef(S(c.*order.text), -1), c.expected) << order.format << ' ' << c.name;
    }
    // Parsing never changes ShortDateFormat.
    EXPECT_EQ(FormatSettings().ShortDateFormat, QString::fromLatin1(order.format));
  }
}

TEST_F(DateTimeTest, eight_digits_split_by_the_format_order) {
  // Under dd/mm/yyyy, "20111225" splits as day 20, month 11, year 1225. TextToDateFmt reads with
  // its own format and leaves ShortDateFormat as it was.
  EXPECT_EQ(TextToDate(QStringLiteral("20111225"), false), D(1225, 11, 20));
  EXPECT_EQ(TextToDateFmt(QStringLiteral("20111225"), QStringLiteral("yyyy/MM/dd")),
            D(2011, 12, 25));
  EXPECT_EQ(FormatSettings().ShortDateFormat, QStringLiteral("dd/mm/yyyy"));
}

TEST_F(DateTimeTest, implied_historic_dates_are_never_after_today) {
  // With the historic flag, a date without a year takes this year unless that would be after
  // today, and last year otherwise: 25/12 gives 2010, 15/6 gives 2011, 16/6 gives 2010.
  EXPECT_EQ(TextToDate(QStringLiteral("25/12"), true), D(2010, 12, 25));
  EXPECT_EQ(TextToDate(QStringLiteral("10/6"), true), D(2011, 6, 10));
  EXPECT_EQ(TextToDate(QStringLiteral("15/6"), true), D(2011, 6, 15));
  EXPECT_EQ(TextToDate(QStringLiteral("16/6"), true), D(2010, 6, 16));
  FormatSettings().ShortDateFormat = QStringLiteral("m/d/yyyy");
  EXPECT_EQ(TextToDate(QStringLiteral("7/1"), true), D(2010, 7, 1));
  // The forgiving default form never implies a past year.
  EXPECT_EQ(TextToDateDef(QStringLiteral("7/1"), 0), D(2011, 7, 1));
}

// Under edyHistoric, 11 is not after 2011 and stays in the 2000s, while 12 drops to 1912. Under
// edyNone the parser still maps 60 to 2060 and 61 to 1961. Three digits ("100") are taken as the
// year itself.
TEST_F(DateTimeTest, two_digit_years_follow_the_global_rule) {
  const struct {
    TKel2DigitYr rule;
    const char16_t *text;
    int year;
  } cases[] = {
      {edyCutOff, u"1/1/19", 2019},   {edyCutOff, u"1/1/20", 1920},   {edyCutOff, u"1/1/00", 2000},
      {edyHistoric, u"1/1/11", 2011}, {edyHistoric, u"1/1/12", 1912}, {edyNone, u"1/1/60", 2060},
      {edyNone, u"1/1/61", 1961},     {edyCutOff, u"1/1/100", 100},
  };
  for (const auto &c : cases) {
    GlobalYearDigitType = c.rule;
    EXPECT_EQ(TextToDate(S(c.text), false), D(c.year, 1, 1)) << S(c.text).toStdString();
  }
  GlobalYearDigitType = edyCutOff;
  GlobalYearCutOff = 1950;
  // Raising the cut-off to 1950 moves 49 into the 2000s.
  EXPECT_EQ(TextToDate(QStringLiteral("1/1/49"), false), D(2049, 1, 1));
}

TEST_F(DateTimeTest, empty_dates_give_zero_or_the_default_without_an_error) {
  // Text made only of spaces and separators reads as 0 without an error.
  for (const char16_t *text : {u"", u"   ", u"/", u" // ", u"."})
    EXPECT_EQ(TextToDate(S(text), false), 0) << S(text).toStdString();
  EXPECT_EQ(TextToDateDef(QString(), 42), 42);
  // The default is returned only for empty text; "/" is read and gives 0.
  EXPECT_EQ(TextToDateDef(QStringLiteral("/"), 42), 0);
}

TEST_F(DateTimeTest, an_impossible_date_raises_with_the_text_as_typed) {
  // The message keeps the text exactly as typed, including the leading space.
  EXPECT_EQ(test::RaisedMessage([] { TextToDate(QStringLiteral(" 31/02/2011"), false); }),
            QStringLiteral("Invalid Date -  31/02/2011"));
  EXPECT_EQ(test::RaisedMessage(
                [] { TextToDateFmt(QStringLiteral("2011/2/31"), QStringLiteral("yyyy/mm/dd")); }),
            QStringLiteral("Invalid Date - 2011/2/31"));
  EXPECT_EQ(FormatSettings().ShortDateFormat, QStringLiteral("dd/mm/yyyy"));
  // With date errors off, impossible or unreadable dates give 0, and the Def form gives its
  // default.
  GlobalDateErrors = false;
  EXPECT_EQ(TextToDate(QStringLiteral("31/02/2011"), false), 0);
  EXPECT_EQ(TextToDate(QStringLiteral("nonsense"), false), 0);
  EXPECT_EQ(TextToDateDef(QStringLiteral("nonsense"), 42.5), 42.5);
}

TEST_F(DateTimeTest, the_default_form_gives_the_default_for_what_the_parser_refuses) {
  // Its parser never raises, so neither does it.
  EXPECT_EQ(TextToDateDef(QStringLiteral("31/02/2011"), 42), 42);
  EXPECT_EQ(TextToDateDefFmt(QStringLiteral("2011/12/25"), QStringLiteral("yyyy/mm/dd"), 42),
            D(2011, 12, 25));
}

TEST_F(DateTimeTest, number_text_never_blanks_inside_the_parser) {
  GlobalBlankWhenZero = true;
  // GlobalBlankWhenZero does not affect the parser: "00" still reads as the year 2000.
  EXPECT_EQ(TextToDate(QStringLiteral("25"), false), D(2011, 6, 25));
  EXPECT_EQ(TextToDate(QStringLiteral("1/1/00"), false), D(2000, 1, 1));
  EXPECT_TRUE(GlobalBlankWhenZero);
}

TEST_F(DateTimeTest, relative_dates_pass_float_errors_through) {
  GlobalFloatErrors = true;
  // An unreadable offset raises under float errors. Otherwise it counts as no offset, giving
  // today.
  EXPECT_THROW(TextToDate(QStringLiteral("+x"), false), EConvertError);
  GlobalFloatErrors = false;
  EXPECT_EQ(TextToDate(QStringLiteral("+x"), false), D(2011, 6, 15));
}

// Digit runs split into pairs ("1030", "103045"), and a lone number is the hour. "12 am" is
// midnight; 24:00 wraps to 0 and 24:30 to 00:30. A one-letter designator ("p", "a") needs
// allowFirst.
TEST_F(DateTimeTest, typed_times_read_forgivingly) {
  const struct {
    const char16_t *text;
    bool allowFirst;
    TTime expected;
  } cases[] = {
      {u"1030", false, T(10, 30)},
      {u"103045", false, T(10, 30, 45)},
      {u"10.30", false, T(10, 30)},
      {u"10,30", false, T(10, 30)},
      {u"10:30:15:250", false, T(10, 30, 15, 250)},
      {u"10:30 pm", false, T(22, 30)},
      {u"10:30 p.m.", false, T(22, 30)},
      {u"10:30 p.m", false, T(22, 30)},
      {u"10:30PM", false, T(22, 30)},
      {u"10:30p", true, T(22, 30)},
      {u"9a", true, T(9, 0)},
      {u"12 am", false, T(0, 0)},
      {u"12:15 A.M.", false, T(0, 15)},
      {u"24:00", false, 0},
      {u"24:30", false, T(0, 30)},
      {u"10:", false, T(10, 0)},
      {u"  ", false, 0},
      {u":", false, 0},
      {u"7", false, T(7, 0)},
  };
  for (const auto &c : cases)
    EXPECT_EQ(TextToTime(S(c.text), c.allowFirst), c.expected) << S(c.text).toStdString();
}

TEST_F(DateTimeTest, a_time_that_does_not_read_raises_the_parsers_error) {
  // Without allowFirst, a lone "p" is not a designator, so the text fails with the parser's own
  // message.
  EXPECT_EQ(test::RaisedMessage([] { TextToTime(QStringLiteral("10:30p"), false); }),
            QStringLiteral("'10:30p' is not a valid time"));
  // Hour 25 is refused.
  EXPECT_THROW(TextToTime(QStringLiteral("25:00"), false), EConvertError);
  GlobalDateErrors = false;
  EXPECT_EQ(TextToTime(QStringLiteral("10:30p"), false), 0);
}

TEST_F(DateTimeTest, the_default_time_form_takes_designators_only_as_written) {
  GlobalDateErrors = false;
  // The default is returned only for empty text. Designators are accepted written out ("PM") or as
  // one letter with allowFirst, but "p.m." is not: it gives the default while date errors are off
  // and raises while they are on.
  EXPECT_EQ(TextToTimeDef(QString(), false, 0.5), 0.5);
  EXPECT_EQ(TextToTimeDef(QStringLiteral("10:30 PM"), false, 0.5), T(22, 30));
  EXPECT_EQ(TextToTimeDef(QStringLiteral("10:30P"), true, 0.5), T(22, 30));
  EXPECT_EQ(TextToTimeDef(QStringLiteral("10:30 p.m."), false, 0.5), 0.5);
  EXPECT_EQ(TextToTimeDef(QStringLiteral(":"), false, 0.5), 0);
  GlobalDateErrors = true;
  EXPECT_THROW(TextToTimeDef(QStringLiteral("10:30 p.m."), false, 0.5), EConvertError);
}

TEST_F(DateTimeTest, times_read_the_locales_designators_and_separators) {
  TFormatSettings &fs = FormatSettings();
  fs.TimeAMString = QStringLiteral("vorm.");
  fs.TimePMString = QStringLiteral("nachm.");
  fs.TimeSeparator = u'.';
  fs.DecimalSeparator = u',';
  // The locale's designators match without regard to case; ":" and English "pm" are still read
  // alongside them.
  EXPECT_EQ(TextToTime(QStringLiteral("3.15 Nachm."), false), T(15, 15));
  EXPECT_EQ(TextToTime(QStringLiteral("10:30:15:5"), false), T(10, 30, 15, 5));
  EXPECT_EQ(TextToTime(QStringLiteral("10 pm"), false), T(22, 0));
}

TEST_F(DateTimeTest, formatting_blanks_zero_only_while_asked) {
  GlobalBlankWhenZero = true;
  EXPECT_EQ(DateToText(0), QString());
  // 0.0000005 blanks as a zero time, but DateToFormatText still shows day 0.
  EXPECT_EQ(TimeToFormatText(QStringLiteral("hh:nn"), 0.0000005), QString());
  EXPECT_EQ(DateToFormatText(QStringLiteral("dd/mm/yyyy"), 0.0000005),
            QStringLiteral("30/12/1899"));
  EXPECT_EQ(TimeToHoursMinutesText(0), QString());
  EXPECT_EQ(TimeToHoursMinutesText(T(1, 0)), QStringLiteral("1:00"));
  GlobalBlankWhenZero = false;
  EXPECT_EQ(DateToText(0), QStringLiteral("30/12/1899"));
  // DateToText drops the time part.
  EXPECT_EQ(DateToText(D(2011, 6, 15) + 0.5), QStringLiteral("15/06/2011"));
  EXPECT_EQ(DateToFormatText(QStringLiteral("dddd d mmmm yyyy"), D(2011, 6, 15)),
            QStringLiteral("Wednesday 15 June 2011"));
  EXPECT_EQ(TimeToFormatText(QStringLiteral("h:nn am/pm"), T(22, 5)), QStringLiteral("10:05 pm"));
}

TEST_F(DateTimeTest, hours_and_minutes_text) {
  // Seconds are dropped, not rounded; hours are not padded, and the date part is ignored.
  EXPECT_EQ(TimeToHoursMinutesText(T(9, 5, 59)), QStringLiteral("9:05"));
  EXPECT_EQ(TimeToHoursMinutesText(0), QStringLiteral("0:00"));
  EXPECT_EQ(TimeToHoursMinutesText(D(2011, 6, 15) + T(23, 59)), QStringLiteral("23:59"));
  FormatSettings().TimeSeparator = u'.';
  EXPECT_EQ(TimeToHoursMinutesText(T(9, 5)), QStringLiteral("9.05"));
}

TEST_F(DateTimeTest, formatting_failures_raise_only_while_asked) {
  // A day count beyond the calendar raises; NaN gives "Invalid Date/Time".
  EXPECT_THROW(DateToText(1e300), EConvertError);
  EXPECT_EQ(test::RaisedMessage([] { TimeToHoursMinutesText(std::nan("")); }),
            QStringLiteral("Invalid Date/Time"));
  GlobalDateErrors = false;
  EXPECT_EQ(DateToText(1e300), QString());
  EXPECT_EQ(DateToFormatText(QStringLiteral("dd"), std::nan("")), QString());
  EXPECT_EQ(TimeToFormatText(QStringLiteral("hh"), HUGE_VAL), QString());
  EXPECT_EQ(TimeToHoursMinutesText(std::nan("")), QString());
}

TEST(DateFormatOrder, the_first_date_letter_decides) {
  // order is 0 for day first, 1 for month first, 2 for year first. "ee" counts as a year, while
  // "dddd" and "ddd" are weekday names and are passed over; a format with no date letters gives 0.
  const struct {
    const char *format;
    int order;
  } cases[] = {{"dd/mm/yyyy", 0},
               {"m/d/yyyy", 1},
               {"yyyy-mm-dd", 2},
               {"ee/mm/dd", 2},
               {"dddd, mmmm d, yyyy", 1},
               {"ddd yyyy/mm/dd", 2},
               {"ddddd", 0},
               {"hh:nn", 0},
               {"", 0}};
  for (const auto &c : cases)
    EXPECT_EQ(DateFormatOrder(QString::fromLatin1(c.format)), c.order) << c.format;
}

TEST_F(DateTimeTest, names_match_by_their_beginning) {
  const struct {
    const char16_t *text;
    // Prefix matches return the first name in calendar order: "Ju" gives June, not July, and "S"
    // gives September and Sunday. Days count from Sunday as 1. Text longer than a name, or empty
    // text, gives 0.
    int month, dow;
  } cases[] = {{u"Ju", 6, 0},        {u"Ma", 3, 0}, {u"sept", 9, 0}, {u"DECEMBER", 12, 0},
               {u"Decembers", 0, 0}, {u"", 0, 0},   {u"T", 0, 3},    {u"th", 0, 5},
               {u"sunday", 0, 1},    {u"S", 9, 1},  {u"x", 0, 0}};
  for (const auto &c : cases) {
    EXPECT_EQ(MonthFromText(S(c.text)), c.month) << S(c.text).toStdString();
    EXPECT_EQ(DOWFromText(S(c.text)), c.dow) << S(c.text).toStdString();
  }
}

TEST_F(DateTimeTest, today_and_its_parts) {
  EXPECT_EQ(TodayDate(), D(2011, 6, 15));
  EXPECT_EQ(ThisYear(), 2011);
  EXPECT_EQ(ThisMonth(), 6);
  EXPECT_EQ(ThisDay(), 15);
  // ThisDOW counts Sunday as 1, so Wednesday is 4; ThisISODOW counts Monday as 1, so Wednesday is
  // 3.
  EXPECT_EQ(ThisDOW(), 4);
  EXPECT_EQ(ThisISODOW(), 3);
}

TEST(DayOfWeekNumbering, converts_between_sunday_and_monday_first) {
  for (int dow = 1; dow <= 7; ++dow) {
    EXPECT_EQ(ISOToDOW(DOWToISO(dow)), dow);
    // Sunday, 1, becomes ISO 7; every other day moves down by one.
    EXPECT_EQ(DOWToISO(dow), dow == 1 ? 7 : dow - 1);
  }
  EXPECT_EQ(ISOToDOW(7), 1);
  EXPECT_EQ(ISODOWOfDate(D(2011, 6, 19)), 7);
  for (int bad : {0, 8, -1}) {
    EXPECT_EQ(test::RaisedMessage([&] { DOWToISO(bad); }),
              QStringLiteral("Invalid Day of the Week"));
    EXPECT_EQ(test::RaisedMessage([&] { ISOToDOW(bad); }),
              QStringLiteral("Invalid Day of the Week"));
  }
}

TEST(CalendarParts, day_counts_decode_beyond_the_date_range) {
  int32_t y, m, d;
  // The whole part is the day, so -1.75 still falls on 29 December 1899. Decoding goes past the
  // TDateTime range: 2958466 is 1 January 10000 and -693594 is 31 December of year 0.
  DayCountToYMD(-1.75, y, m, d);
  EXPECT_EQ((std::array{y, m, d}), (std::array<int32_t, 3>{1899, 12, 29}));
  DayCountToYMD(2958466, y, m, d);
  EXPECT_EQ((std::array{y, m, d}), (std::array<int32_t, 3>{10000, 1, 1}));
  DayCountToYMD(-693594, y, m, d);
  EXPECT_EQ((std::array{y, m, d}), (std::array<int32_t, 3>{0, 12, 31}));
  uint16_t y16, m16, d16;
  DayCountToYMD(D(2011, 6, 15), y16, m16, d16);
  EXPECT_EQ((std::array{y16, m16, d16}), (std::array<uint16_t, 3>{2011, 6, 15}));
  EXPECT_THROW(DayCountToYMD(std::nan(""), y, m, d), EConvertError);
  EXPECT_THROW(DayCountToYMD(1e300, y, m, d), EConvertError);
}

TEST(CalendarParts, leap_years) {
  // Leap years are every fourth year, except centuries not divisible by 400; both the int32_t and
  // uint16_t overloads are checked.
  for (int year : {2000, 2012, 1600, 4})
    EXPECT_TRUE(YearIsLeap(int32_t(year))) << year;
  for (int year : {1900, 2011, 2100, 1})
    EXPECT_FALSE(YearIsLeap(uint16_t(year))) << year;
}

TEST(CalendarParts, strict_time_conversions_raise_their_own_messages) {
  EXPECT_EQ(EncodeTimeStrict(23, 59, 59, 999), T(23, 59, 59, 999));
  EXPECT_EQ(test::RaisedMessage([] { EncodeTimeStrict(24, 0, 0, 0); }),
            QStringLiteral("Invalid Time"));
  uint16_t h, n, s, ms;
  DecodeTimeStrict(T(1, 2, 3, 4), h, n, s, ms);
  EXPECT_EQ((std::array{h, n, s, ms}), (std::array<uint16_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(test::RaisedMessage([&] { DecodeTimeStrict(HUGE_VAL, h, n, s, ms); }),
            QStringLiteral("Invalid Date/Time"));
}

TEST(FileTimes, count_from_1601) {
  // File times count 100-nanosecond ticks from 1 January 1601, which is day -109205. Earlier days
  // clamp to 0. Noon is half a day later: 43200 s × 10^7 = 432000000000.
  EXPECT_EQ(FileTimeToDate(0), -109205);
  EXPECT_EQ(DateToFileTime(-109205), 0u);
  EXPECT_EQ(DateToFileTime(-200000), 0u);
  EXPECT_EQ(DateToFileTime(-109205.5), 432000000000u); // noon on 1 January 1601
  const TDateTime moment = D(2011, 6, 15) + T(12, 34, 56, 789);
  EXPECT_EQ(DateToFileTime(moment), 129526148967890000u);
  EXPECT_EQ(FileTimeToDate(129526148967890000u), moment);
  // The largest tick count lies beyond the calendar and raises.
  EXPECT_THROW(FileTimeToDate(UINT64_MAX), EConvertError);
}

TEST(DateArithmetic, months_keep_the_day_where_the_month_has_it) {
  // The day clamps to the target month's length: 31 January plus one month gives 28 February 2011
  // but 29 February 2012. Half a month from 15 June lands on 30 June, and the time of day is
  // carried over.
  const struct {
    Extended n;
    TDateTime from, to;
  } cases[] = {
      {1, D(2011, 1, 31), D(2011, 2, 28)},   {1, D(2012, 1, 31), D(2012, 2, 29)},
      {-1, D(2011, 1, 15), D(2010, 12, 15)}, {-13, D(2011, 1, 15), D(2009, 12, 15)},
      {-12, D(2011, 1, 15), D(2010, 1, 15)}, {11, D(2011, 1, 31), D(2011, 12, 31)},
      {12, D(2011, 3, 31), D(2012, 3, 31)},  {25, D(2011, 5, 31), D(2013, 6, 30)},
      {0.5, D(2011, 6, 15), D(2011, 6, 30)}, {1, D(2011, 1, 31) + 0.75, D(2011, 2, 28) + 0.75},
  };
  for (const auto &c : cases)
    EXPECT_EQ(DateAddMonths(c.n, c.from), c.to) << double(c.n) << " months from " << c.from;
  EXPECT_EQ(DateSubtractMonths(1, D(2011, 3, 31)), D(2011, 2, 28));
  // Quarters move 3 months and semesters 6, with the same clamping: 30 November plus a quarter
  // gives 29 February 2012.
  EXPECT_EQ(DateAddQuarters(1, D(2011, 11, 30)), D(2012, 2, 29));
  EXPECT_EQ(DateSubtractQuarters(2, D(2011, 8, 31)), D(2011, 2, 28));
  EXPECT_EQ(DateAddSemesters(1, D(2011, 8, 31)), D(2012, 2, 29));
  EXPECT_EQ(DateSubtractSemesters(1, D(2011, 6, 15)), D(2010, 12, 15));
}

TEST(DateArithmetic, years_move_29_february_to_the_28th) {
  EXPECT_EQ(DateAddYears(1, D(2012, 2, 29)), D(2013, 2, 28));
  EXPECT_EQ(DateAddYears(4, D(2012, 2, 29)), D(2016, 2, 29));
  EXPECT_EQ(DateSubtractYears(1, D(2012, 2, 29) + 0.25), D(2011, 2, 28) + 0.25);
  // Half a year adds 182.625 days, half of 365.25.
  EXPECT_DOUBLE_EQ(DateAddYears(0.5, D(2011, 1, 1)), D(2011, 1, 1) + 182.625);
}

TEST(DateArithmetic, small_units_roll_over_midnight) {
  EXPECT_DOUBLE_EQ(DateAddHours(1, D(2011, 6, 15) + T(23, 30)), D(2011, 6, 16) + T(0, 30));
  EXPECT_DOUBLE_EQ(DateSubtractMinutes(90, D(2011, 6, 15) + T(1, 0)), D(2011, 6, 14) + T(23, 30));
  EXPECT_DOUBLE_EQ(DateAddSeconds(86400, D(2011, 6, 15)), D(2011, 6, 16));
  EXPECT_DOUBLE_EQ(DateSubtractSeconds(1, D(2011, 6, 15)), D(2011, 6, 14) + T(23, 59, 59));
  EXPECT_DOUBLE_EQ(DateSubtractHours(6, D(2011, 6, 15)), D(2011, 6, 14) + 0.75);
  EXPECT_EQ(DateAddDays(1.5, D(2011, 6, 15)), D(2011, 6, 16) + 0.5);
  EXPECT_EQ(DateSubtractDays(15, D(2011, 6, 15)), D(2011, 5, 31));
  EXPECT_EQ(DateAddWeeks(2, D(2011, 6, 15)), D(2011, 6, 29));
  EXPECT_EQ(DateSubtractWeeks(1, D(2011, 6, 15)), D(2011, 6, 8));
}

TEST(DateArithmetic, dates_before_1900_keep_their_time_of_day) {
  // -1.25 is 29 December 1899 at 06:00: the time counts forward from midnight.
  EXPECT_DOUBLE_EQ(DateAddDays(1, -1.25), 0.25);
  EXPECT_DOUBLE_EQ(DateAddDays(2, -1.25), 1.25);
  // -1 - 23:30 is 29 December at 23:30, so an hour later is day 0 at 00:30.
  EXPECT_NEAR(DateAddHours(1, -1 - T(23, 30)), T(0, 30), 1e-12);
  // 06:00 on day 0 minus 12 hours is 29 December at 18:00, stored as -1.75.
  EXPECT_DOUBLE_EQ(DateSubtractHours(12, 0.25), -1.75);
  EXPECT_DOUBLE_EQ(DateAddMonths(1, -1.25), D(1900, 1, 29) + 0.25);
  EXPECT_DOUBLE_EQ(DateAddYears(-1, D(1899, 1, 1) - 0.5), D(1898, 1, 1) - 0.5);
}

TEST(DateArithmetic, a_moment_joins_its_day_and_time_by_the_same_convention) {
  struct Case {
    const char *Name;
    TDateTime Day;
    TTime Time;
    TDateTime Moment;
  };
  // Before day 0 the time is subtracted from the day (-1 with 0.25 gives -1.25); from day 0 on it
  // is added. TimeOfDay returns the positive time either way, and trunc recovers the day.
  const Case cases[] = {
      {"after_1899", 40000, 0.75, 40000.75},
      {"day_before_day_0", -1, 0.25, -1.25},
      {"long_before", D(1601, 1, 1), 0.5, D(1601, 1, 1) - 0.5},
      {"day_0", 0, 0.25, 0.25},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(DateTimeOf(c.Day, c.Time), c.Moment) << c.Name;
    EXPECT_EQ(TimeOfDay(c.Moment), c.Time) << c.Name;
    EXPECT_EQ(DateTimeOf(std::trunc(c.Moment), TimeOfDay(c.Moment)), c.Moment) << c.Name;
  }
}

TEST(DateArithmetic, the_two_digit_year_rule_places_years_below_100_only) {
  // Only years below 100 move. With a cut-off of 1920, 19 gives 2019 and 20 gives 1920; edyNone
  // leaves 5 as 5.
  EXPECT_EQ(ApplyYearDigitRule(19, edyCutOff, 1920), 2019);
  EXPECT_EQ(ApplyYearDigitRule(20, edyCutOff, 1920), 1920);
  EXPECT_EQ(ApplyYearDigitRule(20, edyCutOff, 1950), 2020);
  EXPECT_EQ(ApplyYearDigitRule(5, edyNone, 1920), 5);
  EXPECT_EQ(ApplyYearDigitRule(100, edyCutOff, 1920), 100);
  TFixedNowGuard today(D(2011, 6, 15));
  // Under edyHistoric, a year that would fall after the current year (2011) drops to the 1900s.
  EXPECT_EQ(ApplyYearDigitRule(11, edyHistoric, 1920), 2011);
  EXPECT_EQ(ApplyYearDigitRule(12, edyHistoric, 1920), 1912);
}

TEST(DateArithmetic, leaving_the_calendar_raises) {
  // Results beyond the calendar, an absurd or NaN month count, and a start day outside the range
  // all raise EConvertError.
  EXPECT_THROW(DateAddYears(10000, D(2011, 6, 15)), EConvertError);
  EXPECT_THROW(DateAddMonths(-1e30L, D(2011, 6, 15)), EConvertError);
  EXPECT_THROW(DateAddMonths(std::nanl(""), D(2011, 6, 15)), EConvertError);
  EXPECT_THROW(DateAddYears(1, 1e300), EConvertError);
}
