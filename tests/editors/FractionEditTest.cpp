// The stacked fraction editor: numerator over a line over denominator, the value
// read from the two editors, its layout, and the null state of its parts.

#include "editors/KelQalFractionEdit.h"

#include "platform/KelExceptions.h"
#include "platform/ui/KelMessages.h"
#include "tests/editors/NumEditForm.h"

#include <QApplication>
#include <QStringList>
#include <gtest/gtest.h>

namespace kel {
namespace {

using test::NumForm;
using test::RaisedMessage;

// Adds typing into whichever part has the focus, and Shown, which joins the numerator and
// denominator texts with a bar, such as "6|8".
struct FractionForm : NumForm<TKelFractionEdit> {
  // Keys go to whichever part has the focus, as the user's do.
  static void TypeHere(const char *text) {
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
  }
  QString Shown() const { return E.NumeratorEdit->text() + u'|' + E.DenominatorEdit->text(); }
};

TEST(TKelFractionEdit, shows_numerator_over_denominator) {
  struct Case {
    const char *Name;
    std::function<void(TKelFractionEdit &)> Act;
    const char *Shown;
    Extended Float;
  };
  // A new control is 0 over 1. SetAsString keeps 6/8 unreduced until Reduce. A negative float puts
  // the sign on the numerator (-1|8). 1/2 plus 1/3 gives 5/6. A denominator of 0 set from code is
  // ignored, keeping 2|3.
  const Case cases[] = {
      {"new", [](TKelFractionEdit &) {}, "0|1", 0},
      {"as_string", [](TKelFractionEdit &e) { e.SetAsString(QStringLiteral("6/8")); }, "6|8",
       0.75L},
      {"reduced",
       [](TKelFractionEdit &e) {
         e.SetAsString(QStringLiteral("6/8"));
         e.Reduce();
       },
       "3|4", 0.75L},
      {"as_float", [](TKelFractionEdit &e) { e.SetAsFloat(-0.125L); }, "-1|8", -0.125L},
      {"added",
       [](TKelFractionEdit &e) {
         e.SetAsString(QStringLiteral("1/2"));
         e.Add({1, 3});
       },
       "5|6", 5.0L / 6},
      {"zero_denominator_ignored",
       [](TKelFractionEdit &e) {
         e.SetAsString(QStringLiteral("2/3"));
         e.SetDenominator(0);
       },
       "2|3", 2.0L / 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    FractionForm f;
    c.Act(f.E);
    EXPECT_EQ(f.Shown(), QString::fromLatin1(c.Shown));
    EXPECT_EQ(f.E.AsFloat(), c.Float);
  }
}

// The fraction passes no entry it cannot read: leaving a denominator of 0 is
// reported as a text that does not convert is.
TEST(TKelFractionEdit, an_entry_with_a_zero_denominator_fails) {
  FractionForm f;
  TRecordingMessageHandler boxes;
  // Focus goes straight to the denominator. Typing 0 there is only checked when the entry ends, so
  // no box appears yet.
  f.E.DenominatorEdit->setFocus(Qt::TabFocusReason);
  f.TypeHere("0");
  EXPECT_TRUE(boxes.Texts().isEmpty());
  // EndEntry returns false while the denominator holds 0. The message is raised only on the first
  // call, and the second call fails silently.
  EXPECT_FALSE(f.E.EndEntry());
  EXPECT_FALSE(f.E.EndEntry()); // asked again: no second report
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Denominator cannot be 0")});
  // The 2 is typed after the 0 and the part then reads 2, so the entry passes.
  f.TypeHere("2");
  EXPECT_TRUE(f.E.EndEntry());
  EXPECT_EQ(f.E.Denominator(), 2u);

  // The second round leaves the control itself with 0 typed. The same single message appears, and
  // the typed 0 stays for the user to change.
  boxes.Clear();
  f.E.DenominatorEdit->selectAll();
  f.TypeHere("0");
  f.Leave();
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Denominator cannot be 0")});
  EXPECT_EQ(f.E.DenominatorEdit->text(), QStringLiteral("0"));
}

// Tab moves from numerator to denominator. Every whole-value read raises while the denominator
// holds 0, yet the numerator alone still reads 3.
TEST(TKelFractionEdit, a_typed_zero_denominator_raises_on_reading) {
  FractionForm f;
  f.Enter();
  f.TypeHere("3");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(f.E.DenominatorEdit->hasFocus());
  f.TypeHere("0");
  for (const auto &read : std::initializer_list<std::function<void()>>{
           [&] { f.E.AsFraction(); }, [&] { f.E.AsString(); }, [&] { f.E.AsFloat(); }})
    EXPECT_EQ(RaisedMessage(read), QStringLiteral("Denominator cannot be 0"));
  EXPECT_EQ(f.E.Numerator(), 3);
}

// A value of two parts is written whole or not at all.
TEST(TKelFractionEdit, a_write_that_raises_changes_neither_part) {
  FractionForm f;
  f.E.SetAsString(QStringLiteral("2/3"));
  // Each write would leave a zero denominator. After each raise, both parts still show 2|3, so
  // neither part is written on its own.
  const std::function<void()> writes[] = {
      [&] {
        f.E.SetAsFraction({5, 0});
      },
      [&] { f.E.SetAsString(QStringLiteral("5/0")); },
      [&] {
        f.E.Divide({0, 1});
      },
  };
  for (const auto &write : writes) {
    EXPECT_EQ(RaisedMessage(write), QStringLiteral("Denominator cannot be 0"));
    EXPECT_EQ(f.Shown(), QStringLiteral("2|3"));
  }
  f.E.SetAsString(QStringLiteral("0"));
  // Inverting 0 would put 0 in the denominator; it raises and leaves 0|1 shown.
  EXPECT_EQ(RaisedMessage([&] { f.E.Invert(); }), QStringLiteral("Denominator cannot be 0"));
  EXPECT_EQ(f.Shown(), QStringLiteral("0|1"));
}

// The change handler receives the whole control as Sender and the number of the part typed in: 0
// for the numerator, 1 for the denominator.
TEST(TKelFractionEdit, typing_in_a_part_reports_which_part_changed) {
  FractionForm f;
  QList<int> elements;
  f.E.SetOnChange([&](QObject *Sender, int ElementNo) {
    EXPECT_EQ(Sender, &f.E);
    elements << ElementNo;
  });
  f.Enter();
  f.TypeHere("7");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  f.TypeHere("9");
  EXPECT_EQ(elements, (QList<int>{0, 1}));
  EXPECT_EQ(f.E.AsString(), QStringLiteral("7/9"));
}

TEST(TKelFractionEdit, the_line_width_changes_the_height_by_the_difference) {
  TKelFractionEdit e;
  // The parts stack as numerator, one-pixel gap, line, one-pixel gap, denominator. With width 4
  // that is 21 + 1 + 4 + 1 + 21 = 48, so the height moves by the same amount as the line width.
  EXPECT_EQ(e.size(), QSize(71, 46));
  e.SetLineWidth(4);
  EXPECT_EQ(e.height(), 48);
  EXPECT_EQ(e.NumeratorEdit->geometry(), QRect(0, 0, 71, 21));
  EXPECT_EQ(e.SepLine->geometry(), QRect(0, 22, 71, 4));
  EXPECT_EQ(e.DenominatorEdit->geometry(), QRect(0, 27, 71, 21));
}

// A height given to the control is shared between the parts; a font change gives
// the control the height its parts want.
TEST(TKelFractionEdit, a_given_height_is_shared_and_a_font_brings_it_back) {
  TKelFractionEdit e;
  e.show();
  e.SetLineWidth(1);
  // A height of 40 with a line of 1 and two gaps leaves 37, shared as 18 per part. The denominator
  // therefore starts at 18 + 1 + 1 + 1 = 21.
  e.resize(71, 40);
  EXPECT_EQ(e.NumeratorEdit->height(), 18);
  EXPECT_EQ(e.DenominatorEdit->geometry(), QRect(0, 21, 71, 18));
  QFont big = e.font();
  big.setPixelSize(20);
  e.setFont(big);
  const int part = e.NumeratorEdit->sizeHint().height();
  EXPECT_GT(part, 21);
  // After the font change, the height is two parts at their size hint plus the line of 1 and the
  // two gaps.
  EXPECT_EQ(e.height(), 2 * part + 1 + 2);
  EXPECT_EQ(e.NumeratorEdit->height(), part);
}

TEST(TKelFractionEdit, is_null_while_either_part_is) {
  FractionForm f;
  f.E.SetNullStr(QStringLiteral("?"));
  int nullChanges = 0, nulls = 0;
  f.E.SetOnNullChange([&](QObject *Sender) {
    EXPECT_EQ(Sender, &f.E);
    ++nullChanges;
  });
  f.E.SetOnNull([&](QObject *) { ++nulls; });
  f.Enter();
  // Ctrl+N in the numerator makes only that part null ("?|1"), yet the control counts as null.
  // This raises one null-change event and one null event.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(f.E.Null());
  EXPECT_EQ(f.Shown(), QStringLiteral("?|1"));
  EXPECT_EQ(nullChanges, 1);
  EXPECT_EQ(nulls, 1);

  // Giving the numerator a value clears the control's null state, which is a second change.
  f.E.SetNumerator(5);
  EXPECT_FALSE(f.E.Null());
  EXPECT_EQ(f.Shown(), QStringLiteral("5|1"));
  EXPECT_EQ(nullChanges, 2);

  // Null set from code blanks both parts, shown as "?|?".
  f.E.SetNull(true);
  EXPECT_EQ(f.Shown(), QStringLiteral("?|?"));
  EXPECT_EQ(nullChanges, 3);
  f.E.SetAsString(QStringLiteral("1/2"));
  EXPECT_FALSE(f.E.Null());
  EXPECT_EQ(f.Shown(), QStringLiteral("1|2"));
}

// Null set from code sets both parts and is one change, whichever part went null.
TEST(TKelFractionEdit, Null_set_from_code_after_a_parts_null_is_one_change) {
  FractionForm f;
  QStringList heard;
  f.E.SetOnNullChange([&](QObject *) {
    heard << (f.E.Null() ? QStringLiteral("null") : QStringLiteral("value"));
  });
  f.Enter();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
  // SetNull(false) clears both parts even though only the numerator went null. Each SetNull is
  // heard as exactly one change.
  f.E.SetNull(false);
  EXPECT_FALSE(f.E.NumeratorEdit->Null());
  EXPECT_FALSE(f.E.DenominatorEdit->Null());
  f.E.SetNull(true);
  EXPECT_TRUE(f.E.DenominatorEdit->Null());
  EXPECT_EQ(heard, (QStringList{QStringLiteral("null"), QStringLiteral("value"),
                                QStringLiteral("null")}));
}

// Read-only, alignment and a colour set on one part all reach both parts. The colour change fires
// the control's colour-set event once.
TEST(TKelFractionEdit, settings_reach_both_parts_and_both_parts_look_alike) {
  FractionForm f;
  int colorSetChanges = 0;
  f.E.SetOnColorSetChange([&](QObject *Sender) {
    EXPECT_EQ(Sender, &f.E);
    ++colorSetChanges;
  });
  f.E.SetReadOnly(true);
  f.E.SetAlignment(taCenter);
  f.E.NumeratorEdit->ColorSet()->SetFocusColor(clRed);
  for (TKelPosEdit *part : {static_cast<TKelPosEdit *>(f.E.NumeratorEdit), f.E.DenominatorEdit}) {
    EXPECT_TRUE(part->ReadOnly());
    EXPECT_EQ(part->Alignment(), taCenter);
    EXPECT_EQ(part->ColorSet()->FocusColor(), clRed);
  }
  EXPECT_EQ(colorSetChanges, 1);

  f.E.SetColorLine(clBlue);
  EXPECT_EQ(f.E.SepLine->LineColor(), clBlue);
  // While disabled, the separator line takes the border-disabled colour; enabling it restores the
  // colour that was set.
  f.E.setEnabled(false);
  EXPECT_EQ(f.E.SepLine->LineColor(), f.E.ColorSet()->BorderDisabledColor());
  f.E.setEnabled(true);
  EXPECT_EQ(f.E.SepLine->LineColor(), clBlue);
}

// The click handler's Sender is the piece clicked, whether the line or a part, not the control.
TEST(TKelFractionEdit, a_click_on_the_line_or_a_part_is_its_click) {
  FractionForm f;
  f.E.SetLineWidth(4);
  QList<QObject *> clicked;
  f.E.SetOnClick([&](QObject *Sender) { clicked << Sender; });
  QTest::mouseClick(f.E.SepLine, Qt::LeftButton, {}, QPoint(5, 2));
  QTest::mouseClick(f.E.DenominatorEdit, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicked, (QList<QObject *>{f.E.SepLine, f.E.DenominatorEdit}));
}

} // namespace
} // namespace kel
