#pragma once
// Exact rational values: a simple fraction with a signed numerator, and a mixed
// fraction (whole part, proper fraction, separate sign). Integer arithmetic wraps
// silently on overflow, 32 bits for simple fractions and 64-bit intermediates for
// mixed ones; the editors keep the values small.

#include "common/KelQalFormat.h"
#include "platform/KelTypes.h"
#include "values/KelValuesExport.h"

#include <QString>
#include <QStringView>
#include <cstdint>

namespace kel {

/// A simple fraction: a signed numerator over an unsigned denominator. The routines that make one
/// raise EMathError for a zero denominator.
struct KEL_VALUES_EXPORT TKelFraction {
  int32_t Numerator = 0;
  uint32_t Denominator = 1;
  bool operator==(const TKelFraction &) const = default;
};

/// A mixed fraction: a whole part, a proper fraction and a separate sign, (−1 if Negative) ×
/// (WholePart + Numerator / Denominator).
struct KEL_VALUES_EXPORT TKelMixedFraction {
  uint32_t WholePart = 0;
  uint32_t Numerator = 0;
  uint32_t Denominator = 1;
  bool Negative = false;
  bool operator==(const TKelMixedFraction &) const = default;
};

/// Construction and conversion. A zero denominator raises EMathError
/// "Denominator cannot be 0".
KEL_VALUES_EXPORT TKelFraction MakeFraction(int32_t N, uint32_t D);
KEL_VALUES_EXPORT TKelMixedFraction MakeMixedFraction(int32_t W, uint32_t N, uint32_t D);
/// Not reduced: -6/4 stays 0 6/4, negative.
KEL_VALUES_EXPORT TKelMixedFraction MixedFromFraction(int32_t N, uint32_t D);
KEL_VALUES_EXPORT Extended MixedFractionToFloat(const TKelMixedFraction &F);
/// Digits decimals (at most 9), rounded half to even and reduced. A non-finite X
/// raises EMathError "Invalid Value".
KEL_VALUES_EXPORT TKelFraction FloatToFraction(Extended X, uint8_t Digits);
KEL_VALUES_EXPORT TKelMixedFraction FloatToMixedFraction(Extended X, uint8_t Digits);
KEL_VALUES_EXPORT void MixedToImproper(const TKelMixedFraction &F, int64_t &Numerator,
                                       uint32_t &Denominator);
KEL_VALUES_EXPORT bool MixedFractionIsZero(const TKelMixedFraction &F);
/// With Exact, 1/2 and 2/4 differ; without, only their reduced forms are compared.
KEL_VALUES_EXPORT bool MixedFractionsDiffer(const TKelMixedFraction &A, const TKelMixedFraction &B,
                                            bool Exact);

/// Normalising and arithmetic; every result is reduced.
KEL_VALUES_EXPORT TKelFraction ReduceFraction(const TKelFraction &F);
KEL_VALUES_EXPORT TKelMixedFraction ReduceMixedFraction(const TKelMixedFraction &F);
KEL_VALUES_EXPORT TKelFraction NegateFraction(const TKelFraction &F);
KEL_VALUES_EXPORT TKelMixedFraction NegateMixedFraction(const TKelMixedFraction &F);
KEL_VALUES_EXPORT TKelFraction AddFractions(const TKelFraction &A, const TKelFraction &B);
KEL_VALUES_EXPORT TKelFraction SubtractFractions(const TKelFraction &A, const TKelFraction &B);
KEL_VALUES_EXPORT TKelFraction MultiplyFractions(const TKelFraction &A, const TKelFraction &B);
KEL_VALUES_EXPORT TKelFraction InvertFraction(const TKelFraction &F);
KEL_VALUES_EXPORT TKelFraction DivideFractions(const TKelFraction &A, const TKelFraction &B);
KEL_VALUES_EXPORT TKelMixedFraction AddMixedFractions(const TKelMixedFraction &A,
                                                      const TKelMixedFraction &B);
KEL_VALUES_EXPORT TKelMixedFraction SubtractMixedFractions(const TKelMixedFraction &A,
                                                           const TKelMixedFraction &B);
KEL_VALUES_EXPORT TKelMixedFraction MultiplyMixedFractions(const TKelMixedFraction &A,
                                                           const TKelMixedFraction &B);
KEL_VALUES_EXPORT TKelMixedFraction InvertMixedFraction(const TKelMixedFraction &F);
KEL_VALUES_EXPORT TKelMixedFraction DivideMixedFractions(const TKelMixedFraction &A,
                                                         const TKelMixedFraction &B);

/// Text: 3/4, -3/4, 7; mixed 3/4, 2 3/4, 2, -2 3/4 and 0.
KEL_VALUES_EXPORT QString FractionToText(const TKelFraction &F,
                                         const TKelFormat &Format = TKelFormat::Current());
KEL_VALUES_EXPORT QString MixedFractionToText(const TKelMixedFraction &F,
                                              const TKelFormat &Format = TKelFormat::Current());
/// N/D or N; not reduced.
KEL_VALUES_EXPORT TKelFraction TextToFraction(QStringView S,
                                              const TKelFormat &F = TKelFormat::Current());
/// W N/D, N/D, W or W N; not reduced. The sign comes from the whole part, or from
/// the numerator when there is no whole part.
KEL_VALUES_EXPORT TKelMixedFraction
TextToMixedFraction(QStringView S, const TKelFormat &F = TKelFormat::Current());

} // namespace kel
