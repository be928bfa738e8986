// The year, date and time editors driven by keys: what typed text reads as and
// shows on leaving, the part setters, calendar arithmetic, file times and the
// errors on leaving.

#include "editors/KelQalDateTimeEdit.h"

#include "platform/KelExceptions.h"
#include "platform/ui/KelMessages.h"
#include "tests/editors/DateEditForm.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace kel {
namespace {

using test::D;
using test::DateForm;
using test::RaisedMessage;
using test::T;

// ---- TKelYearEdit

TEST(TKelYearEdit, two_digit_years_are_completed_on_leaving_not_while_typing) {
  // While typing, Year gives the typed number as it stands, and only leaving completes a two-digit
  // year. With cut-off 1920, "20" gives 1920 and "11" gives 2011. The historic rule makes "12"
  // 1912, edyNone keeps 11, and a four-digit year stays as typed.
  struct Case {
    const char *Typed;
    TKel2DigitYr Rule;
    uint16_t Left;
    const char *Shown;
  };
  const Case cases[] = {
      {"11", edyCutOff, 2011, "2011"}, {"20", edyCutOff, 1920, "1920"},
      {"12", edyHistoric, 1912, "1912"}, {"11", edyNone, 11, "11"},
      {"1985", edyCutOff, 1985, "1985"},
  };
  for (const Case &c : cases) {
    DateForm<TKelYearEdit> f;
    f.E.SetYearDigitType(c.Rule);
    f.E.SetYearCutOff(1920);
    f.Retype(c.Typed);
    EXPECT_EQ(f.E.Year(), QString::fromUtf8(c.Typed).toUShort()) << c.Typed;
    f.Leave();
    EXPECT_EQ(f.E.Year(), c.Left) << c.Typed;
    EXPECT_EQ(f.E.text(), QString::fromUtf8(c.Shown)) << c.Typed;
  }
}

// A fresh editor shows 2011. SetYear completes a two-digit year at once by the cut-off, so 5 gives
// 2005, but not under edyNone. Typed letters are dropped, so "2a0x2" leaves "202".
TEST(TKelYearEdit, a_year_set_by_code_is_completed_at_once_and_letters_are_refused) {
  DateForm<TKelYearEdit> f;
  EXPECT_EQ(f.E.text(), QStringLiteral("2011"));
  f.E.SetYearCutOff(1920);
  f.E.SetYear(5);
  EXPECT_EQ(f.E.text(), QStringLiteral("2005"));
  f.E.SetYearDigitType(edyNone);
  f.E.SetYear(5);
  EXPECT_EQ(f.E.text(), QStringLiteral("5"));
  f.Retype("2a0x2");
  EXPECT_EQ(f.E.text(), QStringLiteral("202"));
}

// A year is 16 bits: a number beyond is refused on leaving and kept as typed, and
// while it is typed the year stays the last good one, never held to 65535.
TEST(TKelYearEdit, a_number_beyond_a_year_fails_on_leaving_and_keeps_the_text) {
  // 72106 does not fit in 16 bits, so Year stays 2011 both while it is typed and after the failed
  // leave. 65535, the largest value that fits, is taken without another box.
  DateForm<TKelYearEdit> f;
  TRecordingMessageHandler boxes;
  f.Retype("72106");
  EXPECT_EQ(f.E.Year(), 2011);
  f.Leave();
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Invalid Value")});
  EXPECT_EQ(f.E.text(), QStringLiteral("72106"));
  EXPECT_TRUE(f.EditorRegainsFocus());
  EXPECT_EQ(f.E.Year(), 2011);
  f.Retype("65535");
  f.Leave();
  EXPECT_EQ(f.E.Year(), 65535);
  EXPECT_EQ(boxes.Texts().size(), 1);
}

// Leaving an emptied field reads year 0, and blank-when-zero then shows nothing.
TEST(TKelYearEdit, blank_when_zero_keeps_an_emptied_field_empty) {
  DateForm<TKelYearEdit> f;
  f.E.SetBlankWhenZero(true);
  f.Retype("");
  f.Leave();
  EXPECT_EQ(f.E.text(), QString());
  EXPECT_EQ(f.E.Year(), 0);
}

// ---- TKelDateEdit

TEST(TKelDateEdit, typed_dates_read_in_the_day_first_locale_and_show_in_its_short_format) {
  // Dates read day first and show as dd/mm/yyyy. With today at 15 June 2011, "+7" gives 22 June
  // and "3" gives 3 June. "25/12" with ImplyHistoric falls in 2010 because 25 December 2011 lies
  // ahead, and "25 dec 11" reads the month by name.
  struct Case {
    const char *Typed;
    bool ImplyHistoric;
    const char *Shown;
    uint16_t Month;
  };
  const Case cases[] = {
      {"251211", false, "25/12/2011", 12},    {"25 dec 11", false, "25/12/2011", 12},
      {"+7", false, "22/06/2011", 6},         {"25/12", true, "25/12/2010", 12},
      {"3", false, "03/06/2011", 6},
  };
  for (const Case &c : cases) {
    DateForm<TKelDateEdit> f;
    f.E.SetImplyHistoric(c.ImplyHistoric);
    f.Retype(c.Typed);
    f.Leave();
    EXPECT_EQ(f.E.text(), QString::fromUtf8(c.Shown)) << c.Typed;
    EXPECT_EQ(f.E.Month(), c.Month) << c.Typed;
  }
}

TEST(TKelDateEdit, an_impossible_date_is_reported_on_leaving_and_the_typed_text_stays) {
  // Runs once without and once with an OnConvertError handler. The handler gets the typed text and
  // no box is shown; without it, a box shows the message with that text. In both runs focus
  // returns, the text stays and ConvertOK is false.
  for (const bool handler : {false, true}) {
    DateForm<TKelDateEdit> f;
    TRecordingMessageHandler boxes;
    QStringList heard;
    if (handler) f.E.SetOnConvertError([&](QObject *, const QString &Text) { heard << Text; });
    f.Retype("31/02/2011");
    // Reading while typing never raises: an unreadable date is day 0.
    EXPECT_EQ(f.E.Date(), 0);
    f.Leave();
    if (handler) {
      EXPECT_EQ(heard, QStringList{QStringLiteral("31/02/2011")});
      EXPECT_TRUE(boxes.Texts().isEmpty());
    } else {
      EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Invalid Date 31/02/2011")});
    }
    EXPECT_TRUE(f.EditorRegainsFocus());
    EXPECT_EQ(f.E.text(), QStringLiteral("31/02/2011"));
    EXPECT_FALSE(f.E.ConvertOK());
  }
}

// April has 30 days, so SetDay(31) gives 1 April. SetYear keeps the day and month typed just
// before it. SetMonth(13) raises and leaves both the text and the value as they were.
TEST(TKelDateEdit, part_setters_keep_the_other_parts_and_a_day_beyond_the_month_gives_its_first) {
  DateForm<TKelDateEdit> f;
  f.E.SetDate(D(2011, 4, 15));
  f.E.SetDay(31);
  EXPECT_EQ(f.E.text(), QStringLiteral("01/04/2011"));
  EXPECT_EQ(f.E.Day(), 1);
  // The parts on show are the ones typed, not those of the date before.
  f.Retype("25/12/2011");
  f.E.SetYear(2012);
  EXPECT_EQ(f.E.text(), QStringLiteral("25/12/2012"));
  // An impossible month changes nothing.
  EXPECT_THROW(f.E.SetMonth(13), EConvertError);
  EXPECT_EQ(f.E.text(), QStringLiteral("25/12/2012"));
  EXPECT_EQ(f.E.Date(), D(2012, 12, 25));
}

TEST(TKelDateEdit, calendar_arithmetic_moves_the_date_on_show) {
  struct Case {
    const char *Name;
    void (TKelDateEdit::*Op)(int32_t);
    int32_t N;
    TDateTime From;
    const char *Shown;
  };
  // Month moves hold the day to the end of the month: 31 January plus a month is 28 February 2011.
  // 30 November 2011 plus a quarter is 29 February 2012, a leap year, and that plus a year is 28
  // February 2013.
  const Case cases[] = {
      {"month_end_clamped", &TKelDateEdit::AddMonths, 1, D(2011, 1, 31), "28/02/2011"},
      {"month_back_a_year", &TKelDateEdit::SubtractMonths, 1, D(2011, 1, 15), "15/12/2010"},
      {"quarter", &TKelDateEdit::AddQuarters, 1, D(2011, 11, 30), "29/02/2012"},
      {"leap_day_a_year_on", &TKelDateEdit::AddYears, 1, D(2012, 2, 29), "28/02/2013"},
      {"weeks", &TKelDateEdit::SubtractWeeks, 2, D(2011, 1, 3), "20/12/2010"},
  };
  // Each case runs its operation through the member pointer, on a fresh editor.
  for (const Case &c : cases) {
    DateForm<TKelDateEdit> f;
    f.E.SetDate(c.From);
    (f.E.*c.Op)(c.N);
    EXPECT_EQ(f.E.text(), QString::fromUtf8(c.Shown)) << c.Name;
  }
}

// Turning on blank-when-file-time-is-zero turns blank-when-zero off, and the last lines show the
// reverse.
TEST(TKelDateEdit, file_time_zero_is_1_January_1601_and_shows_empty) {
  DateForm<TKelDateEdit> f;
  f.E.SetBlankWhenZero(true);
  f.E.SetBlankWhenFileTimeIsZero(true);
  EXPECT_FALSE(f.E.BlankWhenZero());
  // An empty text read on leaving becomes day -109205, which is 1 January 1601, with file stamp 0.
  f.Retype("");
  f.Leave();
  EXPECT_EQ(f.E.Date(), -109205);
  EXPECT_EQ(f.E.AsFileStamp(), 0u);
  EXPECT_EQ(f.E.Year(), 1601);
  f.E.SetDate(D(2011, 6, 15));
  EXPECT_EQ(f.E.text(), QStringLiteral("15/06/2011"));
  // An earlier date is held to that day, so it also shows empty and has stamp 0.
  f.E.SetDate(-200000);
  EXPECT_EQ(f.E.text(), QString());
  EXPECT_EQ(f.E.AsFileStamp(), 0u);
  // 864000000000 file units make one day, so two days after the zero stamp give 3 January 1601.
  f.E.SetAsFileStamp(f.E.AsFileStamp() + 864000000000ull * 2);
  EXPECT_EQ(f.E.text(), QStringLiteral("03/01/1601"));
  f.E.SetBlankWhenZero(true);
  EXPECT_FALSE(f.E.BlankWhenFileTimeIsZero());
}

// The long date type brings its own format. SetFormat is ignored for any type but custom, and it
// is silent unless designing, when a warning box is shown.
TEST(TKelDateEdit, the_format_follows_its_type_and_only_a_custom_one_is_set) {
  DateForm<TKelDateEdit> f;
  f.E.SetDate(D(2011, 12, 25));
  f.E.SetFormatType(edfLongDate);
  EXPECT_EQ(f.E.text(), QStringLiteral("25 December 2011"));
  EXPECT_EQ(f.E.Format(), QStringLiteral("dd mmmm yyyy"));
  TRecordingMessageHandler boxes;
  f.E.SetFormat(QStringLiteral("yyyy-mm-dd"));
  EXPECT_EQ(f.E.text(), QStringLiteral("25 December 2011"));
  EXPECT_TRUE(boxes.Texts().isEmpty());
  // A form designer is told why nothing happens.
  f.E.SetDesigning(true);
  f.E.SetFormat(QStringLiteral("yyyy-mm-dd"));
  EXPECT_EQ(boxes.Texts(), QStringList{FormatOnlyCustomWarning});
  f.E.SetDesigning(false);
  f.E.SetFormatType(edfCustom);
  f.E.SetFormat(QStringLiteral("yyyy-mm-dd"));
  EXPECT_EQ(f.E.text(), QStringLiteral("2011-12-25"));
  // The custom format reads the typed 2012-1-2 and shows it with a two-digit month and day.
  f.Retype("2012-1-2");
  f.Leave();
  EXPECT_EQ(f.E.text(), QStringLiteral("2012-01-02"));
}

// The format hides the day, so entering and leaving without a change must keep day 6 instead of
// reading the text back.
TEST(TKelDateEdit, keeps_the_value_a_format_leaves_out_while_its_text_is_untouched) {
  DateForm<TKelDateEdit> f;
  f.E.SetFormatType(edfCustom);
  f.E.SetFormat(QStringLiteral("mmmm yyyy"));
  f.E.SetDate(D(2009, 7, 6));
  EXPECT_EQ(f.E.text(), QStringLiteral("July 2009"));
  f.Enter();
  f.Leave();
  EXPECT_EQ(f.E.Date(), D(2009, 7, 6));
  EXPECT_EQ(f.E.Day(), 6);
}

// Enabling either kind of bound turns the other off. So 15/06/2011 fails only the year limit 2010,
// and 01/01/2012 fails only the date limit 31/12/2011.
TEST(TKelDateEdit, year_bounds_and_date_bounds_exclude_each_other) {
  DateForm<TKelDateEdit> f;
  TRecordingMessageHandler boxes;
  f.E.SetBoundLowerYear(2000);
  f.E.SetBoundUpperYear(2010);
  f.E.SetBoundLower(D(2011, 1, 1));
  f.E.SetBoundUpper(D(2011, 12, 31));
  f.E.SetBoundsEnabled(true);
  f.E.SetBoundsYearEnable(true);
  EXPECT_FALSE(f.E.BoundsEnabled());
  f.Retype("15/06/2011");
  f.Leave();
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral(
                               "Your entered Value is above the acceptable limit of 2010")});
  boxes.Clear();
  ASSERT_TRUE(f.EditorRegainsFocus());
  f.E.SetBoundsEnabled(true);
  EXPECT_FALSE(f.E.BoundsYearEnable());
  f.Retype("01/01/2012");
  f.Leave();
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral(
                               "Your entered Value is above the acceptable limit of 31/12/2011")});
}

// 25 December 2011 is a Sunday, so it is 1 in Sunday-first numbering and 7 in ISO. A null editor
// and an empty text both give 0 and empty names.
TEST(TKelDateEdit, day_of_week_and_names_are_0_or_empty_without_a_date) {
  DateForm<TKelDateEdit> f;
  f.E.SetDate(D(2011, 12, 25));
  EXPECT_EQ(f.E.GetDOW(), 1);
  EXPECT_EQ(f.E.GetISO_DOW(), 7);
  EXPECT_EQ(f.E.GetShortMonth(), QStringLiteral("Dec"));
  EXPECT_EQ(f.E.GetLongMonth(), QStringLiteral("December"));
  EXPECT_EQ(f.E.GetShortDOW(), QStringLiteral("Sun"));
  EXPECT_EQ(f.E.GetLongDOW(), QStringLiteral("Sunday"));
  for (const bool null : {true, false}) {
    if (null)
      f.E.SetNull(true);
    else
      f.E.SetText(QString());
    EXPECT_EQ(f.E.GetDOW(), 0);
    EXPECT_EQ(f.E.GetISO_DOW(), 0);
    EXPECT_EQ(f.E.GetShortMonth(), QString());
    EXPECT_EQ(f.E.GetLongDOW(), QString());
  }
}

// The handler may rewrite the text before it is read. Here "xmas" becomes "25/12", which takes the
// fixed year 2011.
TEST(TKelDateEdit, OnBeforeConvert_rewrites_the_text_before_it_is_read) {
  DateForm<TKelDateEdit> f;
  f.E.SetOnBeforeConvert([](QObject *, QString &Text) {
    if (Text == QStringLiteral("xmas")) Text = QStringLiteral("25/12");
  });
  f.Retype("xmas");
  f.Leave();
  EXPECT_EQ(f.E.text(), QStringLiteral("25/12/2011"));
}

// Display, called while the text is still as typed, reads 251211 and shows it formatted.
TEST(TKelDateEdit, a_display_pushed_while_typing_shows_the_typed_date) {
  DateForm<TKelDateEdit> f;
  f.Retype("251211");
  f.E.Display();
  EXPECT_EQ(f.E.text(), QStringLiteral("25/12/2011"));
}

// ---- TKelTimeEdit

TEST(TKelTimeEdit, NumericOnly_refuses_designators_and_the_first_letter_may_stand_for_one) {
  // NumericOnly is on by default and drops the typed p. With it off and AMPMAllowFirst on, p alone
  // reads as the afternoon, so 10:30p becomes 22:30.
  DateForm<TKelTimeEdit> f;
  f.Retype("10:30p");
  EXPECT_EQ(f.E.text(), QStringLiteral("10:30"));
  f.E.SetNumericOnly(false);
  f.E.SetAMPMAllowFirst(true);
  f.Retype("10:30p");
  f.Leave();
  EXPECT_EQ(f.E.text(), QStringLiteral("22:30"));
  EXPECT_EQ(f.E.Hour(), 22);
}

TEST(TKelTimeEdit, times_wrap_around_midnight) {
  struct Case {
    const char *Name;
    void (TKelTimeEdit::*Op)(Extended);
    Extended N;
    TTime From;
    const char *Shown;
  };
  // Each result wraps into one day: 23:59 plus 90 seconds is 00:00:30, shown as 00:00, and 03:00
  // minus 25 hours is 02:00.
  const Case cases[] = {
      {"hours_forward", &TKelTimeEdit::AddHours, 3, T(23, 0), "02:00"},
      {"minutes_back", &TKelTimeEdit::SubtractMinutes, 30, T(0, 10), "23:40"},
      {"seconds_forward", &TKelTimeEdit::AddSeconds, 90, T(23, 59), "00:00"},
      {"hours_back_a_day", &TKelTimeEdit::SubtractHours, 25, T(3, 0), "02:00"},
  };
  for (const Case &c : cases) {
    DateForm<TKelTimeEdit> f;
    f.E.SetTime(c.From);
    (f.E.*c.Op)(c.N);
    EXPECT_EQ(f.E.text(), QString::fromUtf8(c.Shown)) << c.Name;
    EXPECT_GE(f.E.Time(), 0) << c.Name;
    EXPECT_LE(f.E.Time(), 1) << c.Name;
  }
}

TEST(TKelTimeEdit, an_impossible_part_raises_Invalid_Time_and_changes_nothing) {
  struct Case {
    const char *Name;
    void (TKelTimeEdit::*Set)(uint16_t);
    uint16_t Value;
  };
  const Case cases[] = {
      {"hour", &TKelTimeEdit::SetHour, 24},
      {"minute", &TKelTimeEdit::SetMinute, 60},
      {"second", &TKelTimeEdit::SetSecond, 60},
      {"millisecond", &TKelTimeEdit::SetMillisecond, 1000},
  };
  // Each part's first out-of-range value raises. The text stays as it was, and so do the hidden
  // seconds and milliseconds.
  for (const Case &c : cases) {
    DateForm<TKelTimeEdit> f;
    f.E.SetTime(T(10, 20, 30, 400));
    EXPECT_EQ(RaisedMessage([&] { (f.E.*c.Set)(c.Value); }), QStringLiteral("Invalid Time"))
        << c.Name;
    EXPECT_EQ(f.E.text(), QStringLiteral("10:20")) << c.Name;
    EXPECT_EQ(f.E.Time(), T(10, 20, 30, 400)) << c.Name;
    EXPECT_EQ(f.E.Second(), 30) << c.Name;
    EXPECT_EQ(f.E.Millisecond(), 400) << c.Name;
  }
}

// The short format hides the seconds. Leaving with the text unchanged keeps the 15 seconds, and so
// does setting the minute, while a retyped time drops them.
TEST(TKelTimeEdit, keeps_the_seconds_its_format_leaves_out_until_the_text_changes) {
  DateForm<TKelTimeEdit> f;
  f.E.SetTime(T(10, 30, 15));
  f.Enter();
  f.Leave();
  EXPECT_EQ(f.E.Time(), T(10, 30, 15));
  f.E.SetMinute(45);
  EXPECT_EQ(f.E.text(), QStringLiteral("10:45"));
  EXPECT_EQ(f.E.Second(), 15);
  f.Retype("1130");
  f.Leave();
  EXPECT_EQ(f.E.Time(), T(11, 30));
}

// While typed, the unreadable time reads as 0. Leaving reports it in a box, gives focus back and
// keeps the text.
TEST(TKelTimeEdit, an_unreadable_time_is_reported_on_leaving) {
  DateForm<TKelTimeEdit> f;
  TRecordingMessageHandler boxes;
  f.Retype("25:99");
  EXPECT_EQ(f.E.Time(), 0);
  f.Leave();
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Invalid Time 25:99")});
  EXPECT_TRUE(f.EditorRegainsFocus());
  EXPECT_EQ(f.E.text(), QStringLiteral("25:99"));
}

// Only the time of day is kept: 40000.75 shows 18:00, and -1.25 gives a positive 0.25.
TEST(TKelTimeEdit, a_date_and_time_gives_its_time_of_day_also_before_1899) {
  DateForm<TKelTimeEdit> f;
  f.E.SetAsDateTime(40000.75);
  EXPECT_EQ(f.E.text(), QStringLiteral("18:00"));
  // 29 December 1899 at 06:00.
  f.E.SetAsDateTime(-1.25);
  EXPECT_EQ(f.E.text(), QStringLiteral("06:00"));
  EXPECT_EQ(f.E.AsTime(), 0.25);
}

// 08:00 lies below the lower bound, and the message shows the bound as 9:05, with no leading zero
// on the hour.
TEST(TKelTimeEdit, bounds_show_hours_and_minutes) {
  DateForm<TKelTimeEdit> f;
  TRecordingMessageHandler boxes;
  f.E.SetBoundLower(T(9, 5));
  f.E.SetBoundUpper(T(17, 0));
  f.E.SetBoundsEnabled(true);
  f.Retype("0800");
  f.Leave();
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral(
                               "Your entered Value is below the acceptable limit of 9:05")});
}

} // namespace
} // namespace kel
