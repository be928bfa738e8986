// The date-time edit: one value over two parts, one null state, the parts'
// settings and events.

#include "editors/KelQalDateTimeEditPanel.h"

#include "platform/KelExceptions.h"
#include "tests/editors/DateEditForm.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace kel {
namespace {

using test::D;
using test::DateForm;
using test::RaisedMessage;
using test::T;

using DateTimeForm = DateForm<TKelDateTimeEdit>;

// Gives the part focus as the Tab key would before typing, so the keys land in that part.
void TypeInto(QWidget *Part, const char *Text) {
  Part->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(Part, QString::fromUtf8(Text));
}

// The whole part of 40000.75 holds the date and its 0.75 fraction is 18:00. Typing 0600 into the
// time part changes only the fraction, to 0.25. GetDOW gives 2 for this Monday in Sunday-first
// numbering.
TEST(TKelDateTimeEdit, the_value_is_the_date_part_plus_the_time_part) {
  DateTimeForm f;
  f.E.SetAsDateTime(40000.75);
  EXPECT_EQ(f.E.DateEdit->text(), QStringLiteral("06/07/2009"));
  EXPECT_EQ(f.E.TimeEdit->text(), QStringLiteral("18:00"));
  EXPECT_EQ(f.E.AsDateTime(), 40000.75);
  EXPECT_EQ(f.E.DateTimeStr(), QStringLiteral("06/07/2009 18:00"));
  EXPECT_EQ(f.E.GetLongMonth(), QStringLiteral("July"));
  EXPECT_EQ(f.E.GetDOW(), 2);
  TypeInto(f.E.TimeEdit, "0600");
  EXPECT_EQ(f.E.AsDateTime(), 40000.25);
}

// Before day 0 the whole part still picks the day and the fraction adds a time of day. So -1.25 is
// day -1 with 0.25, and -2.999988425925926 is day -2 with 86399/86400 of a day. The long time
// format keeps the seconds, so each value reads back within 1e-9.
TEST(TKelDateTimeEdit, values_before_1899_join_day_and_time_as_a_date_value_does) {
  const TDateTime values[] = {
      -1.25,                     // 29 December 1899, 06:00
      -2.999988425925926,        // 28 December 1899, 23:59:59
      D(1601, 1, 1) - 0.75,      // 1 January 1601, 18:00
      D(1066, 10, 14) - 0.53125, // 14 October 1066, 12:45
      0.25,
      40000.75,
  };
  DateTimeForm f;
  f.E.TimeEdit->SetFormatType(etfLongTime);
  for (const TDateTime value : values) {
    f.E.SetAsDateTime(value);
    EXPECT_NEAR(f.E.AsDateTime(), value, 1e-9) << value;
  }
  f.E.SetAsDateTime(-1.25);
  EXPECT_EQ(f.E.DateTimeStr(), QStringLiteral("29/12/1899 06:00:00"));
}

// 20:00 plus 8 hours crosses midnight into 11 May. Subtracting 301 minutes from 04:00 on 12 May
// crosses back to 22:59 on 11 May.
TEST(TKelDateTimeEdit, hours_roll_the_date_over_midnight_and_days_leave_the_time) {
  DateTimeForm f;
  f.E.SetAsDateTime(D(2011, 5, 10) + T(20, 0));
  f.E.AddHours(8);
  EXPECT_EQ(f.E.DateTimeStr(), QStringLiteral("11/05/2011 04:00"));
  f.E.AddDays(1);
  EXPECT_EQ(f.E.DateTimeStr(), QStringLiteral("12/05/2011 04:00"));
  f.E.SubtractMinutes(5 * 60 + 1);
  EXPECT_EQ(f.E.DateTimeStr(), QStringLiteral("11/05/2011 22:59"));
}

// The null key is pressed in the time part only, yet the date part also turns null and shows the
// null text. OnNullChange fires just once for the pair.
TEST(TKelDateTimeEdit, keyboard_null_in_one_part_makes_both_null_once) {
  DateTimeForm f;
  f.E.SetNullStr(QStringLiteral("<none>"));
  int changes = 0;
  f.E.SetOnNullChange([&](QObject *) { ++changes; });
  f.E.TimeEdit->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f.E.TimeEdit, Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(f.E.Null());
  EXPECT_TRUE(f.E.DateEdit->Null());
  EXPECT_EQ(f.E.DateEdit->text(), QStringLiteral("<none>"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(f.E.DateTimeStr(), QString());
  // A value ends the null state of both.
  f.E.SetAsDateTime(40000.75);
  EXPECT_FALSE(f.E.Null());
  EXPECT_FALSE(f.E.TimeEdit->Null());
  EXPECT_EQ(f.E.DateTimeStr(), QStringLiteral("06/07/2009 18:00"));
}

// The panel is null before the two impossible setters, and neither of them ends the null state. A
// valid hour then ends it in both parts, with the minutes at 00.
TEST(TKelDateTimeEdit, an_impossible_part_raises_and_changes_nothing) {
  DateTimeForm f;
  f.E.SetAsDateTime(40000.75);
  f.E.SetNull(true);
  EXPECT_EQ(RaisedMessage([&] { f.E.SetHour(24); }), QStringLiteral("Invalid Time"));
  EXPECT_THROW(f.E.SetMonth(13), EConvertError);
  EXPECT_TRUE(f.E.Null());
  EXPECT_TRUE(f.E.TimeEdit->Null());
  f.E.SetHour(6);
  EXPECT_FALSE(f.E.Null());
  EXPECT_FALSE(f.E.DateEdit->Null());
  EXPECT_EQ(f.E.TimeStr(), QStringLiteral("06:00"));
}

// -200000 lies before 1 January 1601 and reads back as -109205, which is that date, so its file
// stamp is 0 and both parts are empty. 864000000000 file units make a day and 36000000000 an hour,
// giving 02/01/1601 01:00.
TEST(TKelDateTimeEdit, file_time_zero_shows_nothing_in_either_part) {
  DateTimeForm f;
  f.E.SetBlankWhenFileTimeIsZero(true);
  f.E.SetAsDateTime(-200000);
  EXPECT_EQ(f.E.AsDateTime(), -109205);
  EXPECT_EQ(f.E.AsFileStamp(), 0u);
  EXPECT_EQ(f.E.DateEdit->text(), QString());
  EXPECT_EQ(f.E.TimeEdit->text(), QString());
  f.E.SetAsFileStamp(864000000000ull + 36000000000ull);
  EXPECT_EQ(f.E.DateTimeStr(), QStringLiteral("02/01/1601 01:00"));
}

// With the time part blank, DateTimeStr gives the date text alone.
TEST(TKelDateTimeEdit, the_date_text_stands_alone_when_the_time_part_is_empty) {
  DateTimeForm f;
  f.E.SetAsDateTime(40000);
  f.E.TimeEdit->SetBlankWhenZero(true);
  EXPECT_EQ(f.E.TimeStr(), QString());
  EXPECT_EQ(f.E.DateTimeStr(), QStringLiteral("06/07/2009"));
}

// OnChange names the panel as sender, with 0 for the date part and 1 for the time part. OnKeyDown
// names the part that got the key. Moving from the date part into the time part fires OnDateExit
// once.
TEST(TKelDateTimeEdit, part_events_come_out_of_the_panel) {
  DateTimeForm f;
  QList<int> changed;
  QList<QObject *> keyed;
  int dateExits = 0;
  f.E.SetOnChange([&](QObject *Sender, int Element) {
    EXPECT_EQ(Sender, &f.E);
    changed << Element;
  });
  f.E.SetOnKeyDown([&](QObject *Sender, uint16_t &, TShiftState) { keyed << Sender; });
  f.E.SetOnDateExit([&](QObject *) { ++dateExits; });
  TypeInto(f.E.DateEdit, "1");
  TypeInto(f.E.TimeEdit, "1");
  ASSERT_FALSE(changed.isEmpty());
  EXPECT_EQ(changed.first(), 0);
  EXPECT_EQ(changed.last(), 1);
  EXPECT_EQ(keyed, (QList<QObject *>{f.E.DateEdit, f.E.TimeEdit}));
  EXPECT_EQ(dateExits, 1);
}

TEST(TKelDateTimeEdit, tab_enters_the_date_part_and_leaves_after_the_time_part) {
  DateTimeForm f;
  f.Before->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f.Before, Qt::Key_Tab);
  EXPECT_TRUE(f.E.DateEdit->hasFocus());
  QTest::keyClick(f.E.DateEdit, Qt::Key_Tab);
  EXPECT_TRUE(f.E.TimeEdit->hasFocus());
  EXPECT_TRUE(f.E.Focused());
  QTest::keyClick(f.E.TimeEdit, Qt::Key_Tab);
  EXPECT_TRUE(f.After->hasFocus());
}

// With the date part at 90 and a gap of 10, the time part starts at x 100 and keeps its width of
// 71. The panel spans all three, and a resize to 300 is undone.
TEST(TKelDateTimeEdit, widths_lay_the_parts_out_side_by_side) {
  DateTimeForm f;
  EXPECT_EQ(f.E.width(), 147);
  f.E.SetDateWidth(90);
  f.E.SetGap(10);
  EXPECT_EQ(f.E.width(), 90 + 10 + 71);
  EXPECT_EQ(f.E.TimeEdit->x(), 100);
  EXPECT_EQ(f.E.DateEdit->width(), 90);
  // The panel keeps the parts' width whatever it is given.
  f.E.resize(300, f.E.height());
  EXPECT_EQ(f.E.width(), 171);
}

// The colour set given to the panel is the one both parts read, and OnColorSetChange fires at
// least once.
TEST(TKelDateTimeEdit, the_time_part_takes_the_date_parts_colour_set) {
  DateTimeForm f;
  int heard = 0;
  f.E.SetOnColorSetChange([&](QObject *) { ++heard; });
  TKelEditColorSet colors;
  colors.SetFocusColor(0x00123456);
  f.E.SetColorSet(&colors);
  EXPECT_EQ(f.E.ColorSet()->FocusColor(), 0x00123456);
  EXPECT_EQ(f.E.TimeEdit->ColorSet()->FocusColor(), 0x00123456);
  EXPECT_GE(heard, 1);
}

} // namespace
} // namespace kel
