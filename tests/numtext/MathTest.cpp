/*
 * Tests the helpers in KelQalMath. These cover a zero limit for float comparisons, a relative
 * tolerance, a quadrant-aware arctangent, and guarded sine, cosine and log2. They also cover
 * integer power, GCD and LCM, an overflow-free hypotenuse, and raw memory swapping and zeroing.
 * Every guarded helper signals misuse with EMathError and a fixed message, which ExpectMathError
 * checks exactly.
 */
#include "numtext/KelQalMath.h"
#include "platform/KelExceptions.h"

#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace kel;

namespace {

constexpr Extended Pi = std::numbers::pi_v<Extended>;

// Returning from f without a throw records a failure. An exception of another type passes through
// to the test.
template <typename F> void ExpectMathError(F &&f, const char16_t *message) {
  try {
    f();
    ADD_FAILURE() << "expected EMathError";
  } catch (const EMathError &e) {
    EXPECT_EQ(e.Message(), QString::fromUtf16(message));
  }
}

TEST(FloatZeroTests, use_the_zero_limit) {
  EXPECT_TRUE(FloatIsZero(0));
  // The zero limit lies between 4.9e-324 and 5.0e-324. Magnitudes at or below it count as zero for
  // FloatIsZero, FloatIsPositive, FloatIsNegative and FloatSign, so 1e-330 has sign 0.
  EXPECT_TRUE(FloatIsZero(-4e-324L));
  EXPECT_FALSE(FloatIsZero(1e-320L));
  EXPECT_TRUE(FloatIsNotZero(-1e-320L));
  EXPECT_TRUE(FloatIsPositive(5.0e-324L));
  EXPECT_FALSE(FloatIsPositive(4.9e-324L));
  EXPECT_TRUE(FloatIsNegative(-5.0e-324L));
  EXPECT_EQ(FloatSign(-2), -1);
  EXPECT_EQ(FloatSign(1e-330L), 0);
  EXPECT_EQ(FloatSign(3), 1);
  EXPECT_EQ(IntSign(-7), -1);
  EXPECT_EQ(Int64Sign(0), 0);
  // INT64_MIN has no positive counterpart but still gives -1.
  EXPECT_EQ(Int64Sign(INT64_MIN), -1);
}

TEST(FloatsDiffer, tolerates_1e15_relative_or_absolute_at_zero) {
  EXPECT_FALSE(FloatsDiffer(1, 1 + 1e-16L));
  EXPECT_TRUE(FloatsDiffer(1, 1 + 1e-14L));
  EXPECT_FALSE(FloatsDiffer(0, 1e-16L));
  EXPECT_TRUE(FloatsDiffer(0, 1e-14L));
  // The difference of 1e4 is 1e-16 of the values, inside the relative tolerance.
  EXPECT_FALSE(FloatsDiffer(1e20L, 1e20L + 1e4L));
  // 2e-15 is 1e-15 times the smaller magnitude. When one value is zero, the tests instead expect
  // an absolute 1e-15.
  EXPECT_EQ(FloatTolerance(-2, 4), 2e-15L);
}

TEST(ArcTanXY, covers_the_axes_and_quadrants) {
  EXPECT_EQ(ArcTanXY(0, 0), 0);
  // The first argument is x, so the point (-1, 0) gives pi. The origin gives 0 rather than
  // raising.
  EXPECT_EQ(ArcTanXY(-1, 0), Pi);
  EXPECT_EQ(ArcTanXY(1, 0), 0);
  EXPECT_EQ(ArcTanXY(0, -2), -Pi / 2);
  EXPECT_EQ(ArcTanXY(0, 2), Pi / 2);
  EXPECT_NEAR(double(ArcTanXY(-1, -1)), double(-3 * Pi / 4), 1e-15);
}

TEST(SafeSinCos, refuses_angles_of_two_to_the_63_and_beyond) {
  Extended s = 5, c = 5;
  SafeSinCos(Pi / 2, s, c);
  EXPECT_NEAR(double(s), 1, 1e-18);
  EXPECT_NEAR(double(c), 0, 1e-18);
  s = c = 5;
  // -2 to the 63rd is refused, and s and c keep their old values.
  ExpectMathError([&] { SafeSinCos(-9223372036854775808.0L, s, c); }, u"Angle Magnitude Too Large");
  EXPECT_EQ(s, 5);
  EXPECT_EQ(c, 5);
  EXPECT_NO_THROW(SafeSinCos(9223372036854775807.0L, s, c));
}

TEST(SafeLog2, is_accurate_near_one_and_refuses_non_positive) {
  EXPECT_EQ(SafeLog2(8), 3);
  // The subtraction yields a d that 1 + d represents exactly. The ratio SafeLog2(1 + d) / d then
  // tests accuracy near 1, where it must approach 1/ln 2.
  const Extended d = (1 + 1e-12L) - 1; // exactly the distance from 1
  EXPECT_NEAR(double(SafeLog2(1 + d) / d), 1 / std::numbers::ln2, 1e-9);
  EXPECT_NEAR(double(SafeLog2(0.95L)), -0.07400058144377693, 1e-15);
  ExpectMathError([] { SafeLog2(0); }, u"Value must be > 0");
  ExpectMathError([] { SafeLog2(-1); }, u"Value must be > 0");
}

TEST(Int64Power, raises_above_62_and_otherwise_multiplies) {
  EXPECT_EQ(Int64Power(2, 62), int64_t(1) << 62);
  EXPECT_EQ(Int64Power(10, 4), 10000);
  EXPECT_EQ(Int64Power(-3, 3), -27);
  EXPECT_EQ(Int64Power(-1, 62), 1);
  EXPECT_EQ(Int64Power(0, 5), 0);
  EXPECT_EQ(Int64Power(7, 0), 1);
  // Beyond 64 bits the product wraps instead of failing.
  EXPECT_EQ(Int64Power(4, 32), 0);
  EXPECT_EQ(Int64Power(3, 40), -6289078614652622815LL);
  // Any exponent of 63 or above is refused, even for base -1, whose power cannot overflow.
  ExpectMathError([] { Int64Power(2, 63); }, u"Power would cause Int64 overflow");
  ExpectMathError([] { Int64Power(-1, 63); }, u"Power would cause Int64 overflow");
}

TEST(Divisors, gcd_and_signed_lcm) {
  EXPECT_EQ(GreatestCommonDivisor(0, 7), 7u);
  EXPECT_EQ(GreatestCommonDivisor(12, 0), 12u);
  EXPECT_EQ(GreatestCommonDivisor(0, 0), 0u);
  EXPECT_EQ(GreatestCommonDivisor(12, 18), 6u);
  // The LCM is negative exactly when the signs differ. The INT32 limits test that the product is
  // formed in 64 bits.
  EXPECT_EQ(LeastCommonMultiple(-4, 6), -12);
  EXPECT_EQ(LeastCommonMultiple(-4, -6), 12);
  EXPECT_EQ(LeastCommonMultiple(INT32_MIN, INT32_MAX), int64_t(INT32_MIN) * INT32_MAX);
  ExpectMathError([] { LeastCommonMultiple(0, 3); }, u"Not Defined for that Value");
}

TEST(Hypotenuse, does_not_overflow_the_squares) {
  EXPECT_EQ(Hypotenuse(3, -4), 5);
  EXPECT_EQ(Hypotenuse(0, -2), 2);
  EXPECT_EQ(Hypotenuse(0, 0), 0);
  // The squares, near 1e8001, would exceed Extended's largest value, yet the result must still be
  // 5e4000.
  EXPECT_NEAR(double(Hypotenuse(3e4000L, 4e4000L) / 1e4000L), 5, 1e-15);
}

TEST(MemoryBlocks, swap_and_zero) {
  char a[7] = "abcdef", b[7] = "uvwxyz";
  // Only the first five bytes are exchanged, so the sixth bytes and the terminators stay put.
  SwapBlocks(a, b, 5);
  EXPECT_STREQ(a, "uvwxyf");
  EXPECT_STREQ(b, "abcdez");
  ZeroBlock(a, 3);
  EXPECT_EQ(a[2], 0);
  EXPECT_EQ(a[3], 'x');
  EXPECT_EQ(MinFloat(2, 1), 1);
  EXPECT_EQ(MinByte(3, 9), 3);
}

} // namespace
