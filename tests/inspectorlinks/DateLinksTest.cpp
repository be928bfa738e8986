// The calendar rows' text-box links: each makes its own editor, copies its settings
// into it at every edit, and the row gets back what the editor shows.

#include "inspectorlinks/KelInspLinks_Dates.h"

#include "platform/ui/KelMessages.h"
#include "tests/inspectorlinks/LinkFixture.h"

#include <QStringList>

namespace kel {
namespace {

class DateLinks : public test::LinkFixture {
protected:
  // Fixes "now" at 15 June 2011, 09:30, the value an empty date-time row starts from.
  TFixedNowGuard fToday{EncodeDate(2011, 6, 15) + EncodeTime(9, 30, 0, 0)};
};

TEST_F(DateLinks, the_date_row_shows_and_gets_back_the_links_format) {
  auto *link = AddLink<TKelInspDateEditLink>();
  link->SetFormatDateType(edfLongDate);
  TInspectorItem *row = AddRow("Date Edit", "10/10/2002", link);
  TInspectorItem *other = AddRow("Other", "", AddLink<TKelInspQalEditLink>());
  Click(row);
  ASSERT_TRUE(link->Edit());
  // The long-date type turns the row text "10/10/2002" into "10 October 2002" for the editor.
  EXPECT_EQ(link->Edit()->text(), QStringLiteral("10 October 2002"));
  Type("25 dec 2011");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(link->Edit()->text(), QStringLiteral("10 October 2002"));
  // Escape put the start text back, so everything is selected first to make the typing replace it.
  link->Edit()->selectAll();
  Type("25 dec 2011");
  Click(other);
  EXPECT_EQ(row->TextValue(), QStringLiteral("25 December 2011"));

  // A format is taken only with the custom type.
  link->SetFormatDate(QStringLiteral("yyyy-mm-dd"));
  Click(row);
  // The type is still long date, so the custom format string is ignored and the long text is shown
  // again.
  EXPECT_EQ(link->Edit()->text(), QStringLiteral("25 December 2011"));
}

TEST_F(DateLinks, the_date_link_copies_its_bounds_and_the_exclusive_pair) {
  auto *link = AddLink<TKelInspDateEditLink>();
  link->SetBoundLowerYear(-5);
  link->SetBoundUpperYear(70000);
  link->SetBoundLower(EncodeDate(2000, 1, 1));
  link->SetBoundUpper(EncodeDate(2010, 12, 31));
  link->SetBoundsEnabled(true);
  link->SetBoundsYearEnabled(true);
  TInspectorItem *row = AddRow("Date Edit", "10/10/2002", link);
  Click(row);
  TKelDateEdit *edit = link->Edit();
  ASSERT_TRUE(edit);
  // Out-of-range year bounds are clamped when copied: -5 becomes 0 and 70000 becomes 65535.
  EXPECT_EQ(edit->BoundLowerYear(), 0);
  EXPECT_EQ(edit->BoundUpperYear(), 65535);
  EXPECT_EQ(edit->BoundUpper(), EncodeDate(2010, 12, 31));
  // The year bounds came last and switched the date bounds off.
  EXPECT_TRUE(edit->BoundsYearEnable());
  EXPECT_FALSE(edit->BoundsEnabled());
}

TEST_F(DateLinks, the_year_row_reports_a_year_out_of_bounds_once_it_is_left) {
  auto *link = AddLink<TKelInspYearEditLink>();
  link->SetBoundLowerYear(2000);
  link->SetBoundUpperYear(2100);
  link->SetBoundsEnabled(true);
  TInspectorItem *row = AddRow("Year Edit", "2000", link);
  TInspectorItem *other = AddRow("Other", "", AddLink<TKelInspQalEditLink>());
  TRecordingMessageHandler boxes;
  Click(row);
  Type("11");
  Click(other);
  // The two typed digits come back as the year 2011, which lies inside 2000 to 2100.
  EXPECT_EQ(row->TextValue(), QStringLiteral("2011"));
  Click(row);
  Type("99");
  Click(other);
  // The typed "99" is read as a year below 2000, and a single message naming the lower limit
  // appears only when the row is left.
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral(
                               "Your entered Value is below the acceptable limit of 2000")});
}

TEST_F(DateLinks, the_time_row_takes_a_custom_format_with_its_type) {
  auto *link = AddLink<TKelInspTimeEditLink>();
  link->SetFormatTimeType(etfCustom);
  link->SetFormatTime(QStringLiteral("hh.nn"));
  link->SetBoundLower(EncodeTime(8, 0, 0, 0));
  TInspectorItem *row = AddRow("Time Edit", "14:30", link);
  TInspectorItem *other = AddRow("Other", "", AddLink<TKelInspQalEditLink>());
  Click(row);
  ASSERT_TRUE(link->Edit());
  // Only with the custom type is "hh.nn" used, so 14:30 is shown as "14.30" and the typed "1015"
  // goes back as "10.15".
  EXPECT_EQ(link->Edit()->text(), QStringLiteral("14.30"));
  EXPECT_EQ(link->Edit()->BoundLower(), EncodeTime(8, 0, 0, 0));
  Type("1015");
  Click(other);
  EXPECT_EQ(row->TextValue(), QStringLiteral("10.15"));
}

TEST_F(DateLinks, the_month_and_weekday_rows_read_names_and_clamp_their_bounds) {
  auto *month = AddLink<TKelInspMonthEditLink>();
  month->SetBoundUpper(70000);
  auto *dow = AddLink<TKelInspDOWEditLink>();
  dow->SetBoundLower(2);
  dow->SetBoundUpper(7);
  dow->SetBoundsEnabled(true);
  TInspectorItem *monthRow = AddRow("Month Edit", "0", month);
  TInspectorItem *dowRow = AddRow("DOW Edit", "3", dow);
  Click(monthRow);
  ASSERT_TRUE(month->Edit());
  EXPECT_EQ(month->Edit()->text(), QStringLiteral("0"));
  // A month upper bound of 70000 is clamped to 65535 when copied.
  EXPECT_EQ(month->Edit()->BoundUpper(), 65535);
  Type("dec");
  Click(dowRow);
  // Names are read as numbers, so "dec" goes back as 12 and, below, "sat" goes back as 7.
  EXPECT_EQ(monthRow->TextValue(), QStringLiteral("12"));
  ASSERT_TRUE(dow->Edit());
  EXPECT_EQ(dow->Edit()->BoundLower(), 2);
  EXPECT_TRUE(dow->Edit()->BoundsEnabled());
  Type("sat");
  Click(monthRow);
  EXPECT_EQ(dowRow->TextValue(), QStringLiteral("7"));
}

TEST_F(DateLinks, the_date_time_row_reads_a_date_and_a_time_and_gets_both_parts_back) {
  auto *link = AddLink<TKelInspDateTimeEditLink>();
  link->SetFormatTimeType(etfLongTime);
  TInspectorItem *row = AddRow("Date Time", "10/10/2002 14:30", link);
  TInspectorItem *other = AddRow("Other", "", AddLink<TKelInspQalEditLink>());
  Click(row);
  TKelDateTimeEdit *edit = link->Edit();
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->width(), 147);
  EXPECT_EQ(edit->DateEdit->text(), QStringLiteral("10/10/2002"));
  // The long-time type adds seconds, so the row's "14:30" is shown as "14:30:00".
  EXPECT_EQ(edit->TimeEdit->text(), QStringLiteral("14:30:00"));
  // The date part takes the focus when the edit starts, so the time part is focused by hand before
  // typing.
  EXPECT_TRUE(edit->DateEdit->hasFocus());
  edit->TimeEdit->setFocus(Qt::TabFocusReason);
  Type("1015");
  // Escape puts the row's text back; the edit goes on.
  Press(Qt::Key_Escape);
  EXPECT_EQ(edit->TimeEdit->text(), QStringLiteral("14:30:00"));
  edit->TimeEdit->selectAll();
  Type("1015");
  Click(other);
  EXPECT_EQ(row->TextValue(), QStringLiteral("10/10/2002 10:15:00"));
}

TEST_F(DateLinks, an_empty_date_time_row_starts_now_and_Escape_leaves_it_empty) {
  auto *link = AddLink<TKelInspDateTimeEditLink>();
  TInspectorItem *row = AddRow("Date Time", "", link);
  TInspectorItem *other = AddRow("Other", "", AddLink<TKelInspQalEditLink>());
  Click(row);
  ASSERT_TRUE(link->Edit());
  // The empty row starts at the fixed time from the fixture's guard.
  EXPECT_EQ(link->Edit()->DateTimeStr(), QStringLiteral("15/06/2011 09:30"));
  Type("251211");
  Press(Qt::Key_Escape);
  // Escape restores the row's empty text, which leaves the editor null, so the row is stored
  // empty.
  EXPECT_TRUE(link->Edit()->Null());
  Click(other);
  EXPECT_EQ(row->TextValue(), QString());
}

TEST_F(DateLinks, an_unreadable_date_time_row_is_reported_once_and_keeps_its_text) {
  auto *link = AddLink<TKelInspDateTimeEditLink>();
  TInspectorItem *row = AddRow("Date Time", "someday", link);
  TInspectorItem *other = AddRow("Other", "", AddLink<TKelInspQalEditLink>());
  TRecordingMessageHandler boxes;
  Click(row);
  ASSERT_TRUE(link->Edit());
  EXPECT_EQ(boxes.Texts(),
            QStringList{QStringLiteral("'someday' is not a valid date and time")});
  // The unreadable text is reported once when the edit starts and leaves the editor null, and
  // leaving the row stores nothing, so the row keeps "someday".
  EXPECT_TRUE(link->Edit()->Null());
  Press(Qt::Key_Escape);
  Click(other);
  EXPECT_EQ(row->TextValue(), QStringLiteral("someday"));
  EXPECT_EQ(boxes.Texts().size(), 1);

  // A value the user enters replaces it.
  Click(row);
  // The messages are cleared here so that the last check counts only what follows the typing.
  boxes.Clear();
  link->Edit()->TimeEdit->setFocus(Qt::TabFocusReason);
  Type("1015");
  EXPECT_FALSE(link->Edit()->Null());
  Click(other);
  // Only a time was typed, so the row gets the editor's own date followed by " 10:15".
  EXPECT_EQ(row->TextValue(), link->Edit()->DateStr() + QStringLiteral(" 10:15"));
  EXPECT_TRUE(boxes.Texts().isEmpty());
}

} // namespace
} // namespace kel
