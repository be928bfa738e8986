/*
 * Tests the float-to-text writers: fixed, trimmed, grouped and scientific. The cases show rounding
 * from an 18-significant-digit decimal form, half away from zero, so binary values just below a
 * tie, such as 2.675, still round up. TSwitchGuard sets GlobalShowPosSign and GlobalBlankWhenZero
 * for its scope and restores them on destruction, so nested guards unwind in reverse order.
 * Expected texts are written in English and translated by Local for both separator settings.
 */
#include "numtext/KelQalConvert.h"
#include "tests/numtext/NumTextTestSupport.h"

#include <cmath>
#include <limits>

using namespace kel;
using kel::test::Local;
using kel::test::TSwitches;
using kel::test::TSwitchGuard;

namespace {

// Fields are in TSwitches order: ShowPosSign first, then BlankWhenZero.
constexpr TSwitches PosSign{true, false};
constexpr TSwitches Blank{false, true};

class FloatText : public kel::test::BothSeparators {};
KEL_BOTH_SEPARATORS(FloatText);

struct FixedCase {
  const char *name;
  Extended value;
  uint8_t decimals;
  const char16_t *expected;
};

TEST_P(FloatText, fixed_rounds_the_18_digit_form_half_away_from_zero) {
  TSwitchGuard guard;
  // More than 18 integer digits, whether given or produced by rounding as with
  // 999999999999999999.9, switch to scientific text with 18 significant digits. Requested decimals
  // above 18 are capped at 18. Negative zero and negatives that round to zero print with no sign.
  const FixedCase cases[] = {
      {"two_decimals", 1234567.891L, 2, u"1234567.89"},
      {"tie_below_in_binary", 2.675L, 2, u"2.68"},
      {"another_tie", 1.005L, 2, u"1.01"},
      {"negative_tie", -2.675L, 2, u"-2.68"},
      {"exact_binary_half", 0.125L, 2, u"0.13"},
      {"no_decimals", 2.5L, 0, u"3"},
      {"negative_no_decimals", -0.5L, 0, u"-1"},
      {"pads_zeros", 12.5L, 6, u"12.500000"},
      {"carry_into_new_digit", 999.995L, 2, u"1000.00"},
      {"zero", 0.0L, 3, u"0.000"},
      {"negative_zero", -0.0L, 1, u"0.0"},
      {"negative_rounding_to_zero", -0.001L, 2, u"0.00"},
      {"tiny", 1e-30L, 2, u"0.00"},
      {"tiny_many_decimals", 1.5e-15L, 15, u"0.000000000000002"},
      {"tiny_rounds_up", 9.9999999e-10L, 9, u"0.000000001"},
      {"decimals_capped_at_18", 0.1L, 25, u"0.100000000000000000"},
      {"eighteen_digits", 123456789012345678.0L, 1, u"123456789012345678.0"},
      {"nineteen_integer_digits", 1234567890123456789.0L, 2, u"1.23456789012345679E+18"},
      {"huge", 1e300L, 2, u"1E+300"},
      {"rounds_into_nineteen_digits", 999999999999999999.9L, 0, u"1E+18"},
      {"infinity", -std::numeric_limits<Extended>::infinity(), 2, u"-INF"},
      {"nan", std::numeric_limits<Extended>::quiet_NaN(), 2, u"NAN"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(FloatToFixedText(c.value, c.decimals), Local(QString::fromUtf16(c.expected)))
        << c.name;
}

TEST_P(FloatText, fixed_honours_the_switches) {
  {
    TSwitchGuard guard(PosSign);
    EXPECT_EQ(FloatToFixedText(1.5L, 1), Local(QStringLiteral("+1.5")));
    // A positive value that rounds to zero still gets "+", but exact zero on the next lines does
    // not.
    EXPECT_EQ(FloatToFixedText(0.001L, 1), Local(QStringLiteral("+0.0")));
    EXPECT_EQ(FloatToFixedText(-1.5L, 1), Local(QStringLiteral("-1.5")));
    EXPECT_EQ(FloatToFixedText(0, 1), Local(QStringLiteral("0.0")));
  }
  // The Blank guard also turns ShowPosSign off, because its TSwitches leaves that field false.
  TSwitchGuard guard(Blank);
  EXPECT_EQ(FloatToFixedText(0, 2), u"");
  // The blank check looks at the value, not the rounded text. 1e-325 counts as zero, but 1e-320
  // prints "0.00".
  EXPECT_EQ(FloatToFixedText(1e-325L, 2), u"");
  EXPECT_EQ(FloatToFixedText(1e-320L, 2), Local(QStringLiteral("0.00")));
}

TEST_P(FloatText, trimmed_drops_trailing_zeros_but_not_integer_zeros) {
  TSwitchGuard guard;
  EXPECT_EQ(FloatToTrimmedText(12.5L, 3), Local(QStringLiteral("12.5")));
  EXPECT_EQ(FloatToTrimmedText(12.0L, 3), u"12");
  EXPECT_EQ(FloatToTrimmedText(100, 2), u"100");
  EXPECT_EQ(FloatToTrimmedText(100, 0), u"100");
  // Trimming removes the decimal separator along with the zeros, so 0.0001 at 2 decimals gives
  // "0".
  EXPECT_EQ(FloatToTrimmedText(0.0001L, 2), u"0");
  // The zeros of an exponent are not trailing decimals.
  EXPECT_EQ(FloatToTrimmedText(1e20L, 2), u"1E+20");
}

TEST_P(FloatText, grouped_groups_the_integer_part_only) {
  TSwitchGuard guard;
  EXPECT_EQ(FloatToGroupedText(1234567.891L, 2, false), Local(QStringLiteral("1,234,567.89")));
  // Lakh grouping puts a separator after the last three digits and then after every two.
  EXPECT_EQ(FloatToGroupedText(1234567.891L, 2, true), Local(QStringLiteral("12,34,567.89")));
  EXPECT_EQ(FloatToGroupedText(-1234.5L, 0, false), Local(QStringLiteral("-1,235")));
  // The rounding carry happens before grouping, so 999.999 gains a fourth integer digit and a
  // separator.
  EXPECT_EQ(FloatToGroupedText(999.999L, 2, false), Local(QStringLiteral("1,000.00")));
  // Unlike the plain fixed text, the grouped one keeps the sign of a value that
  // rounds to zero.
  EXPECT_EQ(FloatToGroupedText(-0.001L, 2, false), Local(QStringLiteral("-0.00")));
  EXPECT_EQ(FloatToGroupedTrimmedText(1234567.5L, 3, false), Local(QStringLiteral("1,234,567.5")));
  EXPECT_EQ(FloatToGroupedTrimmedText(1234567.0L, 3, true), Local(QStringLiteral("12,34,567")));
  // ShowPosSign applies to grouped text as well.
  TSwitchGuard pos(PosSign);
  EXPECT_EQ(FloatToGroupedText(1234.5L, 1, false), Local(QStringLiteral("+1,234.5")));
}

TEST_P(FloatText, scientific_writes_one_digit_and_a_bare_exponent) {
  TSwitchGuard guard(PosSign); // not applied to scientific text
  struct {
    Extended value;
    uint8_t decimals;
    const char16_t *text, *trimmed;
  } const cases[] = {
      {1234.5L, 2, u"1.23E+3", u"1.23E+3"},
      {1200, 4, u"1.2000E+3", u"1.2E+3"},
      {0.00001L, 4, u"1.0000E-5", u"1E-5"},
      {-9.995L, 2, u"-1.00E+1", u"-1E+1"},
      {0, 2, u"0.00E+0", u"0E+0"},
      {0, 0, u"0E+0", u"0E+0"},
      {2.675L, 2, u"2.68E+0", u"2.68E+0"},
      {1e-4000L, 1, u"1.0E-4000", u"1E-4000"},
      {1.0L / 3, 30, u"3.33333333333333333E-1", u"3.33333333333333333E-1"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(FloatToSciText(c.value, c.decimals), Local(QString::fromUtf16(c.text)));
    EXPECT_EQ(FloatToTrimmedSciText(c.value, c.decimals), Local(QString::fromUtf16(c.trimmed)));
  }
  TSwitchGuard blank(Blank);
  // BlankWhenZero does apply to scientific text.
  EXPECT_EQ(FloatToSciText(0, 2), u"");
}

} // namespace
