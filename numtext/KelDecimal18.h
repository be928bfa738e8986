#pragma once
// The 18-significant-digit decimal form of an extended float, the form in which the
// suite's fixed-point and scientific text is rounded.

#include "platform/KelTypes.h"

#include <cstdint>

namespace kel::detail {

// Value = Digits × 10^(Exp − 18), with 10^17 ≤ Digits < 10^18, or Digits = 0 for
// zero. Exp is the count of integer digits: 1 for 1.5, 0 for 0.25, −2 for 0.00123.
struct TDecimal18 {
  uint64_t Digits = 0;
  int Exp = 0;
};

// |X| rounded to 18 significant digits, halves away from zero. X must be finite.
TDecimal18 ToDecimal18(Extended X);

// 10^n for 0 <= n <= 19.
uint64_t Pow10U64(int n);

// Digits / 10^k rounded half away from zero, for 0 <= k.
uint64_t RoundOffDigits(uint64_t Digits, int k);

} // namespace kel::detail
