#pragma once
// Complex values in extended precision and their three text forms.

#include "common/KelQalFormat.h"
#include "platform/KelTypes.h"
#include "values/KelValuesExport.h"

#include <QString>
#include <cstdint>

namespace kel {

/// A complex number in extended precision. The routines of this header do its arithmetic and text;
/// a division by zero raises EMathError.
struct KEL_VALUES_EXPORT TKelComplex {
  Extended Real = 0;
  Extended Imaginary = 0;
};

KEL_VALUES_EXPORT Extended ComplexMagnitude(const TKelComplex &Z);
/// The argument in radians, 0 ... 2π.
KEL_VALUES_EXPORT Extended ComplexAngle(const TKelComplex &Z);
/// Raises EMathError "Angle Magnitude Too Large" for |Angle| >= 2^63; the sign of
/// Magnitude is dropped.
KEL_VALUES_EXPORT TKelComplex PolarToComplex(Extended Magnitude, Extended Angle);
KEL_VALUES_EXPORT TKelComplex ComplexAdd(const TKelComplex &A, const TKelComplex &B);
KEL_VALUES_EXPORT TKelComplex ComplexSubtract(const TKelComplex &A, const TKelComplex &B);
KEL_VALUES_EXPORT TKelComplex ComplexMultiply(const TKelComplex &A, const TKelComplex &B);
/// Raises EMathError "Complex Division by Zero" when |B|² is exactly 0.
KEL_VALUES_EXPORT TKelComplex ComplexDivide(const TKelComplex &A, const TKelComplex &B);
KEL_VALUES_EXPORT TKelComplex ComplexConjugate(const TKelComplex &Z);
KEL_VALUES_EXPORT bool ComplexEqual(const TKelComplex &A, const TKelComplex &B);

/// Each number goes through FloatToFixedText, so the formatting switches apply to
/// each separately: 3 − 4i with two decimals is "3.00 - i4.00".
KEL_VALUES_EXPORT QString ComplexToXYText(const TKelComplex &Z, uint8_t Decimals,
                                          const TKelFormat &F = TKelFormat::Current());
KEL_VALUES_EXPORT QString ComplexToPairText(const TKelComplex &Z, uint8_t Decimals,
                                            const TKelFormat &F = TKelFormat::Current());
KEL_VALUES_EXPORT QString ComplexToPolarPairText(const TKelComplex &Z, uint8_t Decimals,
                                                 const TKelFormat &F = TKelFormat::Current());

} // namespace kel
