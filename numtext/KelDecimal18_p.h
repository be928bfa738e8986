#pragma once
// The 18-significant-digit decimal form of an extended float, the form in which the
// suite's fixed-point and scientific text is rounded.

#include "platform/KelFloatConv_p.h"
#include "platform/KelTypes.h"

#include <cstdint>

namespace kel::detail {

// Value = Digits × 10^(Exp − 18), with 10^17 ≤ Digits < 10^18, or Digits = 0 for
// zero. Exp is the count of integer digits: 1 for 1.5, 0 for 0.25, −2 for 0.00123.
struct TDecimal18 {
  uint64_t Digits = 0;
  int Exp = 0;
};

// The bits of an extended value: |X| = Mantissa × 2^Exp2, the integer bit explicit.
// Reading them spares the hot paths the x87 loads and comparisons.
struct TBinary {
  uint64_t Mantissa = 0;
  int Exp2 = 0;      // of the mantissa's lowest bit
  int BinaryExp = 0; // |X| lies in [2^BinaryExp, 2^(BinaryExp+1)) when normal
  bool Sign = false;
  bool Finite = true;

  bool IsZero() const { return Mantissa == 0; }
  bool IsNaN() const { return !Finite && (Mantissa << 1) != 0; }
  bool IsNegative() const { return Sign && !IsZero() && !IsNaN(); }  // X < 0
  bool IsPositive() const { return !Sign && !IsZero() && !IsNaN(); } // X > 0
};

TBinary Decompose(Extended X);

// |X| rounded to 18 significant digits, halves away from zero. X must be finite
// and B its bits.
TDecimal18 ToDecimal18(Extended X, const TBinary &B);
inline TDecimal18 ToDecimal18(Extended X) { return ToDecimal18(X, Decompose(X)); }

template <int K> inline uint64_t RoundOffDigitsBy(uint64_t Digits) {
  constexpr uint64_t p = Pow10U64[K];
  const uint64_t q = Digits / p, r = Digits - q * p;
  // r >= p - r, written so that it cannot overflow for K = 19.
  return q + (r >= p - r ? 1 : 0);
}

// Digits / 10^k rounded half away from zero, for 0 <= k. Each k divides by a
// constant, which the compiler turns into a multiplication.
inline uint64_t RoundOffDigits(uint64_t Digits, int k) {
  switch (k) {
  case 0: return Digits;
  case 1: return RoundOffDigitsBy<1>(Digits);
  case 2: return RoundOffDigitsBy<2>(Digits);
  case 3: return RoundOffDigitsBy<3>(Digits);
  case 4: return RoundOffDigitsBy<4>(Digits);
  case 5: return RoundOffDigitsBy<5>(Digits);
  case 6: return RoundOffDigitsBy<6>(Digits);
  case 7: return RoundOffDigitsBy<7>(Digits);
  case 8: return RoundOffDigitsBy<8>(Digits);
  case 9: return RoundOffDigitsBy<9>(Digits);
  case 10: return RoundOffDigitsBy<10>(Digits);
  case 11: return RoundOffDigitsBy<11>(Digits);
  case 12: return RoundOffDigitsBy<12>(Digits);
  case 13: return RoundOffDigitsBy<13>(Digits);
  case 14: return RoundOffDigitsBy<14>(Digits);
  case 15: return RoundOffDigitsBy<15>(Digits);
  case 16: return RoundOffDigitsBy<16>(Digits);
  case 17: return RoundOffDigitsBy<17>(Digits);
  case 18: return RoundOffDigitsBy<18>(Digits);
  case 19: return RoundOffDigitsBy<19>(Digits);
  default: return 0; // Digits < 10^19 is below half of 10^20
  }
}

} // namespace kel::detail
