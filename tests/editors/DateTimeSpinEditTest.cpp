// The calendar spin edits: months and weekdays that wrap only from the end value,
// their names, and the year spin edit's two-digit rule and range.

#include "editors/KelQalDateTimeSpinEdit.h"

#include "tests/editors/DateEditForm.h"
#include "tests/support/KelUiTestSupport.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using test::DateForm;
using test::TypeInto;

// Adds the spin buttons and key clicks on the value field to DateForm, and sets GlobalArrowsAsTab
// to true for each form built.
template <typename Spin> struct SpinForm : DateForm<Spin> {
  TValueGuard<bool> Arrows{GlobalArrowsAsTab, true};
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(this->E.ValueEdit, key, mods);
  }
  // Selects the whole text and replaces it. An empty text is sent as Backspace over the selection,
  // since typing nothing would leave the old text in place.
  void Retype(const char *text) {
    this->Enter();
    this->E.ValueEdit->selectAll();
    if (*text)
      TypeInto(this->E.ValueEdit, QString::fromLatin1(text));
    else
      Key(Qt::Key_Backspace);
  }
  void Up() { test::ClickOn(*this->E.UpBtn); }
  void Down() { test::ClickOn(*this->E.DownBtn); }
};

TEST(TKelMonthSpinEdit, steps_wrap_only_from_the_end_value) {
  enum Action { Up, Down, KeyUp, KeyDown, PageUp, CtrlPageDown };
  struct Case {
    const char *Name;
    int Month, Step;
    bool Wrap;
    std::vector<Action> Actions;
    std::vector<int> Months;
  };
  // A step stops at the end value before it wraps. By 5 from 10, the first Up stops at 12, not 15,
  // and the next one wraps to 1. From 3, the first Down stops at 1 and the next wraps to 12.
  // PageUp moves one step like Up. Ctrl+PageDown from 7 jumps to 1. With Wrap off, 12 stays 12 for
  // the button and for the key.
  const Case cases[] = {
      {"up_from_12_wraps", 12, 1, true, {Up}, {1}},
      {"down_from_1_wraps", 1, 1, true, {KeyDown}, {12}},
      {"up_from_12_without_wrap", 12, 1, false, {Up, KeyUp}, {12, 12}},
      {"by_5_up_from_10", 10, 5, true, {Up, Up}, {12, 1}},
      {"by_5_down_from_3", 3, 5, true, {Down, Down}, {1, 12}},
      {"page_up_from_11", 11, 1, true, {PageUp, PageUp}, {12, 1}},
      {"ctrl_page_down", 7, 1, true, {CtrlPageDown}, {1}},
  };
  for (const Case &c : cases) {
    SpinForm<TKelMonthSpinEdit> f;
    f.E.SetMonth(c.Month);
    f.E.SetStep(c.Step);
    f.E.SetWrap(c.Wrap);
    // Focus comes first so the key clicks reach the value field.
    f.Enter();
    for (size_t i = 0; i < c.Actions.size(); ++i) {
      switch (c.Actions[i]) {
      case Up: f.Up(); break;
      case Down: f.Down(); break;
      case KeyUp: f.Key(Qt::Key_Up); break;
      case KeyDown: f.Key(Qt::Key_Down); break;
      case PageUp: f.Key(Qt::Key_PageUp); break;
      case CtrlPageDown: f.Key(Qt::Key_PageDown, Qt::ControlModifier); break;
      }
      // Months[i] is the month expected after Actions[i], and each action is checked before the
      // next one runs.
      EXPECT_EQ(f.E.Month(), c.Months[i]) << c.Name << " step " << i;
      // The shown text is the short name indexed by the month number, 1 to 12.
      EXPECT_EQ(f.E.ValueEdit->text(), FormatSettings().ShortMonthNames[c.Months[i]])
          << c.Name;
    }
  }
}

TEST(TKelMonthSpinEdit, reads_and_writes_only_months) {
  SpinForm<TKelMonthSpinEdit> f;
  // Months out of range are clamped: 0 reads as 1 and 15 as 12.
  f.E.SetMonth(0);
  EXPECT_EQ(f.E.Month(), 1);
  f.E.SetMonth(15);
  EXPECT_EQ(f.E.Month(), 12);
  // Clearing the text reads back as month 1, and the field shows its name again.
  f.Retype("");
  EXPECT_EQ(f.E.Month(), 1);
  EXPECT_EQ(f.E.ValueEdit->text(), QStringLiteral("Jan"));
  // Short names match without regard to case: "jun" gives 6.
  f.E.SetMonthShort(QStringLiteral("jun"));
  EXPECT_EQ(f.E.Month(), 6);

  int clicks = 0;
  f.E.SetOnUpClick([&](QObject *) { ++clicks; });
  // While read-only, neither the button nor the Up key moves the month, and OnUpClick does not
  // fire.
  f.E.SetReadOnly(true);
  f.Up();
  f.Key(Qt::Key_Up);
  EXPECT_EQ(f.E.Month(), 6);
  EXPECT_EQ(clicks, 0);

  f.E.SetReadOnly(false);
  // With the editor disabled the typed "3" is not taken, so the month is still 6 and Up gives 7.
  f.E.SetEditorEnabled(false);
  f.Enter();
  f.E.ValueEdit->selectAll();
  TypeInto(f.E.ValueEdit, QStringLiteral("3"));
  f.Key(Qt::Key_Up);
  EXPECT_EQ(f.E.Month(), 7);
}

TEST(TKelDOWSpinEdit, names_the_day_in_the_chosen_numbering) {
  SpinForm<TKelDOWSpinEdit> f;
  // In the default numbering, day 1 is Sunday, ShortDayNames[1].
  f.E.SetDOW(1);
  EXPECT_EQ(f.E.ValueEdit->text(), FormatSettings().ShortDayNames[1]); // Sunday
  // Under ISO numbering day 1 is Monday, which is ShortDayNames[2].
  f.E.SetISO8601(true);
  f.E.SetDOW(2);
  f.E.SetDOW(1);
  EXPECT_EQ(f.E.ValueEdit->text(), FormatSettings().ShortDayNames[2]); // Monday
  f.Enter();
  f.Down(); // wraps to Sunday, day 7 in ISO numbering
  EXPECT_EQ(f.E.DOW(), 7);
  EXPECT_EQ(f.E.ValueEdit->text(), FormatSettings().ShortDayNames[1]);
}

TEST(TKelYearSpinEdit, places_two_digit_years_and_keeps_the_range_on_leaving) {
  struct Case {
    const char *Typed, *Shown;
  };
  // With cut-off 1920, a two-digit year below 20 goes to the 2000s ("15" becomes 2015) and one
  // from 20 up goes to the 1900s ("95" becomes 1995). Four-digit years are clamped to 1900..2100:
  // 2500 becomes 2100 and 1800 becomes 1900.
  for (const Case &c : {Case{"15", "2015"}, Case{"95", "1995"}, Case{"2500", "2100"},
                        Case{"1800", "1900"}, Case{"2011", "2011"}}) {
    SpinForm<TKelYearSpinEdit> f;
    EXPECT_EQ(f.E.Year(), 2011); // this year
    f.E.SetYearDigitType(edyCutOff);
    f.E.SetYearCutOff(1920);
    f.Retype(c.Typed);
    // The text is checked only after leaving, where the two-digit rule and the range are applied.
    f.Leave();
    EXPECT_EQ(f.E.ValueEdit->text(), QString::fromLatin1(c.Shown)) << c.Typed;
  }
  SpinForm<TKelYearSpinEdit> f;
  f.E.SetYearDigitType(edyCutOff);
  f.E.SetYearCutOff(1920);
  // SetYear applies the same cut-off: 95 gives 1995 and 5 gives 2005.
  f.E.SetYear(95);
  EXPECT_EQ(f.E.Year(), 1995);
  f.E.SetYear(5);
  EXPECT_EQ(f.E.Year(), 2005);
  EXPECT_EQ(f.E.Min(), 1900);
  EXPECT_EQ(f.E.Max(), 2100);
}

} // namespace
} // namespace kel
