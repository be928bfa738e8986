// The complex edit: the value and its two displays, what a part editor's number
// does to the value, arithmetic, null state and the look of the two part editors.

#include "editors/KelQalComplexEdit.h"

#include "platform/KelExceptions.h"
#include "tests/editors/NumEditForm.h"
#include "tests/support/KelUiTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

namespace kel {
namespace {

using test::NumForm;
using test::RaisedMessage;

// Typing and key presses go to whichever widget has the focus, since the focus moves between the
// two part editors. Shown joins the real and imaginary texts with '|'.
struct ComplexForm : NumForm<TKelComplexEdit> {
  static void TypeHere(const char *text) {
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
  }
  static void Press(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
  }
  QString Shown() const { return E.RealEdit->text() + u'|' + E.ImaginaryEdit->text(); }
};

// The default value is 0 shown with four decimals. Writing a part ends the null state. The default
// size is 121 by 21.
TEST(TKelComplexEdit, starts_at_zero_and_shows_a_written_value) {
  ComplexForm f;
  EXPECT_EQ(f.Shown(), QStringLiteral("0.0000|0.0000"));
  EXPECT_FALSE(f.E.Null());
  f.E.SetNull(true);
  f.E.SetRealPortion(2);
  EXPECT_FALSE(f.E.Null());
  EXPECT_EQ(f.Shown(), QStringLiteral("2.0000|0.0000"));
  EXPECT_EQ(TKelComplexEdit().size(), QSize(121, 21));
}

// For 3 + 4i the magnitude is 5 and the angle is atan2(4, 3) ≈ 0.9273. Setting the magnitude to 10
// keeps the angle, giving 6 + 8i. Setting the angle to 0 keeps the magnitude, giving 10 + 0i.
TEST(TKelComplexEdit, three_plus_four_i_in_its_forms) {
  ComplexForm f;
  f.E.SetAsComplex({3, 4});
  EXPECT_EQ(f.E.AbsoluteValue(), 5);
  EXPECT_NEAR(double(f.E.Amplitude()), 0.9273, 1e-4);
  f.E.SetDecimalPlaces(2);
  EXPECT_EQ(f.E.PolarPairStr(), QStringLiteral("(5.00, 0.93)"));
  EXPECT_EQ(f.E.PairStr(), QStringLiteral("(3.00, 4.00)"));
  EXPECT_EQ(f.E.XYStr(), QStringLiteral("3.00 + i4.00"));
  EXPECT_EQ(f.Shown(), QStringLiteral("3.00|4.00"));

  f.E.SetAbsoluteValue(10);
  EXPECT_NEAR(double(f.E.RealPortion()), 6, 1e-15);
  EXPECT_NEAR(double(f.E.ImaginaryPortion()), 8, 1e-15);
  EXPECT_EQ(f.Shown(), QStringLiteral("6.00|8.00"));
  f.E.SetAmplitude(0);
  EXPECT_NEAR(double(f.E.RealPortion()), 10, 1e-15);
}

// The polar display shows -i as magnitude 1 and angle 4.7124 (3π/2), not -π/2. Switching back to
// ectXY restores 0 and -1.
TEST(TKelComplexEdit, the_polar_display_shows_magnitude_and_angle) {
  ComplexForm f;
  f.E.SetAsComplex({0, -1});
  f.E.SetComplexDisplay(ectPolar);
  EXPECT_EQ(f.Shown(), QStringLiteral("1.0000|4.7124"));
  f.E.SetComplexDisplay(ectXY);
  EXPECT_EQ(f.Shown(), QStringLiteral("0.0000|-1.0000"));
}

// (1 + 2i)(3 - i) gives 5 + 5i. Its conjugate minus 5 gives 0 - 5i. Division by zero raises
// "Complex Division by Zero" and leaves both the value and its display as they were.
TEST(TKelComplexEdit, arithmetic_replaces_the_value_and_division_by_zero_keeps_it) {
  ComplexForm f;
  f.E.SetAsComplex({1, 2});
  f.E.Multiply({3, -1}); // (1 + 2i)(3 - i) = 5 + 5i
  EXPECT_EQ(f.Shown(), QStringLiteral("5.0000|5.0000"));
  f.E.Conjugate();
  f.E.Subtract({5, 0});
  EXPECT_EQ(f.Shown(), QStringLiteral("0.0000|-5.0000"));
  EXPECT_EQ(RaisedMessage([&] { f.E.Divide({0, 0}); }), QStringLiteral("Complex Division by Zero"));
  EXPECT_EQ(f.E.RealPortion(), 0);
  EXPECT_EQ(f.E.ImaginaryPortion(), -5);
  EXPECT_EQ(f.Shown(), QStringLiteral("0.0000|-5.0000"));
}

// The numbers on show and the value agree: arithmetic on a null edit ends its null
// state.
TEST(TKelComplexEdit, arithmetic_on_a_null_edit_clears_null) {
  // A null edit shows NullStr in both part editors. Adding 1 + 1i to it gives 1 + 1i, so the null
  // value counts as zero.
  ComplexForm f;
  f.E.SetNullStr(QStringLiteral("?"));
  f.E.SetNull(true);
  EXPECT_EQ(f.Shown(), QStringLiteral("?|?"));
  f.E.Add({1, 1});
  EXPECT_FALSE(f.E.Null());
  EXPECT_EQ(f.Shown(), QStringLiteral("1.0000|1.0000"));
}

// OnChange passes element 0 for the real part and 1 for the imaginary part. The typed "7" does not
// become the real part until Tab leaves its editor.
TEST(TKelComplexEdit, a_typed_part_becomes_the_value_when_its_editor_is_left) {
  ComplexForm f;
  QList<int> elements;
  f.E.SetOnChange([&](QObject *Sender, int ElementNo) {
    EXPECT_EQ(Sender, &f.E);
    elements << ElementNo;
  });
  f.Enter();
  ASSERT_TRUE(f.E.RealEdit->hasFocus());
  f.TypeHere("7");
  EXPECT_EQ(f.E.RealPortion(), 0);
  EXPECT_EQ(elements, QList<int>{0});
  f.Press(Qt::Key_Tab);
  EXPECT_EQ(f.E.RealPortion(), 7);
  f.TypeHere("-2.5");
  // "7", its redisplay on leaving, then four keys, one change each (the first also
  // takes the selection away).
  EXPECT_EQ(elements, (QList<int>{0, 0, 1, 1, 1, 1}));
  f.Leave();
  EXPECT_EQ(f.E.ImaginaryPortion(), -2.5L);
  EXPECT_EQ(f.Shown(), QStringLiteral("7.0000|-2.5000"));
}

// Whoever ends the entry without moving the focus (an inspector link) gets the
// value with the part being typed.
TEST(TKelComplexEdit, ending_the_entry_takes_the_part_being_typed) {
  // EndEntry returns true, takes the imaginary part being typed as the value and reformats it, and
  // leaves the focus in ImaginaryEdit.
  ComplexForm f;
  f.Enter();
  f.Press(Qt::Key_Tab);
  f.TypeHere("1.25");
  EXPECT_TRUE(f.E.EndEntry());
  EXPECT_TRUE(f.E.ImaginaryEdit->hasFocus());
  EXPECT_EQ(f.E.ImaginaryPortion(), 1.25L);
  EXPECT_EQ(f.Shown(), QStringLiteral("0.0000|1.2500"));
}

// Typing magnitude 10 and passing the angle unchanged keeps the angle of 3 + 4i, giving 6 + 8i.
TEST(TKelComplexEdit, a_polar_part_keeps_the_other_one) {
  ComplexForm f;
  f.E.SetAsComplex({3, 4});
  f.E.SetComplexDisplay(ectPolar);
  f.Enter();
  f.TypeHere("10");
  f.Press(Qt::Key_Tab); // on through the angle, unchanged
  f.Leave();
  EXPECT_NEAR(double(f.E.RealPortion()), 6, 1e-15);
  EXPECT_NEAR(double(f.E.ImaginaryPortion()), 8, 1e-15);
}

// A part editor shows DecimalPlaces of the value; passing through it must not round
// the value to them.
TEST(TKelComplexEdit, passing_through_the_part_editors_keeps_the_value_whole) {
  // 1/3 is shown as 0.3333, yet leaving both editors keeps the exact long double value.
  ComplexForm f;
  f.E.SetAsComplex({1.0L / 3, -2.0L / 3});
  f.Enter();
  f.Press(Qt::Key_Tab);
  f.Leave();
  EXPECT_EQ(f.E.RealPortion(), 1.0L / 3);
  EXPECT_EQ(f.E.ImaginaryPortion(), -2.0L / 3);
}

// Writing the current complex value, or the current real part, fires no OnChange.
TEST(TKelComplexEdit, writing_the_value_it_has_does_nothing) {
  ComplexForm f;
  f.E.SetAsComplex({1, 2});
  int changes = 0;
  f.E.SetOnChange([&](QObject *, int) { ++changes; });
  f.E.SetAsComplex({1, 2});
  f.E.SetRealPortion(1);
  EXPECT_EQ(changes, 0);
}

// Hooked to SyncNullState: a part editor made null from the keyboard makes the
// edit null.
TEST(TKelComplexEdit, follows_the_null_state_of_its_part_editors) {
  // Ctrl+N makes the edit null and is reported as "null" then "ctrl+n". The next key ends null
  // ("value"). SetNull fires OnNullChange each way.
  ComplexForm f;
  QStringList heard;
  f.E.SetOnNullChange([&](QObject *Sender) {
    EXPECT_EQ(Sender, &f.E);
    heard << (f.E.Null() ? QStringLiteral("null") : QStringLiteral("value"));
  });
  f.E.SetOnNull([&](QObject *) { heard << QStringLiteral("ctrl+n"); });
  f.Enter();
  f.Press(Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(f.E.Null());
  f.TypeHere("4");
  EXPECT_FALSE(f.E.Null());
  f.E.SetNull(true);
  f.E.SetNull(false);
  EXPECT_EQ(heard,
            (QStringList{QStringLiteral("null"), QStringLiteral("ctrl+n"), QStringLiteral("value"),
                         QStringLiteral("null"), QStringLiteral("value")}));
}

// With AutoSize the height 45 is overridden by the part editor's preferred height, and the editors
// take that height. Without it they get 45.
TEST(TKelComplexEdit, with_AutoSize_is_as_high_as_its_part_editors_whatever_it_is_given) {
  TKelComplexEdit e;
  e.show();
  e.setGeometry(0, 0, 121, 45);
  EXPECT_EQ(e.height(), e.RealEdit->sizeHint().height());
  EXPECT_EQ(e.RealEdit->height(), e.height());
  e.SetAutoSize(false);
  e.setGeometry(0, 0, 121, 45);
  EXPECT_EQ(e.RealEdit->height(), 45);
}

// With brackets the widths are 7 + 51 + 5 + 51 + 7 = 121. Without them the two editors take the
// brackets' room: 58 + 5 + 58 = 121.
TEST(TKelComplexEdit, without_brackets_the_part_editors_share_their_room) {
  TKelComplexEdit e;
  EXPECT_EQ(e.RealEdit->geometry(), QRect(7, 0, 51, 21));
  EXPECT_EQ(e.CommaLabel->geometry(), QRect(58, 0, 5, 21));
  EXPECT_EQ(e.ImaginaryEdit->geometry(), QRect(63, 0, 51, 21));
  EXPECT_EQ(e.RightBracketLabel->x(), 114);
  e.SetShowBrackets(false);
  EXPECT_FALSE(e.LeftBracketLabel->isVisibleTo(&e));
  EXPECT_FALSE(e.RightBracketLabel->isVisibleTo(&e));
  EXPECT_EQ(e.RealEdit->geometry(), QRect(0, 0, 58, 21));
  EXPECT_EQ(e.ImaginaryEdit->geometry(), QRect(63, 0, 58, 21));
  e.SetShowBrackets(true);
  EXPECT_TRUE(e.LeftBracketLabel->isVisibleTo(&e));
  EXPECT_TRUE(e.RightBracketLabel->isVisibleTo(&e));
  EXPECT_EQ(e.RealEdit->geometry(), QRect(7, 0, 51, 21));
}

// ReadOnly and TrimTrailingZeroes set on the edit, and a colour set on RealEdit alone, reach both
// part editors. The colour change fires one OnColorSetChange. Trimming turns "0.0000" into "0".
TEST(TKelComplexEdit, both_part_editors_share_settings_and_colours) {
  ComplexForm f;
  int colorSetChanges = 0;
  f.E.SetOnColorSetChange([&](QObject *Sender) {
    EXPECT_EQ(Sender, &f.E);
    ++colorSetChanges;
  });
  f.E.SetReadOnly(true);
  f.E.SetTrimTrailingZeroes(true);
  f.E.RealEdit->ColorSet()->SetROColor(clRed);
  for (TKelFloatEdit *part : {f.E.RealEdit, f.E.ImaginaryEdit}) {
    EXPECT_TRUE(part->ReadOnly());
    EXPECT_TRUE(part->TrimTrailingZeroes());
    EXPECT_EQ(part->ColorSet()->ROColor(), clRed);
  }
  EXPECT_EQ(colorSetChanges, 1);
  EXPECT_EQ(f.Shown(), QStringLiteral("0|0"));
}

// Clicks on a part editor or a label are the edit's clicks, each from its control.
TEST(TKelComplexEdit, a_click_on_any_of_its_controls_is_its_click) {
  // OnClick passes the control that was clicked as Sender. The right click on the left bracket
  // fires a mouse down (button 1) but no click; left clicks report button 0.
  ComplexForm f;
  QList<QObject *> clicked;
  QStringList downs;
  f.E.SetOnClick([&](QObject *Sender) { clicked << Sender; });
  f.E.SetOnMouseDown([&](QObject *, TMouseButton Button, TShiftState, int, int) {
    downs << QString::number(Button);
  });
  // The labels have no window: the edit hands them the mouse.
  QTest::mouseClick(f.E.RealEdit, Qt::LeftButton, {}, QPoint(2, 5));
  test::ClickOn(*f.E.CommaLabel, Qt::LeftButton, QPoint(2, 5));
  QTest::mouseClick(f.E.ImaginaryEdit, Qt::LeftButton, {}, QPoint(2, 5));
  test::ClickOn(*f.E.RightBracketLabel, Qt::LeftButton, QPoint(2, 5));
  test::ClickOn(*f.E.LeftBracketLabel, Qt::RightButton, QPoint(2, 5));
  EXPECT_EQ(clicked, (QList<QObject *>{f.E.RealEdit, f.E.CommaLabel, f.E.ImaginaryEdit,
                                       f.E.RightBracketLabel}));
  EXPECT_EQ(downs, (QStringList{"0", "0", "0", "0", "1"}));
  // The edit forwards the part editor's clicks through that editor's own OnClick, so the handler
  // is set.
  EXPECT_TRUE(bool(f.E.RealEdit->OnClick()));
}

} // namespace
} // namespace kel
