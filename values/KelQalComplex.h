#pragma once
// Complex values in extended precision and their three text forms.

#include "common/KelQalFormat.h"
#include "platform/KelTypes.h"

#include <QString>
#include <cstdint>

namespace kel {

struct TKelComplex {
  Extended Real = 0;
  Extended Imaginary = 0;
};

Extended ComplexMagnitude(const TKelComplex &Z);
// The argument in radians, 0 ... 2π.
Extended ComplexAngle(const TKelComplex &Z);
// Raises EMathError "Angle Magnitude Too Large" for |Angle| >= 2^63; the sign of
// Magnitude is dropped.
TKelComplex PolarToComplex(Extended Magnitude, Extended Angle);
TKelComplex ComplexAdd(const TKelComplex &A, const TKelComplex &B);
TKelComplex ComplexSubtract(const TKelComplex &A, const TKelComplex &B);
TKelComplex ComplexMultiply(const TKelComplex &A, const TKelComplex &B);
// Raises EMathError "Complex Division by Zero" when |B|² is exactly 0.
TKelComplex ComplexDivide(const TKelComplex &A, const TKelComplex &B);
TKelComplex ComplexConjugate(const TKelComplex &Z);
bool ComplexEqual(const TKelComplex &A, const TKelComplex &B);

// Each number goes through FloatToFixedText, so the formatting switches apply to
// each separately: 3 − 4i with two decimals is "3.00 - i4.00".
QString ComplexToXYText(const TKelComplex &Z, uint8_t Decimals,
                        const TKelFormat &F = TKelFormat::Current());
QString ComplexToPairText(const TKelComplex &Z, uint8_t Decimals,
                          const TKelFormat &F = TKelFormat::Current());
QString ComplexToPolarPairText(const TKelComplex &Z, uint8_t Decimals,
                               const TKelFormat &F = TKelFormat::Current());

} // namespace kel
