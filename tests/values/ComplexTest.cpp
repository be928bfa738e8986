/*
 * Checks the complex-number helpers: the angle from 0 up to 2π, magnitude and polar conversion,
 * the four arithmetic operations, conjugate and equality, the errors for a zero divisor and a huge
 * angle, and the text forms. The text test sets the global format settings and the sign and
 * blank-zero switches through guards, so other tests see them unchanged.
 */
#include "common/KelQalGlobals.h"
#include "platform/KelExceptions.h"
#include "platform/KelFormatSettings.h"
#include "tests/support/KelTestSupport.h"
#include "values/KelQalComplex.h"

#include <numbers>

using namespace kel;

namespace {

// Pi in Extended precision, so the table's fractions of it are computed at the same precision as
// the results before both are cast to double.
constexpr Extended Pi = std::numbers::pi_v<Extended>;

TEST(TKelComplex, angle_runs_from_zero_to_two_pi) {
  struct {
    Extended re, im, angle;
  } const cases[] = {
      {0, 0, 0},
      {1, 0, 0},
      {-1, 0, Pi},
      {0, 2, Pi / 2},
      {0, -2, 3 * Pi / 2},
      {1, 1, Pi / 4},
      {-1, 1, 3 * Pi / 4},
      {-1, -1, 5 * Pi / 4},
      {1, -1, 7 * Pi / 4},
      // Below the zero limit the imaginary part counts as zero for the arc tangent.
      {-1, -1e-330L, 2 * Pi},
  };
  // Streaming re and im names the failing case in the message.
  for (const auto &c : cases)
    EXPECT_NEAR(double(ComplexAngle({c.re, c.im})), double(c.angle), 1e-15)
        << double(c.re) << " " << double(c.im);
}

TEST(TKelComplex, magnitude_polar_and_arithmetic) {
  EXPECT_EQ(ComplexMagnitude({3, 4}), 5);
  // A radius of -2 at angle 0 must give Real 2, so the sign of the radius does not reach the
  // result.
  const TKelComplex p = PolarToComplex(-2, 0);
  EXPECT_EQ(p.Real, 2);
  EXPECT_EQ(p.Imaginary, 0);
  const TKelComplex q = PolarToComplex(2, Pi / 2);
  // A loose tolerance is needed because cos(π/2) is not exactly zero in floating point.
  EXPECT_NEAR(double(q.Real), 0, 1e-18);
  EXPECT_NEAR(double(q.Imaginary), 2, 1e-18);
  EXPECT_TRUE(ComplexEqual(ComplexAdd({1, 2}, {3, -5}), {4, -3}));
  EXPECT_TRUE(ComplexEqual(ComplexSubtract({1, 2}, {3, -5}), {-2, 7}));
  // (1+2i)(3+4i) = 3 + 4i + 6i + 8i² = -5 + 10i; the next line divides it back.
  EXPECT_TRUE(ComplexEqual(ComplexMultiply({1, 2}, {3, 4}), {-5, 10}));
  EXPECT_TRUE(ComplexEqual(ComplexDivide({-5, 10}, {3, 4}), {1, 2}));
  EXPECT_TRUE(ComplexEqual(ComplexConjugate({1, 2}), {1, -2}));
  // A difference of 1e-10 in the imaginary part already counts as unequal.
  EXPECT_FALSE(ComplexEqual({1, 2}, {1, 2.0000000001L}));
}

TEST(TKelComplex, refuses_zero_divisors_and_huge_angles) {
  // A true zero and a tiny real part must both raise, with the same message.
  for (TKelComplex divisor : {TKelComplex{0, 0}, TKelComplex{1e-3000L, 0}}) {
    try {
      ComplexDivide({1, 0}, divisor);
      ADD_FAILURE() << "division by zero must raise";
    } catch (const EMathError &e) {
      EXPECT_EQ(e.Message(), u"Complex Division by Zero");
    }
  }
  EXPECT_THROW(PolarToComplex(1, 1e19L), EMathError);
}

TEST(TKelComplex, text_forms_format_each_number) {
  TFormatSettingsGuard restore;
  FormatSettings() = kel::test::EnglishDMY();
  TValueGuard<bool> pos(GlobalShowPosSign, false), blank(GlobalBlankWhenZero, false);
  // A negative imaginary part is written as " - i" followed by its magnitude, with two decimals
  // here.
  EXPECT_EQ(ComplexToXYText({3, -4}, 2), u"3.00 - i4.00");
  EXPECT_EQ(ComplexToXYText({1.5L, 0}, 1), u"1.5 + i0.0");
  EXPECT_EQ(ComplexToPairText({1.5L, -2}, 1), u"(1.5, -2.0)");
  // Magnitude 2 and angle π/2, about 1.571, at three decimals.
  EXPECT_EQ(ComplexToPolarPairText({0, 2}, 3), u"(2.000, 1.571)");
  {
    TValueGuard<bool> on(GlobalShowPosSign, true);
    // With the positive-sign switch on, both parts get a plus: "+1 + i+2".
    EXPECT_EQ(ComplexToXYText({1, 2}, 0), u"+1 + i+2");
  }
  TValueGuard<bool> on(GlobalBlankWhenZero, true);
  // Blank-when-zero leaves the zero real part empty inside the pair.
  EXPECT_EQ(ComplexToPairText({0, 2}, 0), u"(, 2)");
  FormatSettings() = kel::test::EnglishDMYCommaDecimal();
  // Under comma-decimal settings, each number uses the comma.
  EXPECT_EQ(ComplexToPairText({1.25L, 2}, 2), u"(1,25, 2,00)");
}

} // namespace
