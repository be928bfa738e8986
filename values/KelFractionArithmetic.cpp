// Fraction construction, normalising and arithmetic. Every overflow wraps through
// unsigned arithmetic, so results stay as described and never meet undefined
// behaviour; a division that would meet a zero denominator raises instead.

#include "numtext/KelQalMath.h"
#include "platform/KelTr.h"
#include "platform/KelExceptions.h"
#include "values/KelQalFractions.h"

#include <cmath>

namespace kel {

namespace {

// Every constructor and each zero-denominator path below raises through this.
[[noreturn]] void RaiseZeroDenominator() {
  throw EMathError(TKelTr::tr("Denominator cannot be 0"));
}

// Negates through unsigned arithmetic so the lowest value works: -2147483648 gives 2147483648u,
// which a signed negation could not hold.
uint32_t Magnitude32(int32_t v) { return v < 0 ? 0u - uint32_t(v) : uint32_t(v); }
uint64_t Magnitude64(int64_t v) { return v < 0 ? 0u - uint64_t(v) : uint64_t(v); }

// Wrapping 32-bit and 64-bit signed arithmetic.
int32_t Wrap32(uint32_t v) { return int32_t(v); }
// Converting unsigned to signed is modular in C++20, so 2^63 becomes INT64_MIN.
int64_t Wrap64(uint64_t v) { return int64_t(v); }
// Adding in uint64_t wraps without undefined behaviour; Mul64 below does the same for products.
int64_t Add64(int64_t a, int64_t b) { return Wrap64(uint64_t(a) + uint64_t(b)); }
int64_t Mul64(int64_t a, int64_t b) { return Wrap64(uint64_t(a) * uint64_t(b)); }

// The least common multiple of two denominators; it fits 64 bits. A zero one is
// refused as LeastCommonMultiple refuses it.
uint64_t DenominatorLcm(uint32_t a, uint32_t b) {
  if (a == 0 || b == 0) throw EMathError(TKelTr::tr("Not Defined for that Value"));
  // Dividing before multiplying keeps the first factor within 32 bits: for 4 and 6 the gcd is 2,
  // and 4/2 × 6 = 12. The largest product, (2^32−1)², fits in 64 bits.
  return uint64_t(a / GreatestCommonDivisor(a, b)) * b;
}

// X × Scale rounded half to even, wrapped to 64 bits.
uint64_t RoundScaled(Extended X, Extended Scale) {
  if (!std::isfinite(X)) throw EMathError(TKelTr::tr("Invalid Value"));
  // nearbyint in the default rounding mode rounds half to even, so 2.5 gives 2 and 3.5 gives 4.
  const Extended r = std::nearbyint(X * Scale);
  // A product that overflows is a multiple of 2^64 long before that.
  if (!std::isfinite(r)) return 0;
  // Reduce into [0, 2^64) first: converting a larger value would be undefined.
  constexpr Extended TwoTo64 = 18446744073709551616.0L;
  // fmod keeps the sign of r, so a negative remainder is moved up. For example, -1 becomes 2^64−1,
  // which is -1 wrapped.
  Extended m = std::fmod(r, TwoTo64);
  if (m < 0) m += TwoTo64;
  // If the addition rounds to exactly 2^64, the wrapped result is 0.
  return m >= TwoTo64 ? 0 : uint64_t(m);
}

// Digits is capped at 9 because 10^9 fits in uint32_t and 10^10 does not; Digits 12 gives
// 1000000000.
uint32_t Pow10Digits(uint8_t Digits) { return uint32_t(Int64Power(10, Digits > 9 ? 9 : Digits)); }

// A signed improper numerator over an unsigned denominator.
struct TImproper {
  int64_t N;
  uint32_t D;
};

TImproper ImproperOf(const TKelMixedFraction &F) {
  TImproper r;
  MixedToImproper(F, r.N, r.D);
  return r;
}

// The mixed form of an improper sum or product: sign, then whole part and remainder.
TKelMixedFraction MixedFromImproper(int64_t N, uint64_t D) {
  if (D == 0) RaiseZeroDenominator();
  TKelMixedFraction r;
  r.Negative = N < 0;
  const uint64_t n = Magnitude64(N);
  // Whole part and remainder are truncated to 32 bits. N = -7 over D = 2 gives Negative, whole 3,
  // numerator 1, denominator 2.
  r.WholePart = uint32_t(n / D);
  r.Numerator = uint32_t(n % D);
  r.Denominator = uint32_t(D);
  return ReduceMixedFraction(r);
}

} // namespace

// Only the denominator is checked; the fraction keeps the values given and is not reduced.
TKelFraction MakeFraction(int32_t N, uint32_t D) {
  if (D == 0) RaiseZeroDenominator();
  return {N, D};
}

TKelMixedFraction MakeMixedFraction(int32_t W, uint32_t N, uint32_t D) {
  if (D == 0) RaiseZeroDenominator();
  // The sign moves to the flag and the whole part is stored as its magnitude; N and D stay
  // unreduced.
  return {Magnitude32(W), N, D, W < 0};
}

TKelMixedFraction MixedFromFraction(int32_t N, uint32_t D) {
  if (D == 0) RaiseZeroDenominator();
  return {0, Magnitude32(N), D, N < 0};
}

// The sign applies to the whole value, not just the whole part.
Extended MixedFractionToFloat(const TKelMixedFraction &F) {
  const Extended v = Extended(F.Numerator) / Extended(F.Denominator) + Extended(F.WholePart);
  return F.Negative ? -v : v;
}

// With X = 0.75 and Digits 2, d = 100 and the scaled value is 75, reduced to 3/4. With -0.75 the
// scaled value wraps to 2^64−75; truncating to 32 bits and wrapping then gives -75.
TKelFraction FloatToFraction(Extended X, uint8_t Digits) {
  const uint32_t d = Pow10Digits(Digits);
  return ReduceFraction({Wrap32(uint32_t(RoundScaled(X, d))), d});
}

TKelMixedFraction FloatToMixedFraction(Extended X, uint8_t Digits) {
  // Checked here because trunc and fabs run before RoundScaled sees X.
  if (!std::isfinite(X)) throw EMathError(TKelTr::tr("Invalid Value"));
  const uint32_t d = Pow10Digits(Digits);
  const Extended magnitude = std::fabs(X);
  const Extended whole = std::trunc(magnitude);
  TKelMixedFraction r;
  r.Negative = X < 0;
  r.WholePart = uint32_t(RoundScaled(whole, 1));
  // A numerator that rounds up to d becomes one more whole when reduced.
  r.Numerator = uint32_t(RoundScaled(magnitude - whole, d));
  r.Denominator = d;
  // With 2.999 and Digits 2: whole part 2, numerator round(99.9) = 100; reducing gives whole part
  // 3, numerator 0, denominator 1.
  return ReduceMixedFraction(r);
}

void MixedToImproper(const TKelMixedFraction &F, int64_t &Numerator, uint32_t &Denominator) {
  // Fits in 64 bits: (2^32−1) × (2^32−1) + (2^32−1) = (2^32−1) × 2^32.
  const uint64_t n = uint64_t(F.WholePart) * F.Denominator + F.Numerator;
  Numerator = F.Negative ? Wrap64(0 - n) : Wrap64(n);
  Denominator = F.Denominator;
}

bool MixedFractionIsZero(const TKelMixedFraction &F) {
  // Sign and denominator are ignored, so a negative zero counts as zero.
  return F.Numerator == 0 && F.WholePart == 0;
}

// Sign flags that differ make the values differ even when both are zero. Only the non-exact form
// reduces first, so 1 2/4 and 1 1/2 are equal then.
bool MixedFractionsDiffer(const TKelMixedFraction &A, const TKelMixedFraction &B, bool Exact) {
  if (A.Negative != B.Negative) return true;
  if (Exact) return A != B;
  return ReduceMixedFraction(A) != ReduceMixedFraction(B);
}

// A zero denominator is returned unchanged. A zero numerator becomes 0/1, and the sign stays on
// the numerator.
TKelFraction ReduceFraction(const TKelFraction &F) {
  if (F.Denominator == 0) return F;
  if (F.Numerator == 0) return {0, 1};
  const uint32_t g = GreatestCommonDivisor(Magnitude32(F.Numerator), F.Denominator);
  if (g <= 1) return F;
  // Dividing in 64 bits keeps the lowest numerator exact: -2147483648 with g = 2 gives
  // -1073741824.
  return {int32_t(int64_t(F.Numerator) / g), F.Denominator / g};
}

TKelMixedFraction ReduceMixedFraction(const TKelMixedFraction &F) {
  if (F.Denominator == 0) return F;
  TKelMixedFraction r = F;
  // An improper numerator moves into the whole part: 1 7/4 becomes 2 3/4.
  if (r.Numerator >= r.Denominator) {
    r.WholePart += r.Numerator / r.Denominator;
    r.Numerator %= r.Denominator;
  }
  if (r.Numerator == 0) {
    // A fraction with no fractional part always ends with denominator 1.
    r.Denominator = 1;
    return r;
  }
  const uint32_t g = GreatestCommonDivisor(r.Numerator, r.Denominator);
  if (g >= 2) {
    r.Numerator /= g;
    r.Denominator /= g;
  }
  return r;
}

TKelFraction NegateFraction(const TKelFraction &F) {
  // Unsigned negation maps the lowest numerator to itself instead of overflowing.
  return {Wrap32(0u - uint32_t(F.Numerator)), F.Denominator};
}

TKelMixedFraction NegateMixedFraction(const TKelMixedFraction &F) {
  TKelMixedFraction r = F;
  r.Negative = !r.Negative;
  return r;
}

TKelFraction AddFractions(const TKelFraction &A, const TKelFraction &B) {
  // With equal denominators the numerators add directly, with wrapping.
  if (A.Denominator == B.Denominator)
    return ReduceFraction({Wrap32(uint32_t(A.Numerator) + uint32_t(B.Numerator)), A.Denominator});
  // A multiple beyond 32 bits wraps, and the numerator wraps along with it.
  const uint32_t d = uint32_t(DenominatorLcm(A.Denominator, B.Denominator));
  // Each numerator is scaled by d over its own denominator. For 1/4 + 1/6, d = 12 and 3 + 2 = 5,
  // giving 5/12. Negative numerators wrap as two's complement, so -1/4 + 1/6 gives -3 + 2 = -1, or
  // -1/12.
  const uint32_t n =
      d / A.Denominator * uint32_t(A.Numerator) + d / B.Denominator * uint32_t(B.Numerator);
  return ReduceFraction({Wrap32(n), d});
}

TKelFraction SubtractFractions(const TKelFraction &A, const TKelFraction &B) {
  return AddFractions(A, NegateFraction(B));
}

TKelFraction MultiplyFractions(const TKelFraction &A, const TKelFraction &B) {
  // Nothing is reduced before multiplying, so both numerator and denominator can wrap.
  return ReduceFraction(
      {Wrap32(uint32_t(A.Numerator) * uint32_t(B.Numerator)), A.Denominator * B.Denominator});
}

TKelFraction InvertFraction(const TKelFraction &F) {
  // The sign moves to the new numerator: -3/4 becomes -4/3. A zero numerator gives denominator 0,
  // which MakeFraction raises on.
  const uint32_t signedD = F.Numerator < 0 ? 0u - F.Denominator : F.Denominator;
  return MakeFraction(F.Numerator == 0 ? 0 : Wrap32(signedD), Magnitude32(F.Numerator));
}

TKelFraction DivideFractions(const TKelFraction &A, const TKelFraction &B) {
  return MultiplyFractions(A, InvertFraction(B));
}

TKelMixedFraction AddMixedFractions(const TKelMixedFraction &A, const TKelMixedFraction &B) {
  const TImproper a = ImproperOf(A), b = ImproperOf(B);
  if (a.D == b.D) return MixedFromImproper(Add64(a.N, b.N), a.D);
  const uint64_t d = DenominatorLcm(a.D, b.D);
  // Beyond 2^63 the multiple wraps like every other signed 64-bit intermediate.
  const int64_t sd = Wrap64(d);
  // Each improper numerator is scaled by d over its own denominator: 1/4 + 1/6 gives 12/4 = 3 and
  // 12/6 = 2, so 5/12.
  return MixedFromImproper(Add64(Mul64(a.N, sd) / a.D, Mul64(b.N, sd) / b.D), d);
}

TKelMixedFraction SubtractMixedFractions(const TKelMixedFraction &A, const TKelMixedFraction &B) {
  return AddMixedFractions(A, NegateMixedFraction(B));
}

TKelMixedFraction MultiplyMixedFractions(const TKelMixedFraction &A, const TKelMixedFraction &B) {
  const TImproper a = ImproperOf(A), b = ImproperOf(B);
  // The denominator product is truncated to 32 bits.
  return MixedFromImproper(Mul64(a.N, b.N), uint32_t(a.D * b.D));
}

TKelMixedFraction InvertMixedFraction(const TKelMixedFraction &F) {
  // Only the improper numerator is formed; the sign stays in the flag. For 1 1/2, d = 3 and the
  // result is 2/3.
  const uint32_t d = F.WholePart * F.Denominator + F.Numerator;
  if (d == 0) RaiseZeroDenominator();
  TKelMixedFraction r;
  r.Negative = F.Negative;
  r.Numerator = F.Denominator;
  r.Denominator = d;
  return ReduceMixedFraction(r);
}

TKelMixedFraction DivideMixedFractions(const TKelMixedFraction &A, const TKelMixedFraction &B) {
  return MultiplyMixedFractions(A, InvertMixedFraction(B));
}

} // namespace kel
