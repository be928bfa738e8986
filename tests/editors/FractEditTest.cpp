// The mixed-fraction editor: what a typed fraction or decimal becomes, the two
// displays, the digits of a float's fraction, arithmetic, and what a text that is
// no fraction does (to the user, and to code).

#include "editors/KelQalFractionEdit.h"

#include "platform/KelExceptions.h"
#include "platform/ui/KelMessages.h"
#include "tests/editors/NumEditForm.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

namespace kel {
namespace {

using test::NumForm;
using test::RaisedMessage;

// Mixed builds an unsigned value through MakeMixedFraction, and Neg only sets the sign flag. For
// example, -1 1/2 is written Neg(Mixed(1, 1, 2)).
TKelMixedFraction Mixed(int32_t W, uint32_t N, uint32_t D) { return MakeMixedFraction(W, N, D); }
TKelMixedFraction Neg(TKelMixedFraction F) {
  F.Negative = true;
  return F;
}

TEST(TKelFractEdit, starts_at_zero) {
  NumForm<TKelFractEdit> f;
  EXPECT_EQ(f.E.text(), QStringLiteral("0"));
  EXPECT_EQ(f.E.AsExpr(), QStringLiteral("0"));
  EXPECT_EQ(f.E.AsFraction(), Mixed(0, 0, 1));
  EXPECT_EQ(f.E.AsFloat(), 0);
}

TEST(TKelFractEdit, typed_text_is_kept_as_a_fraction_or_turned_into_one) {
  struct Case {
    const char *Name;
    TKelFractionDisplay Display;
    const char *Typed;
    const char *Shown;
    Extended Float;
    TKelMixedFraction Fraction;
  };
  // A typed fraction is not reduced: 6/8 stays 6/8 with parts 0, 6, 8. A negative decimal becomes
  // a reduced fraction, so -0.5 shows -1/2. Letters are refused key by key, so 1x/4y leaves 1/4.
  const Case cases[] = {
      {"decimal_as_fraction", eftExpr, "2.75", "2 3/4", 2.75L, Mixed(2, 3, 4)},
      {"decimal_as_decimal", eftFloat, "2.75", "2.7500", 2.75L, Mixed(2, 3, 4)},
      {"fraction_kept_as_typed", eftExpr, "6/8", "6/8", 0.75L, Mixed(0, 6, 8)},
      {"fraction_as_decimal", eftFloat, "2 3/4", "2.7500", 2.75L, Mixed(2, 3, 4)},
      {"negative_mixed", eftExpr, "-1 1/2", "-1 1/2", -1.5L, Neg(Mixed(1, 1, 2))},
      {"negative_decimal", eftExpr, "-0.5", "-1/2", -0.5L, Neg(Mixed(0, 1, 2))},
      {"letters_refused", eftExpr, "1x/4y", "1/4", 0.25L, Mixed(0, 1, 4)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    NumForm<TKelFractEdit> f;
    f.E.SetFractionDisplay(c.Display);
    // The text is only turned into its shown form on leaving. For example, 2.75 under eftExpr
    // becomes 2 3/4, and under eftFloat becomes 2.7500 at four decimals.
    f.Enter();
    f.Type(c.Typed);
    f.Leave();
    EXPECT_EQ(f.E.text(), QString::fromUtf8(c.Shown));
    EXPECT_EQ(f.E.AsFloat(), c.Float);
    EXPECT_EQ(f.E.AsFraction(), c.Fraction);
  }
}

// With negative input off the minus key is dropped and the rest of the typed text is kept.
TEST(TKelFractEdit, minus_is_refused_without_negative_input) {
  NumForm<TKelFractEdit> f;
  f.E.SetAllowNegInput(false);
  f.Enter();
  f.Type("-3/4");
  EXPECT_EQ(f.E.text(), QStringLiteral("3/4"));
}

TEST(TKelFractEdit, DecimalsFract_is_the_number_of_digits_a_float_keeps) {
  struct Case {
    uint8_t Digits;
    TKelMixedFraction Fraction;
    const char *Shown;
  };
  // The same 0.333 becomes 33/100 with two digits and 333/1000 with nine. The fraction carries
  // only the digits the float has, not trailing zeros up to the digit count.
  const Case cases[] = {{2, Mixed(0, 33, 100), "33/100"}, {9, Mixed(0, 333, 1000), "333/1000"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Digits);
    NumForm<TKelFractEdit> f;
    f.E.SetDecimalsFract(c.Digits);
    f.E.SetAsFloat(0.333L);
    EXPECT_EQ(f.E.AsFraction(), c.Fraction);
    EXPECT_EQ(f.E.text(), QString::fromUtf8(c.Shown));
  }
}

// A decimal display that still shows the value keeps all of it, the fraction too.
TEST(TKelFractEdit, full_accuracy_keeps_a_third_through_its_decimal_display) {
  NumForm<TKelFractEdit> f;
  f.E.SetFractionDisplay(eftFloat);
  f.E.SetAsExpr(QStringLiteral("1/3"));
  EXPECT_EQ(f.E.text(), QStringLiteral("0.3333"));
  // Entering and leaving without typing must not read the shown 0.3333 back into the value, so the
  // exact 1/3 survives.
  f.Enter();
  f.Leave();
  EXPECT_EQ(f.E.AsFraction(), Mixed(0, 1, 3));
  // Turning full accuracy off drops the value to the four shown decimals, 3333/10000.
  f.E.SetFullAccuracy(false);
  EXPECT_EQ(f.E.AsFraction(), Mixed(0, 3333, 10000));
}

TEST(TKelFractEdit, arithmetic_acts_on_the_value) {
  struct Case {
    const char *Name;
    const char *Start;
    std::function<void(TKelFractEdit &)> Act;
    const char *Shown;
  };
  // Results are shown reduced and in mixed form: -1/2 + 1/2 shows 0, 1/3 - 1/2 shows -1/6, 1 1/2 x
  // 2 shows 3, and 10/4 reduced shows 2 1/2.
  const Case cases[] = {
      {"add_to_minus_a_half", "-1/2", [](TKelFractEdit &e) { e.Add(Mixed(0, 1, 2)); }, "0"},
      {"subtract", "1/3", [](TKelFractEdit &e) { e.Subtract(Mixed(0, 1, 2)); }, "-1/6"},
      {"multiply", "1 1/2", [](TKelFractEdit &e) { e.Multiply(Mixed(2, 0, 1)); }, "3"},
      {"divide", "3/4", [](TKelFractEdit &e) { e.Divide(Mixed(0, 1, 2)); }, "1 1/2"},
      {"invert", "2 1/2", [](TKelFractEdit &e) { e.Invert(); }, "2/5"},
      {"reduce", "10/4", [](TKelFractEdit &e) { e.Reduce(); }, "2 1/2"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    NumForm<TKelFractEdit> f;
    f.E.SetAsExpr(QString::fromUtf8(c.Start));
    c.Act(f.E);
    EXPECT_EQ(f.E.text(), QString::fromUtf8(c.Shown));
  }
}

// Nothing that raises leaves part of a value behind.
TEST(TKelFractEdit, a_write_or_operation_that_raises_keeps_the_value) {
  struct Case {
    const char *Name;
    const char *Value;
    std::function<void(TKelFractEdit &)> Act;
    const char *Message;
  };
  // A zero denominator arrives by four routes: invert, divide, expression and fraction. A NaN
  // float raises its own message.
  const Case cases[] = {
      {"invert_zero", "0", [](TKelFractEdit &e) { e.Invert(); }, "Denominator cannot be 0"},
      {"divide_by_zero", "3/4", [](TKelFractEdit &e) { e.Divide(Mixed(0, 0, 1)); },
       "Denominator cannot be 0"},
      {"expression_over_zero", "3/4", [](TKelFractEdit &e) { e.SetAsExpr(QStringLiteral("1/0")); },
       "Denominator cannot be 0"},
      {"fraction_over_zero", "3/4",
       [](TKelFractEdit &e) {
         TKelMixedFraction bad;
         bad.Numerator = 1;
         bad.Denominator = 0;
         e.SetAsFraction(bad);
       },
       "Denominator cannot be 0"},
      {"float_not_a_number", "3/4", [](TKelFractEdit &e) { e.SetAsFloat(NAN); }, "Invalid Value"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    NumForm<TKelFractEdit> f;
    const QString value = QString::fromUtf8(c.Value);
    f.E.SetAsExpr(value);
    // The float is read before the operation so the check after the raise compares against the
    // same value, not a recomputed one.
    const Extended before = f.E.AsFloat();
    EXPECT_EQ(RaisedMessage([&] { c.Act(f.E); }), QString::fromUtf8(c.Message));
    EXPECT_EQ(f.E.AsExpr(), value);
    EXPECT_EQ(f.E.AsFloat(), before);
    EXPECT_EQ(f.E.text(), value);
  }
}

// Typing 1/0 raises no box while the focus stays. Leaving reports it once and keeps the text as
// typed, so the user can correct it.
TEST(TKelFractEdit, a_zero_denominator_typed_is_reported_on_leaving_only) {
  NumForm<TKelFractEdit> f;
  TRecordingMessageHandler boxes;
  f.Enter();
  f.Type("1/0");
  EXPECT_TRUE(boxes.Texts().isEmpty());
  f.Leave();
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Denominator cannot be 0")});
  EXPECT_EQ(f.E.text(), QStringLiteral("1/0"));
}

// 3/2 is above the upper bound of 1. The message formats the bound with DecimalPlaces, so 2 gives
// 1.00, and the editor takes the focus back.
TEST(TKelFractEdit, leaving_out_of_bounds_names_the_bound_with_DecimalPlaces) {
  NumForm<TKelFractEdit> f;
  TRecordingMessageHandler boxes;
  f.E.SetBoundUpper(1);
  f.E.SetDecimalPlaces(2);
  f.E.SetBoundsEnabled(true);
  f.Enter();
  f.Type("3/2");
  f.Leave();
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral(
                               "Your entered Value is above the acceptable limit of 1.00")});
  EXPECT_TRUE(f.EditorRegainsFocus());
}

// BlankWhenZero shows an empty text for zero. Null shows NullStr while AsExpr still reads 0, and
// setting a value clears the null state.
TEST(TKelFractEdit, blank_when_zero_and_null) {
  NumForm<TKelFractEdit> f;
  f.E.SetBlankWhenZero(true);
  EXPECT_EQ(f.E.text(), QString());
  f.E.SetNullStr(QStringLiteral("<none>"));
  f.E.SetNull(true);
  EXPECT_EQ(f.E.text(), QStringLiteral("<none>"));
  EXPECT_EQ(f.E.AsExpr(), QStringLiteral("0"));
  f.E.SetAsExpr(QStringLiteral("1/2"));
  EXPECT_FALSE(f.E.Null());
  EXPECT_EQ(f.E.text(), QStringLiteral("1/2"));
}

} // namespace
} // namespace kel
