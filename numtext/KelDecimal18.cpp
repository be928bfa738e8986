// The 18-digit decimal form. Most values take an exact integer path: the value is
// m × 2^e with a 64-bit m, and for about 10^-10 <= |X| < 10^18 the scaled value
// m × 5^s × 2^(e+s) fits a 128-bit product, so the rounding is decided on exact
// bits. The rest goes through the C library's exact printf and only borrows its
// digits, fixing the one case where its ties-to-even differs from our
// ties-away-from-zero.

#include "numtext/KelDecimal18_p.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kel::detail {

namespace {

constexpr uint64_t Pow5(int n) {
  uint64_t r = 1;
  for (int i = 0; i < n; ++i)
    r *= 5;
  return r;
}

constexpr int MaxPow5 = 27; // 5^27 < 2^63
constexpr auto Pow5Table = [] {
  struct {
    uint64_t p[MaxPow5 + 1];
  } t{};
  for (int i = 0; i <= MaxPow5; ++i)
    t.p[i] = Pow5(i);
  return t;
}();

constexpr uint64_t Low18 = 100000000000000000ull;   // 10^17
constexpr uint64_t High18 = 1000000000000000000ull; // 10^18

// m × 10^s rounded to an integer, halves up; s in 0..27 and the result < 2^64.
bool ScaledRound(const TBinary &b, int s, uint64_t &out) {
  const unsigned __int128 p = (unsigned __int128)b.Mantissa * Pow5Table.p[s];
  const int sh = b.Exp2 + s;
  if (sh >= 0) {
    if (sh >= 64 || (p >> (64 - sh)) != 0) return false;
    out = uint64_t(p << sh);
    return true;
  }
  const int r = -sh;
  if (r >= 128) {
    out = 0;
    return true;
  }
  const unsigned __int128 whole = p >> r;
  if (whole >> 64) return false;
  const unsigned __int128 rest = p - (whole << r);
  const unsigned __int128 half = (unsigned __int128)1 << (r - 1);
  out = uint64_t(whole) + (rest >= half ? 1 : 0);
  return true;
}

// Whether |X| lies exactly halfway between two 18-digit neighbours when it has
// Exp integer digits: 2 × X × 10^(18 − Exp) is then an odd integer.
bool IsTieAt18(const TBinary &b, int Exp) {
  if (b.Mantissa == 0) return false;
  const int tz = std::countr_zero(b.Mantissa);
  const uint64_t odd = b.Mantissa >> tz;
  const int e = b.Exp2 + tz;
  const int s = 18 - Exp;
  if (s >= 0) return e + s + 1 == 0;
  const int t = -s;
  return t <= MaxPow5 && odd % Pow5Table.p[t] == 0 && e + 1 - t == 0;
}

// Digits and exponent of printf's "%.*Le" text.
TDecimal18 ParseExponentText(const char *text, int significant) {
  TDecimal18 d;
  int got = 0;
  const char *p = text;
  for (; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9' && got < significant) {
      d.Digits = d.Digits * 10 + uint64_t(*p - '0');
      ++got;
    }
  }
  d.Exp = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
  return d;
}

TDecimal18 SlowDecimal18(Extended X, const TBinary &b) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17Le", X);
  TDecimal18 d = ParseExponentText(text, 18);
  if (IsTieAt18(b, d.Exp)) {
    // printf rounded the tie to even; the 19-digit form is exact, so take its
    // truncation and round away from zero.
    std::snprintf(text, sizeof text, "%.18Le", X);
    d = ParseExponentText(text, 18);
    d.Digits += 1;
  }
  if (d.Digits >= High18) {
    d.Digits /= 10;
    d.Exp += 1;
  }
  return d;
}

} // namespace

TBinary Decompose(Extended X) {
  static_assert(sizeof(Extended) >= 10);
  unsigned char bytes[sizeof(Extended)];
  std::memcpy(bytes, &X, sizeof bytes);
  TBinary b;
  std::memcpy(&b.Mantissa, bytes, 8);
  uint16_t se;
  std::memcpy(&se, bytes + 8, 2);
  const int biased = se & 0x7FFF;
  b.Sign = (se & 0x8000) != 0;
  b.Finite = biased != 0x7FFF;
  // Denormals share the smallest normal exponent.
  b.Exp2 = (biased == 0 ? 1 : biased) - 16383 - 63;
  b.BinaryExp = b.Exp2 + 63;
  return b;
}

TDecimal18 ToDecimal18(Extended X, const TBinary &b) {
  if (b.IsZero()) return {};
  // The exact path covers about 10^-10 ... 10^18; the loop below tells when not.
  if (b.BinaryExp >= -33 && b.BinaryExp <= 59) {
    // floor(log10(2) × binary exponent) + 1 is the digit count or one short of it.
    int exp = ((b.BinaryExp * 78913) >> 18) + 1;
    for (int attempt = 0; attempt < 2; ++attempt, ++exp) {
      const int s = 18 - exp;
      if (s < 0 || s > MaxPow5) break;
      uint64_t n;
      if (!ScaledRound(b, s, n)) continue;
      if (n > High18) continue; // one digit more than guessed
      if (n == High18) return {Low18, exp + 1};
      if (n >= Low18) return {n, exp};
      break;
    }
  }
  return SlowDecimal18(std::fabs(X), b);
}

} // namespace kel::detail
