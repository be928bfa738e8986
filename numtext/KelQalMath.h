#pragma once
// The arithmetic guards: zero and sign tests with the suite's zero limit, a
// tolerance comparison, guarded trigonometry and logarithm, integer powers and
// divisors. Each raises EMathError with its fixed message where its domain ends.

#include "numtext/KelNumTextExport.h"
#include "platform/KelTypes.h"

#include <cstddef>
#include <cstdint>

namespace kel {

/// Below this magnitude a float counts as zero everywhere in the suite.
inline constexpr Extended FloatZeroLimit = 5.0e-324L;

inline bool FloatIsZero(Extended X) { return (X < 0 ? -X : X) < FloatZeroLimit; }
inline bool FloatIsNotZero(Extended X) { return (X < 0 ? -X : X) >= FloatZeroLimit; }
inline bool FloatIsPositive(Extended X) { return X >= FloatZeroLimit; }
inline bool FloatIsNegative(Extended X) { return X <= -FloatZeroLimit; }
KEL_NUMTEXT_EXPORT int8_t FloatSign(Extended X);
KEL_NUMTEXT_EXPORT int8_t IntSign(int32_t X);
KEL_NUMTEXT_EXPORT int8_t Int64Sign(int64_t X);

/// 1e-15, relative to the smaller magnitude unless one side is exactly zero.
KEL_NUMTEXT_EXPORT Extended FloatTolerance(Extended A, Extended B);
KEL_NUMTEXT_EXPORT bool FloatsDiffer(Extended A, Extended B);

/// The angle of the point (X, Y) in radians, -pi ... pi.
KEL_NUMTEXT_EXPORT Extended ArcTanXY(Extended X, Extended Y);
KEL_NUMTEXT_EXPORT void SafeSinCos(Extended Angle, Extended &Sin, Extended &Cos);
KEL_NUMTEXT_EXPORT Extended SafeLog2(Extended X);

/// Base^Exponent. Exponents above 62 raise; a power beyond 64 bits below that limit
/// wraps as two's complement arithmetic would.
KEL_NUMTEXT_EXPORT int64_t Int64Power(int32_t Base, uint8_t Exponent);
KEL_NUMTEXT_EXPORT uint32_t GreatestCommonDivisor(uint32_t A, uint32_t B);
KEL_NUMTEXT_EXPORT int64_t LeastCommonMultiple(int32_t A, int32_t B);
/// sqrt(A^2 + B^2) without overflow in the squares.
KEL_NUMTEXT_EXPORT Extended Hypotenuse(Extended A, Extended B);

inline Extended MinFloat(Extended A, Extended B) { return A > B ? B : A; }
inline uint8_t MinByte(uint8_t A, uint8_t B) { return A < B ? A : B; }

KEL_NUMTEXT_EXPORT void SwapBlocks(void *A, void *B, size_t Size);
KEL_NUMTEXT_EXPORT void ZeroBlock(void *P, size_t Size);

} // namespace kel
