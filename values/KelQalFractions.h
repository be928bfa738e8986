#pragma once
// Exact rational values: a simple fraction with a signed numerator, and a mixed
// fraction (whole part, proper fraction, separate sign). Integer arithmetic wraps
// silently on overflow, 32 bits for simple fractions and 64-bit intermediates for
// mixed ones; the editors keep the values small.

#include "common/KelQalFormat.h"
#include "platform/KelTypes.h"

#include <QString>
#include <QStringView>
#include <cstdint>

namespace kel {

struct TKelFraction {
  int32_t Numerator = 0;
  uint32_t Denominator = 1;
  bool operator==(const TKelFraction &) const = default;
};

// (−1 if Negative) × (WholePart + Numerator / Denominator).
struct TKelMixedFraction {
  uint32_t WholePart = 0;
  uint32_t Numerator = 0;
  uint32_t Denominator = 1;
  bool Negative = false;
  bool operator==(const TKelMixedFraction &) const = default;
};

// Construction and conversion. A zero denominator raises EMathError
// "Denominator cannot be 0".
TKelFraction MakeFraction(int32_t N, uint32_t D);
TKelMixedFraction MakeMixedFraction(int32_t W, uint32_t N, uint32_t D);
// Not reduced: -6/4 stays 0 6/4, negative.
TKelMixedFraction MixedFromFraction(int32_t N, uint32_t D);
Extended MixedFractionToFloat(const TKelMixedFraction &F);
// Digits decimals (at most 9), rounded half to even and reduced. A non-finite X
// raises EMathError "Invalid Value".
TKelFraction FloatToFraction(Extended X, uint8_t Digits);
TKelMixedFraction FloatToMixedFraction(Extended X, uint8_t Digits);
void MixedToImproper(const TKelMixedFraction &F, int64_t &Numerator, uint32_t &Denominator);
bool MixedFractionIsZero(const TKelMixedFraction &F);
// With Exact, 1/2 and 2/4 differ; without, only their reduced forms are compared.
bool MixedFractionsDiffer(const TKelMixedFraction &A, const TKelMixedFraction &B, bool Exact);

// Normalising and arithmetic; every result is reduced.
TKelFraction ReduceFraction(const TKelFraction &F);
TKelMixedFraction ReduceMixedFraction(const TKelMixedFraction &F);
TKelFraction NegateFraction(const TKelFraction &F);
TKelMixedFraction NegateMixedFraction(const TKelMixedFraction &F);
TKelFraction AddFractions(const TKelFraction &A, const TKelFraction &B);
TKelFraction SubtractFractions(const TKelFraction &A, const TKelFraction &B);
TKelFraction MultiplyFractions(const TKelFraction &A, const TKelFraction &B);
TKelFraction InvertFraction(const TKelFraction &F);
TKelFraction DivideFractions(const TKelFraction &A, const TKelFraction &B);
TKelMixedFraction AddMixedFractions(const TKelMixedFraction &A, const TKelMixedFraction &B);
TKelMixedFraction SubtractMixedFractions(const TKelMixedFraction &A, const TKelMixedFraction &B);
TKelMixedFraction MultiplyMixedFractions(const TKelMixedFraction &A, const TKelMixedFraction &B);
TKelMixedFraction InvertMixedFraction(const TKelMixedFraction &F);
TKelMixedFraction DivideMixedFractions(const TKelMixedFraction &A, const TKelMixedFraction &B);

// Text: 3/4, -3/4, 7; mixed 3/4, 2 3/4, 2, -2 3/4 and 0.
QString FractionToText(const TKelFraction &F, const TKelFormat &Format = TKelFormat::Current());
QString MixedFractionToText(const TKelMixedFraction &F,
                            const TKelFormat &Format = TKelFormat::Current());
// N/D or N; not reduced.
TKelFraction TextToFraction(QStringView S, const TKelFormat &F = TKelFormat::Current());
// W N/D, N/D, W or W N; not reduced. The sign comes from the whole part, or from
// the numerator when there is no whole part.
TKelMixedFraction TextToMixedFraction(QStringView S, const TKelFormat &F = TKelFormat::Current());

} // namespace kel
