/*
 * Tests the date library, where a TDateTime counts days from 30 December 1899 and carries the time
 * of day as its fraction: encoding and decoding with their refusals, day of the week, the fixed
 * clock, the local zone, reading dates and times under the format settings, the format letters,
 * and file and system time conversions. Fixture tests fix "now" at 15 June 2011 09:30, which is
 * the date that dates without a year and short years are read against.
 */
#include "platform/KelDateLib.h"
#include "platform/KelExceptions.h"
#include "tests/support/KelTestSupport.h"

#include <QDateTime>
#include <cmath>

using namespace kel;

namespace {

struct Ymd {
  int y, m, d;
  bool operator==(const Ymd &) const = default;
};

// DecodeDate fills 16-bit out parameters; gathering them into a Ymd lets one assertion compare a
// whole date.
Ymd DecodeYmd(TDateTime date) {
  uint16_t y, m, d;
  DecodeDate(date, y, m, d);
  return {y, m, d};
}

class DateLibTest : public test::FormatSettingsFixture {
protected:
  // 2011 becomes "this year" for texts without a year, and the base of the 1961 to 2060 window for
  // one or two year digits.
  TFixedNowGuard fToday{EncodeDate(2011, 6, 15) + EncodeTime(9, 30, 0, 0)};
};

} // namespace

// Day 0 is 30 December 1899, so 1 January 1900 is 2, and earlier days are negative, down to
// -693593 for 1 January of year 1. 9999-12-31 at 2958465 is the top.
TEST(DateLib, encodes_and_decodes_dates_across_the_calendar) {
  const struct {
    int y, m, d;
    TDateTime value;
  } cases[] = {{1899, 12, 30, 0},       {1899, 12, 29, -1},    {1900, 1, 1, 2},
               {2011, 6, 15, 40709},    {1601, 1, 1, -109205}, {1, 1, 1, -693593},
               {9999, 12, 31, 2958465}, {2000, 2, 29, 36585}};
  for (const auto &c : cases) {
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.value) << c.y << '-' << c.m << '-' << c.d;
    EXPECT_EQ(DecodeYmd(c.value), (Ymd{c.y, c.m, c.d})) << c.value;
  }
}

// 1900 is not a leap year (divisible by 100 but not by 400), and years must lie in 1 to 9999.
// Decoding refuses values one day beyond either end, and also NaN and infinities.
TEST(DateLib, refuses_impossible_dates_and_undecodable_values) {
  for (const Ymd &bad : {Ymd{2011, 2, 29}, Ymd{2011, 4, 31}, Ymd{2011, 13, 1}, Ymd{2011, 0, 1},
                         Ymd{0, 1, 1}, Ymd{10000, 1, 1}, Ymd{1900, 2, 29}})
    EXPECT_THROW(EncodeDate(bad.y, bad.m, bad.d), EConvertError) << bad.y << '-' << bad.m;
  for (double bad : {2958466.0, -693594.0, 1e300, std::nan(""), HUGE_VAL})
    EXPECT_THROW(DecodeYmd(bad), EConvertError) << bad;
}

// Each millisecond count is split into hour, minute, second and millisecond and must come back
// unchanged. For -1.25 the whole part picks 29 December 1899 and the .25 counts forward from that
// day's midnight, giving 06:00 rather than 18:00.
TEST(DateLib, times_round_trip_and_count_forward_from_midnight_before_day_zero) {
  for (int ms : {0, 1, 999, 12 * 3600000, MSecsPerDay - 1}) {
    const TDateTime t = EncodeTime(ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
    uint16_t h, n, s, z;
    DecodeTime(t, h, n, s, z);
    EXPECT_EQ(((h * 60 + n) * 60 + s) * 1000 + z, ms);
  }
  uint16_t h, n, s, z;
  DecodeTime(-1.25, h, n, s, z);
  EXPECT_EQ(h, 6);
  EXPECT_EQ(DecodeYmd(-1.25), (Ymd{1899, 12, 29}));
  // A value a hair below the next midnight stays on its own day.
  DecodeTime(1 - 1e-12, h, n, s, z);
  EXPECT_EQ(h * 10000 + n * 100 + s, 235959);

  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 0, 60, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
  EXPECT_THROW(DecodeTime(std::nan(""), h, n, s, z), EConvertError);
}

// 1 is Sunday and 7 is Saturday; the fraction is ignored, so 19 June 2011 at 18:00 is still Sunday
// and -1.5 is the Friday before day zero.
TEST(DateLib, day_of_week_counts_from_sunday) {
  EXPECT_EQ(DayOfWeek(EncodeDate(2011, 6, 15)), 4); // a Wednesday
  EXPECT_EQ(DayOfWeek(EncodeDate(2011, 6, 19) + 0.75), 1);
  EXPECT_EQ(DayOfWeek(0), 7);       // 30 December 1899, a Saturday
  EXPECT_EQ(DayOfWeek(-1.5), 6);    // the Friday before
  EXPECT_EQ(DayOfWeek(-109205), 2); // 1 January 1601, a Monday
}

// Inside the guard Now, Date and Time all read the fixed moment, with 18:00 as 0.75. Once it ends,
// the real clock is back.
TEST(DateLib, a_fixed_moment_stops_the_clock_until_its_guard_ends) {
  const TDateTime moment = EncodeDate(2011, 6, 15) + EncodeTime(18, 0, 0, 0);
  {
    TFixedNowGuard guard(moment);
    EXPECT_EQ(Now(), moment);
    EXPECT_EQ(Date(), EncodeDate(2011, 6, 15));
    EXPECT_DOUBLE_EQ(Time(), 0.75);
  }
  EXPECT_GT(Date(), EncodeDate(2020, 1, 1));
}

// The clock is the local one, and follows a change of the zone at once.
TEST(DateLib, the_clock_reads_local_time_in_the_zone_of_the_moment) {
  const QByteArray saved = qgetenv("TZ");
  const bool hadZone = qEnvironmentVariableIsSet("TZ");
  for (const char *zone : {"UTC0", "XYZ-14", "XYZ+11"}) {
    qputenv("TZ", zone);
    const QDateTime qt = QDateTime::currentDateTime();
    const TDateTime ours = Now();
    const QDateTime after = QDateTime::currentDateTime();
    const auto asDateTime = [](const QDateTime &t) {
      return EncodeDate(t.date().year(), t.date().month(), t.date().day()) +
             EncodeTime(t.time().hour(), t.time().minute(), t.time().second(), t.time().msec());
    };
    EXPECT_GE(ours, asDateTime(qt)) << zone;
    EXPECT_LE(ours, asDateTime(after)) << zone;
  }
  if (hadZone) qputenv("TZ", saved);
  else qunsetenv("TZ");
  Now();
}

// Day, month and year are taken in the order the format gives, and day name letters take no number
// ("1/2/3" under "ddd dd/mm/yy" is 1 February 2003). Four digits such as 1225 stand as they are,
// and only one or two digits are windowed, so "011" is year 11.
TEST_F(DateLibTest, reads_dates_in_the_order_of_the_short_date_format) {
  const struct {
    const char *format;
    const char16_t *text;
    Ymd expected;
  } cases[] = {
      {"dd/mm/yyyy", u"25/12/2011", {2011, 12, 25}},
      {"m/d/yyyy", u"12/25/2011", {2011, 12, 25}},
      {"yyyy/mm/dd", u"2011/12/25", {2011, 12, 25}},
      {"ddd dd/mm/yy", u"1/2/3", {2003, 2, 1}},
      {"dd/mm/yyyy", u" 5/1/2011 ", {2011, 1, 5}},
      {"dd/mm/yyyy", u"20/11/1225", {1225, 11, 20}},
      // Without a year: this year, day and month in the format's order.
      {"dd/mm/yyyy", u"25/12", {2011, 12, 25}},
      {"mm/dd/yyyy", u"12/25", {2011, 12, 25}},
      {"yyyy/mm/dd", u"12/25", {2011, 12, 25}},
      // One or two year digits fall in 1961..2060 (fifty years back from 2011).
      {"dd/mm/yyyy", u"1/1/11", {2011, 1, 1}},
      {"dd/mm/yyyy", u"1/1/60", {2060, 1, 1}},
      {"dd/mm/yyyy", u"1/1/61", {1961, 1, 1}},
      {"dd/mm/yyyy", u"1/1/011", {11, 1, 1}},
  };
  for (const auto &c : cases) {
    FormatSettings().ShortDateFormat = QString::fromLatin1(c.format);
    EXPECT_EQ(DecodeYmd(StrToDate(QString::fromUtf16(c.text))), c.expected) << c.format;
  }
}

// Each refused text gives the same message with the text quoted. The Def variant returns the
// default for the same texts: wrong separators, a blank before one, an empty part, an extra part,
// trailing text, or 31 February.
TEST_F(DateLibTest, refuses_anything_but_two_or_three_numbers) {
  for (const char16_t *bad : {u"", u"25", u"25/12/2011/1", u"25/12/2011x", u"25-12-2011",
                              u"31/02/2011", u"25//12", u"/25/12", u"25 /12", u"twelve"}) {
    const QString text = QString::fromUtf16(bad);
    EXPECT_EQ(test::RaisedMessage([&] { StrToDate(text); }),
              u'\'' + text + QStringLiteral("' is not a valid date"));
    EXPECT_EQ(StrToDateDef(text, 42), 42);
  }
  EXPECT_EQ(StrToDateDef(QStringLiteral("1/1/2000"), 42), EncodeDate(2000, 1, 1));
}

// A designator may come before or after, in either case, with or without a blank. 12 AM is
// midnight and 12 PM is noon.
TEST_F(DateLibTest, reads_times_with_designators_before_or_after) {
  const struct {
    const char16_t *text;
    int h, n, s, z;
  } cases[] = {
      {u"10", 10, 0, 0, 0},
      {u"10:30", 10, 30, 0, 0},
      {u"10:30:15.250", 10, 30, 15, 250},
      {u" 23:59:59 ", 23, 59, 59, 0},
      {u"10:30PM", 22, 30, 0, 0},
      {u"10:30 pm", 22, 30, 0, 0},
      {u"pm 1:05", 13, 5, 0, 0},
      {u"12 AM", 0, 0, 0, 0},
      {u"12:15 pm", 12, 15, 0, 0},
      {u"0:00", 0, 0, 0, 0},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(StrToTime(QString::fromUtf16(c.text)), EncodeTime(c.h, c.n, c.s, c.z))
        << QString::fromUtf16(c.text).toStdString();
    TDateTime quiet = -1;
    EXPECT_TRUE(TryStrToTime(QString::fromUtf16(c.text), quiet));
    EXPECT_EQ(quiet, EncodeTime(c.h, c.n, c.s, c.z));
  }

  // The locale's own designators are read as well as the English ones.
  FormatSettings().TimePMString = QStringLiteral("nachm.");
  EXPECT_EQ(StrToTime(QStringLiteral("3:00 NACHM.")), EncodeTime(15, 0, 0, 0));
}

// With a designator the hour must be 1 to 12, so "13 PM" and "0 AM" fail. A half designator such
// as "p", a dot in place of the time separator, and four parts are all refused.
TEST_F(DateLibTest, refuses_malformed_times) {
  for (const char16_t *bad : {u"", u"24:00", u"10:", u"10:60", u"13 PM", u"0 AM", u"am 1 pm",
                              u"10:30p", u"10.30", u"10:30.5", u"1:2:3:4", u"x"}) {
    const QString text = QString::fromUtf16(bad);
    EXPECT_EQ(test::RaisedMessage([&] { StrToTime(text); }),
              u'\'' + text + QStringLiteral("' is not a valid time"));
    TDateTime quiet = -1;
    EXPECT_FALSE(TryStrToTime(text, quiet)) << text.toStdString();
  }
}

// The first blank splits the date from the time, and either one alone is read. "29/12/1899 06:00"
// gives -1.25, as in the encoding test.
TEST_F(DateLibTest, reads_a_date_and_a_time_after_a_blank) {
  const struct {
    const char16_t *text;
    TDateTime value;
  } cases[] = {
      {u"10/10/2002 14:30", EncodeDate(2002, 10, 10) + EncodeTime(14, 30, 0, 0)},
      {u" 10/10/2002 2:30 PM ", EncodeDate(2002, 10, 10) + EncodeTime(14, 30, 0, 0)},
      {u"10/10/2002", EncodeDate(2002, 10, 10)},
      {u"14:30", EncodeTime(14, 30, 0, 0)},
      {u"29/12/1899 06:00", -1.25},
  };
  for (const auto &c : cases)
    EXPECT_EQ(StrToDateTime(QString::fromUtf16(c.text)), c.value)
        << QString::fromUtf16(c.text).toStdString();
  for (const char16_t *bad : {u"", u"10/10/2002 25:00", u"31/02/2002 10:00", u"today"}) {
    const QString text = QString::fromUtf16(bad);
    EXPECT_EQ(test::RaisedMessage([&] { StrToDateTime(text); }),
              u'\'' + text + QStringLiteral("' is not a valid date and time"));
  }
}

// "z" prints 45 and "zzz" 045. An m right after an hour is the minute. Quoted text is copied as it
// stands, and "c" is the short date followed by the long time.
TEST_F(DateLibTest, formats_with_the_suites_letters) {
  const TDateTime moment = EncodeDate(2011, 6, 5) + EncodeTime(14, 7, 3, 45);
  const struct {
    const char *format;
    const char16_t *expected;
  } cases[] = {
      {"d/m/yy", u"5/6/11"},
      {"dd/mm/yyyy", u"05/06/2011"},
      {"ddd dddd mmm mmmm", u"Sun Sunday Jun June"},
      {"ddddd", u"05/06/2011"},
      {"dddddd", u"05 June 2011"},
      {"h:n:s.z", u"14:7:3.45"},
      {"hh:nn:ss.zzz", u"14:07:03.045"},
      {"hh:mm", u"14:07"}, // m after an hour is the minute
      {"h:mm am/pm", u"2:07 pm"},
      {"h:mm AM/PM", u"2:07 PM"},
      {"h a/p", u"2 p"},
      {"hh AMPM", u"02 PM"},
      {"t", u"14:07"},
      {"tt", u"14:07:03"},
      {"c", u"05/06/2011 14:07:03"},
      {"e", u"2011"},
      {"'dd' \"mm\" dd", u"dd mm 05"},
      {"yyyy-mm-dd", u"2011-06-05"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(DateTimeToString(QString::fromLatin1(c.format), moment),
              QString::fromUtf16(c.expected))
        << c.format;
  // With no time of day, "c" leaves the time out.
  EXPECT_EQ(DateTimeToString(QStringLiteral("c"), EncodeDate(2011, 6, 5)),
            QStringLiteral("05/06/2011"));
  // Hour 0 in 12-hour form is shown as 12.
  EXPECT_EQ(DateTimeToString(QStringLiteral("h am/pm"), 0), QStringLiteral("12 am"));
  EXPECT_EQ(DateToStr(moment), QStringLiteral("05/06/2011"));
}

// '/' and ':' in a format stand for the date and time separators of the settings, so here they
// print as '.' and 'h'.
TEST_F(DateLibTest, formats_follow_the_settings_of_the_moment) {
  FormatSettings().DateSeparator = u'.';
  FormatSettings().TimeSeparator = u'h';
  EXPECT_EQ(DateTimeToString(QStringLiteral("dd/mm hh:nn"), EncodeDate(2011, 6, 5) + 0.5),
            QStringLiteral("05.06 12h00"));
}

// 1e15 is far past 9999, yet a format with only time letters reads just the fraction; a date
// letter must decode the day and throws.
TEST_F(DateLibTest, a_time_format_shows_values_whose_date_cannot_be_decoded) {
  EXPECT_EQ(DateTimeToString(QStringLiteral("hh:nn"), 1e15 + 0.5), QStringLiteral("12:00"));
  EXPECT_THROW(DateTimeToString(QStringLiteral("dd"), 1e15), EConvertError);
  EXPECT_THROW(DateToStr(std::nan("")), EConvertError);
}

// The short date format names itself through "ddddd" and "c", and DateToStr has to end all the
// same.
TEST_F(DateLibTest, a_short_date_that_names_itself_does_not_recurse) {
  FormatSettings().ShortDateFormat = QStringLiteral("ddddd c");
  EXPECT_NO_THROW(DateToStr(40000));
}

// File times count 100-nanosecond ticks from 1 January 1601, which was a Monday. The system time
// fields run year, month, day of week counted from Sunday as 0, day, hour, minute, second and
// millisecond. The extra 1234 ticks are 123.4 microseconds and are dropped.
TEST(DateLib, file_times_count_from_1601_without_a_zone_shift) {
  TSystemTime st;
  ASSERT_TRUE(FileTimeToSystemTime(0, st));
  EXPECT_EQ(st, (TSystemTime{1601, 1, 1, 1, 0, 0, 0, 0}));

  // 15 June 2011 12:34:56.789 UTC, a Wednesday.
  const TFileTime ft = 129526148967890000ull;
  ASSERT_TRUE(FileTimeToSystemTime(ft + 1234, st)); // below a millisecond is dropped
  EXPECT_EQ(st, (TSystemTime{2011, 6, 3, 15, 12, 34, 56, 789}));
  TFileTime back = 0;
  ASSERT_TRUE(SystemTimeToFileTime(st, back));
  EXPECT_EQ(back, ft);

  // A value above INT64_MAX is refused, as are a year before 1601, 29 February of a common year,
  // and hour 24.
  EXPECT_FALSE(FileTimeToSystemTime(uint64_t(INT64_MAX) + 1, st));
  for (const TSystemTime &bad :
       {TSystemTime{1600, 12, 0, 31, 0, 0, 0, 0}, TSystemTime{2011, 2, 0, 29, 0, 0, 0, 0},
        TSystemTime{2011, 1, 0, 1, 24, 0, 0, 0}})
    EXPECT_FALSE(SystemTimeToFileTime(bad, back));
}

TEST(DateLib, system_times_and_dates_convert_both_ways) {
  const TDateTime moment = -1.25; // 29 December 1899, 06:00
  TSystemTime st;
  // Day of week 5 here is the Friday, counting from Sunday as 0; the conversion back gives -1.25
  // exactly.
  DateTimeToSystemTime(moment, st);
  EXPECT_EQ(st, (TSystemTime{1899, 12, 5, 29, 6, 0, 0, 0}));
  EXPECT_EQ(SystemTimeToDateTime(st), moment);
  EXPECT_THROW(SystemTimeToDateTime(TSystemTime{2011, 2, 0, 30, 0, 0, 0, 0}), EConvertError);
}
