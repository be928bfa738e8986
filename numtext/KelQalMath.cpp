/*
 * Sign and zero tests, a relative tolerance comparison, guarded angle, sine/cosine and base-2
 * logarithm routines, integer powers, divisors and multiples, an overflow-free hypotenuse, and
 * byte-wise block swapping and zeroing. Each routine stands alone, and those with a limited domain
 * raise EMathError with a translated message instead of returning a value.
 */
#include "numtext/KelQalMath.h"
#include "platform/KelTr.h"
#include "platform/KelExceptions.h"

#include <QString>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

namespace kel {

int8_t FloatSign(Extended X) {
  if (FloatIsNegative(X)) return -1;
  return FloatIsZero(X) ? 0 : 1;
}

int8_t IntSign(int32_t X) { return int8_t((X > 0) - (X < 0)); }
int8_t Int64Sign(int64_t X) { return int8_t((X > 0) - (X < 0)); }

// With a zero side the tolerance is an absolute 1e-15; otherwise it scales with the smaller side,
// so 1000 and 2000 give 1e-12.
Extended FloatTolerance(Extended A, Extended B) {
  constexpr Extended Tolerance = 1e-15L;
  if (A == 0 || B == 0) return Tolerance;
  return MinFloat(std::fabs(A), std::fabs(B)) * Tolerance;
}

bool FloatsDiffer(Extended A, Extended B) { return FloatTolerance(A, B) < std::fabs(A - B); }

Extended ArcTanXY(Extended X, Extended Y) {
  constexpr Extended HalfPi = std::numbers::pi_v<Extended> / 2;
  // Points on an axis, judged by the zero limit, get exact angles instead of atan2's result, and
  // the origin gives 0.
  if (FloatIsZero(X)) {
    if (FloatIsZero(Y)) return 0;
    return Y > 0 ? HalfPi : -HalfPi;
  }
  if (FloatIsZero(Y)) return X > 0 ? 0 : std::numbers::pi_v<Extended>;
  return std::atan2(Y, X);
}

void SafeSinCos(Extended Angle, Extended &Sin, Extended &Cos) {
  // The processor's sine and cosine give up beyond 2^63.
  if (std::fabs(Angle) >= 9223372036854775808.0L)
    throw EMathError(TKelTr::tr("Angle Magnitude Too Large"));
  Sin = std::sin(Angle);
  Cos = std::cos(Angle);
}

Extended SafeLog2(Extended X) {
  if (!FloatIsPositive(X)) throw EMathError(TKelTr::tr("Value must be > 0"));
  // Near 1 the log-of-one-plus form keeps the digits that log2(X) would lose.
  if (std::fabs(X - 1) < 0.1L) return std::log1p(X - 1) / std::numbers::ln2_v<Extended>;
  return std::log2(X);
}

int64_t Int64Power(int32_t Base, uint8_t Exponent) {
  if (Exponent > 62) throw EMathError(TKelTr::tr("Power would cause Int64 overflow"));
  // The exponent test comes first, so 0^0 is 1; bases 0, 1 and -1 are then answered without the
  // loop.
  if (Exponent == 0) return 1;
  if (Base == 0 || Base == 1) return Base;
  if (Base == -1) return Exponent % 2 ? -1 : 1;
  // Unsigned arithmetic wraps where a signed product would be undefined.
  const uint64_t base = uint64_t(int64_t(Base));
  uint64_t r = base;
  // Exponent - 1 multiplications: 3^4 is 3*3*3*3 = 81.
  for (int i = 1; i < Exponent; ++i)
    r *= base;
  return int64_t(r);
}

uint32_t GreatestCommonDivisor(uint32_t A, uint32_t B) {
  while (B != 0)
    A = std::exchange(B, A % B);
  return A;
}

int64_t LeastCommonMultiple(int32_t A, int32_t B) {
  if (A == 0 || B == 0) throw EMathError(TKelTr::tr("Not Defined for that Value"));
  // The magnitude is taken unsigned, so -2^31 becomes 2^31 instead of overflowing.
  const auto magnitude = [](int32_t x) { return x < 0 ? 0u - uint32_t(x) : uint32_t(x); };
  // Dividing before multiplying keeps the sign of A*B: A=4, B=-6 gives g=2 and 4/2*-6 = -12.
  const int64_t g = GreatestCommonDivisor(magnitude(A), magnitude(B));
  // |A / g| and |B| are at most 2^31, so the product stays inside 64 bits.
  return int64_t(A) / g * int64_t(B);
}

Extended Hypotenuse(Extended A, Extended B) {
  A = std::fabs(A);
  B = std::fabs(B);
  if (FloatIsZero(A)) return B;
  if (FloatIsZero(B)) return A;
  const Extended big = A > B ? A : B, small = A > B ? B : A;
  // Only the smaller side over the larger is squared, at most 1: for 3 and 4, q=0.75 and
  // 4*sqrt(1.5625) = 5.
  const Extended q = small / big;
  return big * std::sqrt(q * q + 1);
}

void SwapBlocks(void *A, void *B, size_t Size) {
  auto *a = static_cast<unsigned char *>(A);
  auto *b = static_cast<unsigned char *>(B);
  for (size_t i = 0; i < Size; ++i)
    std::swap(a[i], b[i]);
}

void ZeroBlock(void *P, size_t Size) {
  // A zero Size never touches P, so P may then be null.
  if (Size) std::memset(P, 0, Size);
}

} // namespace kel
