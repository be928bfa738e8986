/*
 * Checks the fraction and mixed-fraction helpers: zero-denominator errors, reduction, arithmetic
 * that wraps in 32 bits, how mixed fractions keep their sign apart, the improper form, conversion
 * from floats with half-to-even rounding, and writing and reading text. A mixed fraction stores an
 * unsigned whole part and a separate Negative flag. The PrintTo overloads let the test framework
 * print failing values as n/d, or as sign, whole part and fraction. Text tests pin the global sign
 * and blank-zero switches with guards.
 */
#include "common/KelQalGlobals.h"
#include "platform/KelExceptions.h"
#include "platform/KelFormatSettings.h"
#include "tests/support/KelTestSupport.h"
#include "values/KelQalFractions.h"

#include <limits>
#include <ostream>

namespace kel {
// Placed in namespace kel beside the types, so argument-dependent lookup lets the test framework
// find these printers.
void PrintTo(const TKelFraction &f, std::ostream *os) {
  *os << f.Numerator << '/' << f.Denominator;
}
void PrintTo(const TKelMixedFraction &f, std::ostream *os) {
  *os << (f.Negative ? "-" : "") << f.WholePart << ' ' << f.Numerator << '/' << f.Denominator;
}
} // namespace kel

using namespace kel;

namespace {

// MakeMixedFraction turns a negative whole part into the Negative flag; the extra flag supplies a
// sign when the whole part is 0. For example, Mixed(0, 1, 2, true) is -1/2.
TKelMixedFraction Mixed(int32_t w, uint32_t n, uint32_t d, bool negative = false) {
  TKelMixedFraction f = MakeMixedFraction(w, n, d);
  f.Negative = f.Negative || negative;
  return f;
}

// Fails the test when f does not raise; any exception other than EMathError propagates and fails
// the test too.
void ExpectZeroDenominator(auto &&f) {
  try {
    f();
    ADD_FAILURE() << "expected a zero denominator to raise";
  } catch (const EMathError &e) {
    EXPECT_EQ(e.Message(), u"Denominator cannot be 0");
  }
}

TEST(Fractions, constructors_refuse_a_zero_denominator) {
  ExpectZeroDenominator([] { MakeFraction(1, 0); });
  ExpectZeroDenominator([] { MakeMixedFraction(1, 1, 0); });
  ExpectZeroDenominator([] { MixedFromFraction(1, 0); });
  // A whole part of -2 is stored as 2 with Negative set.
  EXPECT_EQ(MakeMixedFraction(-2, 3, 4), (TKelMixedFraction{2, 3, 4, true}));
  // The magnitude of the smallest int32 fits only because WholePart is unsigned.
  EXPECT_EQ(MakeMixedFraction(std::numeric_limits<int32_t>::min(), 0, 1).WholePart, 2147483648u);
  // The fraction is kept as 6/4, unreduced, with the sign moved to the flag.
  EXPECT_EQ(MixedFromFraction(-6, 4), (TKelMixedFraction{0, 6, 4, true}));
}

TEST(Fractions, reduce_to_lowest_terms) {
  EXPECT_EQ(ReduceFraction({6, 8}), (TKelFraction{3, 4}));
  EXPECT_EQ(ReduceFraction({-6, 8}), (TKelFraction{-3, 4}));
  EXPECT_EQ(ReduceFraction({0, 5}), (TKelFraction{0, 1}));
  // A zero denominator is returned unchanged rather than raising.
  EXPECT_EQ(ReduceFraction({7, 0}), (TKelFraction{7, 0}));
  // The gcd with 4 is 4: -2147483648 / 4 = -536870912.
  EXPECT_EQ(ReduceFraction({std::numeric_limits<int32_t>::min(), 4}),
            (TKelFraction{-536870912, 1}));
  // Reducing also moves whole units out of the fraction: 10/4 becomes 2 1/2.
  EXPECT_EQ(ReduceMixedFraction({0, 10, 4, false}), (TKelMixedFraction{2, 1, 2, false}));
  EXPECT_EQ(ReduceMixedFraction({3, 0, 9, true}), (TKelMixedFraction{3, 0, 1, true}));
  // 1 8/4 becomes 3 0/1; a zero fraction gets denominator 1.
  EXPECT_EQ(ReduceMixedFraction({1, 8, 4, false}), (TKelMixedFraction{3, 0, 1, false}));
}

TEST(Fractions, simple_arithmetic) {
  // 1/2 + 1/3 = 3/6 + 2/6 = 5/6.
  EXPECT_EQ(AddFractions({1, 2}, {1, 3}), (TKelFraction{5, 6}));
  EXPECT_EQ(AddFractions({1, 4}, {1, 4}), (TKelFraction{1, 2}));
  EXPECT_EQ(SubtractFractions({1, 2}, {3, 4}), (TKelFraction{-1, 4}));
  EXPECT_EQ(MultiplyFractions({-2, 3}, {3, 4}), (TKelFraction{-1, 2}));
  EXPECT_EQ(DivideFractions({1, 2}, {-3, 4}), (TKelFraction{-2, 3}));
  EXPECT_EQ(InvertFraction({-3, 4}), (TKelFraction{-4, 3}));
  // Dividing by 0/1 raises the zero-denominator error.
  ExpectZeroDenominator([] { DivideFractions({1, 2}, {0, 1}); });
  try {
    // A zero denominator in an addend raises a different message from the constructors.
    AddFractions({1, 0}, {1, 2});
    ADD_FAILURE() << "a record with a zero denominator has no common multiple";
  } catch (const EMathError &e) {
    EXPECT_EQ(e.Message(), u"Not Defined for that Value");
  }
}

TEST(Fractions, overflow_wraps_in_32_bits) {
  // 65536 × 65536 is 2^32: numerator and denominator both wrap to 0.
  EXPECT_EQ(MultiplyFractions({65536, 3}, {65536, 5}), (TKelFraction{0, 1}));
  // INT32_MAX + 1 wraps to INT32_MIN.
  EXPECT_EQ(AddFractions({2147483647, 1}, {1, 1}),
            (TKelFraction{std::numeric_limits<int32_t>::min(), 1}));
  // Negating INT32_MIN gives INT32_MIN again.
  EXPECT_EQ(NegateFraction({std::numeric_limits<int32_t>::min(), 1}).Numerator,
            std::numeric_limits<int32_t>::min());
}

TEST(MixedFractions, arithmetic_keeps_the_sign_apart) {
  // -1/2 + 1 = 1/2, with the sign cleared.
  EXPECT_EQ(AddMixedFractions(Mixed(0, 1, 2, true), Mixed(1, 0, 1)), Mixed(0, 1, 2));
  EXPECT_EQ(SubtractMixedFractions(Mixed(0, 1, 3), Mixed(0, 1, 2)), Mixed(0, 1, 6, true));
  EXPECT_EQ(AddMixedFractions(Mixed(1, 1, 2), Mixed(1, 1, 2)), Mixed(3, 0, 1));
  // -(1 1/2) + 1 1/2 is zero, and a zero result carries no Negative flag.
  EXPECT_EQ(AddMixedFractions(Mixed(1, 1, 2, true), Mixed(1, 1, 2)), Mixed(0, 0, 1));
  // -3/2 × 8/3 = -4.
  EXPECT_EQ(MultiplyMixedFractions(Mixed(-1, 1, 2), Mixed(2, 2, 3)), Mixed(-4, 0, 1));
  EXPECT_EQ(DivideMixedFractions(Mixed(1, 1, 2), Mixed(0, 3, 4)), Mixed(2, 0, 1));
  // 1 / (-5/2) = -2/5, with the sign kept in the flag.
  EXPECT_EQ(InvertMixedFraction(Mixed(-2, 1, 2)), Mixed(0, 2, 5, true));
  // Inverting a zero raises even when its sign is set.
  ExpectZeroDenominator([] { InvertMixedFraction(Mixed(0, 0, 7, true)); });
  ExpectZeroDenominator([] { DivideMixedFractions(Mixed(1, 0, 1), Mixed(0, 0, 1)); });
  // Records built by hand with a zero denominator raise rather than divide by it.
  ExpectZeroDenominator([] { AddMixedFractions({1, 0, 0, false}, {1, 0, 0, false}); });
}

TEST(MixedFractions, improper_form_and_comparisons) {
  int64_t n;
  uint32_t d;
  // -2 3/4 is -11/4; the numerator is signed 64-bit.
  MixedToImproper(Mixed(-2, 3, 4), n, d);
  EXPECT_EQ(n, -11);
  EXPECT_EQ(d, 4u);
  // The largest whole part and numerator fit in the 64-bit numerator without wrapping.
  MixedToImproper({4294967295u, 4294967294u, 4294967295u, false}, n, d);
  EXPECT_EQ(uint64_t(n), 4294967295ull * 4294967295ull + 4294967294ull);
  // A negative zero still counts as zero.
  EXPECT_TRUE(MixedFractionIsZero({0, 0, 5, true}));
  // With the flag false, 1/2 and 2/4 compare as equal; with it true they differ. A different sign
  // differs either way.
  EXPECT_FALSE(MixedFractionsDiffer(Mixed(0, 1, 2), Mixed(0, 2, 4), false));
  EXPECT_TRUE(MixedFractionsDiffer(Mixed(0, 1, 2), Mixed(0, 2, 4), true));
  EXPECT_TRUE(MixedFractionsDiffer(Mixed(0, 1, 2), Mixed(0, 1, 2, true), false));
  // -2 1/4 is -2.25.
  EXPECT_EQ(MixedFractionToFloat(Mixed(-2, 1, 4)), -2.25L);
}

TEST(FloatToFraction, rounds_half_to_even_then_reduces) {
  // The second argument is a count of decimal places: 0.75 at 4 places is 7500/10000, which
  // reduces to 3/4.
  EXPECT_EQ(FloatToFraction(0.75L, 4), (TKelFraction{3, 4}));
  EXPECT_EQ(FloatToFraction(-0.125L, 2), (TKelFraction{-3, 25})); // -12.5 → -12
  EXPECT_EQ(FloatToFraction(0.135L, 2), (TKelFraction{7, 50}));   // 13.5 → 14
  EXPECT_EQ(FloatToFraction(1.0L / 3, 20), (TKelFraction{333333333, 1000000000}));
  EXPECT_EQ(FloatToMixedFraction(-2.5L, 2), Mixed(-2, 1, 2));
  // 0.99999 at two places rounds to 1.00, giving whole part 1.
  EXPECT_EQ(FloatToMixedFraction(0.99999L, 2), Mixed(1, 0, 1));
  EXPECT_EQ(FloatToMixedFraction(3, 0), Mixed(3, 0, 1));
  // 2^32 does not fit the 32-bit whole part and wraps to 0.
  EXPECT_EQ(FloatToMixedFraction(4294967296.5L, 1).WholePart, 0u); // wraps
  try {
    // NaN raises "Invalid Value".
    FloatToFraction(std::numeric_limits<Extended>::quiet_NaN(), 2);
    ADD_FAILURE() << "NaN has no fraction";
  } catch (const EMathError &e) {
    EXPECT_EQ(e.Message(), u"Invalid Value");
  }
}

TEST(FractionText, writes_the_short_forms) {
  TValueGuard<bool> pos(GlobalShowPosSign, false), blank(GlobalBlankWhenZero, false);
  EXPECT_EQ(FractionToText({3, 4}), u"3/4");
  EXPECT_EQ(FractionToText({-3, 4}), u"-3/4");
  // Denominator 1 is written as the numerator alone, and zero as "0".
  EXPECT_EQ(FractionToText({7, 1}), u"7");
  EXPECT_EQ(FractionToText({0, 9}), u"0");
  EXPECT_EQ(MixedFractionToText(Mixed(0, 3, 4)), u"3/4");
  EXPECT_EQ(MixedFractionToText(Mixed(2, 3, 4)), u"2 3/4");
  EXPECT_EQ(MixedFractionToText(Mixed(2, 0, 1)), u"2");
  EXPECT_EQ(MixedFractionToText(Mixed(-2, 3, 4)), u"-2 3/4");
  // A negative zero is written without a sign.
  EXPECT_EQ(MixedFractionToText({0, 0, 1, true}), u"0");
  {
    TValueGuard<bool> on(GlobalShowPosSign, true);
    // The positive-sign switch adds a leading plus to non-zero values.
    EXPECT_EQ(FractionToText({3, 4}), u"+3/4");
    EXPECT_EQ(MixedFractionToText(Mixed(2, 3, 4)), u"+2 3/4");
  }
  TValueGuard<bool> on(GlobalBlankWhenZero, true);
  // Blank-when-zero writes zero as an empty string, even when its sign is set.
  EXPECT_EQ(FractionToText({0, 1}), u"");
  EXPECT_EQ(MixedFractionToText({0, 0, 1, true}), u"");
}

// The parser keeps numbers as typed. "5 2" reads as 5 2/1, a missing denominator becomes 1, empty
// text is 0/1, and "-0 1/2" keeps its sign on a zero whole part.
TEST(FractionText, reads_every_typed_form_without_reducing) {
  struct {
    const char16_t *text;
    TKelMixedFraction expected;
  } const cases[] = {
      {u"2 3/4", {2, 3, 4, false}},    {u"7/4", {0, 7, 4, false}},   {u"5", {5, 0, 1, false}},
      {u"5 2", {5, 2, 1, false}},      {u"-1 1/2", {1, 1, 2, true}}, {u"-3/4", {0, 3, 4, true}},
      {u"  1  2/ ", {1, 2, 1, false}}, {u"3/", {0, 3, 1, false}},    {u"", {0, 0, 1, false}},
      {u"-0 1/2", {0, 1, 2, true}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(TextToMixedFraction(c.text), c.expected) << QString::fromUtf16(c.text).toStdString();
  ExpectZeroDenominator([] { TextToMixedFraction(u"1/0"); });
  ExpectZeroDenominator([] { TextToMixedFraction(u"2 1/0"); });

  EXPECT_EQ(TextToFraction(u" -6/8 "), (TKelFraction{-6, 8}));
  EXPECT_EQ(TextToFraction(u"12"), (TKelFraction{12, 1}));
  EXPECT_EQ(TextToFraction(u""), (TKelFraction{0, 1}));
  // TextToFraction raises on "3/", where TextToMixedFraction reads 3/1.
  ExpectZeroDenominator([] { TextToFraction(u"3/"); });
}

TEST(FractionText, text_reads_back_to_the_same_value) {
  TValueGuard<bool> pos(GlobalShowPosSign, false), blank(GlobalBlankWhenZero, false);
  // With both switches off, writing and reading back gives the same record.
  for (const TKelMixedFraction &f :
       {Mixed(0, 3, 4), Mixed(-12, 5, 7), Mixed(7, 0, 1), Mixed(0, 0, 1)})
    EXPECT_EQ(TextToMixedFraction(MixedFractionToText(f)), f);
}

} // namespace
