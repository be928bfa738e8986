// The month and weekday editors driven by keys, and the process-wide switches that
// every calendar editor leaves as they were.

#include "editors/KelQalDateTimeEdit.h"

#include "platform/KelExceptions.h"
#include "platform/ui/KelMessages.h"
#include "tests/editors/DateEditForm.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace kel {
namespace {

using test::D;
using test::DateForm;
using test::RaisedMessage;
using test::T;

// Each case starts with a fresh month editor, so no earlier case's month carries over. Typed "13"
// reads as 12, and "dec" or the first letters "ju" read by name (June is 6). An unreadable text
// reads as 0, which the numeric format shows as "0" and a name format shows as empty.
TEST(TKelMonthEdit, typed_numbers_and_names_read_as_months_and_show_in_the_format) {
  struct Case {
    const char *Typed;
    TKelMonthFormatType Format;
    uint16_t Month;
    const char *Shown;
  };
  const Case cases[] = {
      {"13", emfNumeric, 12, "12"},    {"dec", emfNumeric, 12, "12"},
      {"3", emfShortMonth, 3, "Mar"},  {"ju", emfLongMonth, 6, "June"},
      {"xyz", emfNumeric, 0, "0"},     {"xyz", emfShortMonth, 0, ""},
  };
  for (const Case &c : cases) {
    DateForm<TKelMonthEdit> f;
    f.E.SetMonthFormat(c.Format);
    f.Retype(c.Typed);
    EXPECT_EQ(f.E.Month(), c.Month) << c.Typed;
    f.Leave();
    EXPECT_EQ(f.E.text(), QString::fromUtf8(c.Shown)) << c.Typed;
    // MonthLong must equal the long name held in the format settings for the month, and must be
    // empty for month 0.
    EXPECT_EQ(f.E.MonthLong(), c.Month ? FormatSettings().LongMonthNames[c.Month] : QString())
        << c.Typed;
  }
}

// A fresh editor holds month 6. SetMonth ignores 13, while typed "13" reads as 12. SetMonthShort
// picks March by name, yet the numeric format shows it as "3". A long name that is no month sets
// month 0, which blank-when-zero then shows as empty.
TEST(TKelMonthEdit, setters_take_months_and_names_and_ignore_what_is_no_month) {
  DateForm<TKelMonthEdit> f;
  EXPECT_EQ(f.E.Month(), 6);
  f.E.SetMonth(13);
  EXPECT_EQ(f.E.Month(), 6);
  f.E.SetMonthShort(QStringLiteral("Mar"));
  EXPECT_EQ(f.E.text(), QStringLiteral("3"));
  f.E.SetMonthLong(QStringLiteral("nothing"));
  EXPECT_EQ(f.E.Month(), 0);
  EXPECT_EQ(f.E.MonthShort(), QString());
  f.E.SetBlankWhenZero(true);
  EXPECT_EQ(f.E.text(), QString());
}

// Sunday is 1 in Sunday-first numbering and 7 in ISO 8601, where Monday is 1. Typed "9" reads as
// 7, which is Saturday. An unreadable name reads as 0 only without ISO numbering, and empty text
// reads as 0 in both.
TEST(TKelDOWEdit, typed_numbers_and_names_read_in_the_editors_numbering) {
  struct Case {
    const char *Typed;
    bool ISO;
    uint8_t DOW;
    const char *Long;
  };
  const Case cases[] = {
      {"9", false, 7, "Saturday"}, {"sun", false, 1, "Sunday"}, {"sun", true, 7, "Sunday"},
      {"1", true, 1, "Monday"},    {"xyz", false, 0, ""},       {"", true, 0, ""},
  };
  for (const Case &c : cases) {
    DateForm<TKelDOWEdit> f;
    f.E.SetISO8601(c.ISO);
    f.Retype(c.Typed);
    f.Leave();
    EXPECT_EQ(f.E.DOW(), c.DOW) << c.Typed;
    EXPECT_EQ(f.E.DOWLong(), QString::fromUtf8(c.Long)) << c.Typed;
  }
}

// In ISO numbering an unreadable name raises instead of reading 0. Reading DOW raises, and leaving
// shows the same text in a box, gives focus back and keeps the typed text.
TEST(TKelDOWEdit, a_name_of_no_day_raises_in_ISO_numbering_when_read_and_on_leaving) {
  DateForm<TKelDOWEdit> f;
  TRecordingMessageHandler boxes;
  f.E.SetISO8601(true);
  f.Retype("xyz");
  EXPECT_EQ(RaisedMessage([&] { f.E.DOW(); }), QStringLiteral("Invalid Day of the Week"));
  f.Leave();
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Invalid Day of the Week")});
  EXPECT_TRUE(f.EditorRegainsFocus());
  EXPECT_EQ(f.E.text(), QStringLiteral("xyz"));
  // A value set by code replaces the name.
  f.E.SetDOW(3);
  EXPECT_EQ(f.E.text(), QStringLiteral("3"));
  // Setting a day by an unreadable short name raises the same message.
  EXPECT_EQ(RaisedMessage([&] { f.E.SetDOWShort(QStringLiteral("xyz")); }),
            QStringLiteral("Invalid Day of the Week"));
}

// Switching ISO 8601 on keeps the day a name shows, so Wednesday moves from 4 to 3. In the numeric
// format the number is kept instead, so 3 switched back to Sunday-first numbering now means
// Tuesday.
TEST(TKelDOWEdit, switching_the_numbering_keeps_a_numbers_value_and_a_names_day) {
  DateForm<TKelDOWEdit> f;
  EXPECT_EQ(f.E.DOW(), 4); // 15 June 2011 was a Wednesday
  f.E.SetDOWFormat(edfShortDOW);
  EXPECT_EQ(f.E.text(), QStringLiteral("Wed"));
  f.E.SetISO8601(true);
  EXPECT_EQ(f.E.DOW(), 3);
  EXPECT_EQ(f.E.text(), QStringLiteral("Wed"));
  f.E.SetDOWFormat(edfNumeric);
  f.E.SetISO8601(false);
  EXPECT_EQ(f.E.DOW(), 3);
  EXPECT_EQ(f.E.DOWShort(), QStringLiteral("Tue"));
}

// Each operation runs on a fresh editor while the switches hold unusual values;
// raising ones included, the switches must be as they were afterwards.
TEST(CalendarEditors, leave_the_process_wide_switches_as_they_were) {
  struct Op {
    const char *Name;
    std::function<void()> Run;
  };
  // Records the text of every message box raised by the operations, so they can be counted at the
  // end.
  TRecordingMessageHandler boxes;
  // The guards put the four switches at the values checked after each operation.
  TValueGuard errors(GlobalDateErrors, false);
  TValueGuard digitType(GlobalYearDigitType, edyNone);
  TValueGuard cutOff(GlobalYearCutOff, uint16_t(1950));
  TValueGuard blank(GlobalBlankWhenZero, true);
  // Types the text and then leaves, so the reading and reporting done on leaving also run.
  auto typed = [](auto &form, const char *text) {
    form.Retype(text);
    form.Leave();
  };
  const Op ops[] = {
      {"date_typed",
       [&] {
         DateForm<TKelDateEdit> f;
         f.E.SetYearDigitType(edyHistoric);
         f.E.SetBoundsEnabled(true);
         typed(f, "251211");
       }},
      {"date_invalid", [&] { DateForm<TKelDateEdit> f; typed(f, "31/02/2011"); }},
      {"date_read",
       [&] {
         DateForm<TKelDateEdit> f;
         f.Retype("31/02/2011");
         f.E.Date();
       }},
      {"date_long", [&] { DateForm<TKelDateEdit> f; f.E.SetFormatType(edfLongDate); }},
      {"date_impossible_month", [&] { DateForm<TKelDateEdit> f; f.E.SetMonth(13); }},
      {"time_typed", [&] { DateForm<TKelTimeEdit> f; typed(f, "1030"); }},
      {"time_invalid", [&] { DateForm<TKelTimeEdit> f; typed(f, "25:99"); }},
      {"time_impossible_hour", [&] { DateForm<TKelTimeEdit> f; f.E.SetHour(24); }},
      {"time_add", [&] { DateForm<TKelTimeEdit> f; f.E.AddHours(3); }},
      {"year_typed", [&] { DateForm<TKelYearEdit> f; typed(f, "11"); }},
      {"year_zero", [&] { DateForm<TKelYearEdit> f; f.E.SetYear(0); }},
      {"month_typed", [&] { DateForm<TKelMonthEdit> f; typed(f, "0"); }},
      {"dow_invalid",
       [&] {
         DateForm<TKelDOWEdit> f;
         f.E.SetISO8601(true);
         typed(f, "xyz");
         f.E.DOW();
       }},
  };
  // An operation may raise. It is caught so the switches are still checked after it and the next
  // operation still runs.
  for (const Op &op : ops) {
    try {
      op.Run();
    } catch (const Exception &) {
    }
    EXPECT_FALSE(GlobalDateErrors) << op.Name;
    EXPECT_EQ(GlobalYearDigitType, edyNone) << op.Name;
    EXPECT_EQ(GlobalYearCutOff, 1950) << op.Name;
    EXPECT_TRUE(GlobalBlankWhenZero) << op.Name;
  }
  // The three unreadable texts and the date above its bound were reported.
  EXPECT_EQ(boxes.Texts().size(), 4);
}

} // namespace
} // namespace kel
