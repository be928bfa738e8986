#include "platform/KelFloatConv_p.h"
#include "platform/KelTr.h"
#include "platform/KelExceptions.h"
#include "platform/KelFormatSettings.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace kel {

namespace detail {

namespace {

// ---- Powers of ten to 128 bits
// 10^q ≈ (High × 2^64 + Low) × 2^Exponent with the top bit of High set, cut off
// (never rounded up), so the true power lies in [P, P + 1) units of the last bit.
// For 0 <= q <= 55 it is exact: 10^q = 5^q × 2^q and 5^55 < 2^128. Powers within
// +-400 come from one table; the rest of the extended range, 10^(400k + r), from
// the product of two entries, whose cut-off leaves it less than 7 units short.

constexpr int NearPow10 = 400, FarSteps = 14;
constexpr int MaxExactTablePow10 = 55;

struct TPow10 {
  uint64_t High = 0, Low = 0;
  int Exponent = 0;
};

using U128 = unsigned __int128;

// A little-endian number of Words 64-bit words, of which the first Used may be
// non-zero.
template <int Words> struct TBig {
  uint64_t W[Words] = {};
  int Used = 0;

  constexpr int BitLength() const {
    for (int i = Used - 1; i >= 0; --i)
      if (W[i]) return i * 64 + 64 - std::countl_zero(W[i]);
    return 0;
  }
  constexpr bool Bit(int i) const { return i >= 0 && (W[i / 64] >> (i % 64)) & 1; }
  constexpr void MulSmall(uint64_t m) {
    U128 carry = 0;
    for (int i = 0; i < Used; ++i) {
      const U128 x = U128(W[i]) * m + carry;
      W[i] = uint64_t(x);
      carry = x >> 64;
    }
    if (carry) W[Used++] = uint64_t(carry);
  }
  constexpr void DivSmall(uint64_t d) {
    U128 rest = 0;
    for (int i = Used - 1; i >= 0; --i) {
      const U128 x = (rest << 64) | W[i];
      W[i] = uint64_t(x / d);
      rest = x % d;
    }
    while (Used > 0 && W[Used - 1] == 0)
      --Used;
  }
  // The top 128 bits, cut off; the number is that times 2^Exponent.
  constexpr TPow10 Top128(int ExtraExponent) const {
    const int bits = BitLength();
    TPow10 t;
    for (int i = 0; i < 128; ++i) {
      const bool b = Bit(bits - 1 - i);
      if (i < 64)
        t.High = t.High << 1 | uint64_t(b);
      else
        t.Low = t.Low << 1 | uint64_t(b);
    }
    t.Exponent = bits - 128 + ExtraExponent;
    return t;
  }
  constexpr void SetPowerOfTwo(int K) {
    *this = TBig();
    W[K / 64] = uint64_t(1) << (K % 64);
    Used = K / 64 + 1;
  }
};

// Entry[Steps + n] is 10^(n × Step) for n in [-Steps, Steps]. Dividing 2^K by a
// small number again and again gives each floor(2^K / 10^m), since
// floor(floor(x / a) / b) = floor(x / ab), and its leading bits are those of 10^-m.
template <int Steps, int Step, int Digits, int Words> struct TPow10Table {
  TPow10 Entry[2 * Steps + 1];

  constexpr TPow10Table() {
    static_assert(Step % Digits == 0);
    constexpr uint64_t factor = [] {
      uint64_t f = 1;
      for (int i = 0; i < Digits; ++i)
        f *= 10;
      return f;
    }();
    TBig<Words> big;
    big.SetPowerOfTwo(0);
    for (int n = 0; n <= Steps; ++n) {
      Entry[Steps + n] = big.Top128(0);
      for (int i = 0; n < Steps && i < Step / Digits; ++i)
        big.MulSmall(factor);
    }
    // 2^K over 10^(Steps × Step) still has more than 128 bits in both tables.
    constexpr int K = Words * 64 - 2;
    big.SetPowerOfTwo(K);
    for (int n = 1; n <= Steps; ++n) {
      for (int i = 0; i < Step / Digits; ++i)
        big.DivSmall(factor);
      Entry[Steps - n] = big.Top128(-K);
    }
  }
};

constexpr TPow10Table<NearPow10, 1, 1, 24> NearPowers;
constexpr TPow10Table<FarSteps, NearPow10, 16, 295> FarPowers;

// The cut-off product of two table entries: less than 2 eA + 2 eB + 3 units short
// for factors eA and eB units short.
TPow10 Multiply(const TPow10 &A, const TPow10 &B) {
  const U128 a = U128(A.Low) * B.Low, b = U128(A.Low) * B.High, c = U128(A.High) * B.Low,
             d = U128(A.High) * B.High;
  const U128 mid = (a >> 64) + uint64_t(b) + uint64_t(c);
  U128 top = d + (b >> 64) + (c >> 64) + (mid >> 64);
  int exponent = A.Exponent + B.Exponent + 128;
  if (!(top >> 127)) {
    top = top << 1 | uint64_t(mid) >> 63;
    --exponent;
  }
  return {uint64_t(top >> 64), uint64_t(top), exponent};
}

int CountLeadingZeros(U128 x) {
  const uint64_t high = uint64_t(x >> 64);
  return high ? std::countl_zero(high) : 64 + std::countl_zero(uint64_t(x));
}

Extended Compose(bool Negative, uint64_t Mantissa, int BiasedExponent) {
  unsigned char bytes[sizeof(Extended)] = {};
  const uint16_t signAndExponent = uint16_t(BiasedExponent | (Negative ? 0x8000 : 0));
  std::memcpy(bytes, &Mantissa, 8);
  std::memcpy(bytes + 8, &signAndExponent, 2);
  Extended v;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

// N × 2^-Lz × 10^Q rounded to the nearest extended value, where N = N1:N0 has its
// top bit set and T is 10^Q to 128 bits, up to ShortBy units short; false when
// that leaves it too close to a halfway point to tell, or the result is subnormal
// or beyond the range.
[[gnu::always_inline]] inline bool RoundedProduct(uint64_t n1, uint64_t n0, int lz, int Q,
                                                  const TPow10 *t, int shortBy, bool Sticky,
                                                  Extended &Value) {
  static_assert(LDBL_MANT_DIG == 64 && sizeof(Extended) >= 10);
  // The 256-bit product of the two 128-bit factors, as r3:r2:r1:r0; a number of at
  // most 64 bits leaves n0 zero and half the work.
  const U128 a = n0 ? U128(n0) * t->Low : 0, b = n0 ? U128(n0) * t->High : 0, c = U128(n1) * t->Low,
             d = U128(n1) * t->High;
  const U128 mid = (a >> 64) + uint64_t(b) + uint64_t(c);
  const U128 top = d + (b >> 64) + (c >> 64) + (mid >> 64);
  uint64_t r3 = uint64_t(top >> 64), r2 = uint64_t(top), r1 = uint64_t(mid), r0 = uint64_t(a);
  int shift = 0;
  if (!(r3 >> 63)) {
    r3 = r3 << 1 | r2 >> 63;
    r2 = r2 << 1 | r1 >> 63;
    r1 = r1 << 1 | r0 >> 63;
    r0 <<= 1;
    shift = 1;
  }
  // r3 is the mantissa; r2:r1:r0 what lies below it, against the halfway point.
  constexpr uint64_t half = uint64_t(1) << 63;
  uint64_t mantissa = r3;
  bool up;
  if (!Sticky && Q >= 0 && Q <= MaxExactTablePow10) {
    // Both factors exact: so is the product, and a tie goes to the even mantissa.
    up = r2 != half ? r2 > half : (r1 | r0) != 0 || (mantissa & 1);
  } else {
    // The product lies below the true value, by less than 2 shortBy units of r2 for
    // the cut-off power, one for the bits below r2 and 2^(lz+1) for digits left out.
    const uint64_t err = 2 * shortBy + 2 + (Sticky ? uint64_t(2) << lz : 0);
    if (r2 > half || (r2 == half && (r1 | r0) != 0))
      up = true;
    else if (r2 < half - err)
      up = false;
    else
      return false;
  }
  int exponent = t->Exponent + 192 - lz - shift + 63 + 16383;
  if (up && ++mantissa == 0) {
    mantissa = half;
    ++exponent;
  }
  // Beyond the range or subnormal: the C library says which.
  if (exponent >= 0x7fff || exponent <= 0) return false;
  Value = Compose(false, mantissa, exponent);
  return true;
}

bool IsNearPower(int Q) { return Q >= -NearPow10 && Q <= NearPow10; }

// RoundedProduct for any power of the extended range, the far ones the product of
// two table entries. Kept out of line, so that the near powers, the common case,
// need no room for the product on the stack.
[[gnu::noinline]] bool RoundedAnyPower(uint64_t n1, uint64_t n0, int lz, int Q, bool Sticky,
                                       Extended &Value) {
  if (IsNearPower(Q))
    return RoundedProduct(n1, n0, lz, Q, &NearPowers.Entry[NearPow10 + Q], 1, Sticky, Value);
  const int step = Q / NearPow10;
  if (step < -FarSteps || step > FarSteps) return false;
  const TPow10 far =
      Multiply(FarPowers.Entry[FarSteps + step], NearPowers.Entry[NearPow10 + Q % NearPow10]);
  return RoundedProduct(n1, n0, lz, Q, &far, 7, Sticky, Value);
}

} // namespace

// strtold under the C locale, whatever LC_NUMERIC the application has set. The text
// has passed the grammar already, so it is plain ASCII apart from Sep.
Extended CLibraryConversion(char *First, char *Last, char Sep) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  if (Sep != '.')
    for (char *p = First; p < Last; ++p)
      if (*p == Sep) *p = '.';
  *Last = 0;
  const Extended v = strtold_l(First, nullptr, cLocale);
  return std::isinf(v) ? __builtin_nanl("") : v;
}

namespace {

// The value of eight digits, by pairs, fours and eights in one word.
uint32_t EightDigits(const char *p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  w = ((w & 0x0F0F0F0F0F0F0F0F) * 2561) >> 8;
  w = ((w & 0x00FF00FF00FF00FF) * 6553601) >> 16;
  return uint32_t(((w & 0x0000FFFF0000FFFF) * 42949672960001) >> 32);
}

// Adds the digits from p on to W, at most 38 significant ones in all, and counts
// them in Significant; digits beyond the 38th are only stepped over, setting Sticky
// when one of them is not zero. Returns the end of the digits and in Taken how
// many of them went into W.
const char *TakeDigits(const char *p, const char *Last, U128 &W, int &Significant, qsizetype &Taken,
                       bool &Sticky) {
  constexpr int Kept = 38;
  const char *const start = p;
  while (Significant <= Kept - 8 && Last - p >= 8 && AllDigits8(p)) {
    W = W * 100000000 + EightDigits(p);
    Significant += 8;
    p += 8;
  }
  for (; Significant < Kept && p < Last && IsDecimalDigit(*p); ++p, ++Significant)
    W = W * 10 + unsigned(*p - '0');
  Taken = p - start;
  return SkipDigits(p, Last, Sticky);
}

} // namespace

} // namespace detail

Extended DecimalToFloat(char *First, char *Last, char Sep) {
  using namespace detail;
  // W holds the first 38 significant digits; Sticky tells whether a digit left out
  // beyond them was not zero.
  U128 w = 0;
  int significant = 0, q = 0, exponent = 0;
  qsizetype taken = 0;
  bool sticky = false, negativeExponent = false;
  const char *p = First;
  while (p < Last && *p == '0')
    ++p;
  const char *end = TakeDigits(p, Last, w, significant, taken, sticky);
  q += int(std::min<qsizetype>(end - p - taken, 100000));
  p = end;
  if (p < Last && *p == Sep) {
    ++p;
    if (significant == 0)
      for (; p < Last && *p == '0' && q > -100000; ++p)
        --q;
    p = TakeDigits(p, Last, w, significant, taken, sticky);
    q -= int(taken);
  }
  if (p < Last && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p < Last && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
    for (; p < Last && IsDecimalDigit(*p); ++p)
      if (exponent < 100000) exponent = exponent * 10 + (*p - '0');
  }
  q += negativeExponent ? -exponent : exponent;
  if (significant == 0) return 0;
  if (!sticky && (w >> 64) == 0 && q >= -MaxExactPow10 && q <= MaxExactPow10)
    return q >= 0 ? Extended(uint64_t(w)) * ExactPow10Of(q)
                  : Extended(uint64_t(w)) / ExactPow10Of(-q);
  const int lz = CountLeadingZeros(w);
  const U128 n = w << lz;
  Extended v;
  if (RoundedAnyPower(uint64_t(n >> 64), uint64_t(n), lz, q, sticky, v)) return v;
  return CLibraryConversion(First, Last, Sep);
}

namespace detail {

bool LongTextToFloat(char *First, char *Last, char Sep, Extended &Value) {
  char *p = First;
  bool negative = false;
  if (p < Last && (*p == '+' || *p == '-')) negative = *p++ == '-';
  char *const unsignedText = p;
  bool ignored = false;
  const char *q = SkipDigits(p, Last, ignored);
  qsizetype digits = q - p;
  if (q < Last && *q == Sep) {
    const char *fraction = q + 1;
    q = SkipDigits(fraction, Last, ignored);
    digits += q - fraction;
  }
  if (digits == 0) return false;
  if (q < Last && (*q == 'e' || *q == 'E')) {
    ++q;
    if (q < Last && (*q == '+' || *q == '-')) ++q;
    if (q == Last || !IsDecimalDigit(*q)) return false;
    q = SkipDigits(q, Last, ignored);
  }
  if (q != Last) return false;
  const Extended v = DecimalToFloat(unsignedText, Last, Sep);
  if (v != v) return false;
  Value = negative ? -v : v;
  return true;
}

} // namespace detail

Extended RoundedScaled(uint64_t M, int Scale) {
  using namespace detail;
  const int lz = std::countl_zero(M);
  Extended v;
  if (IsNearPower(Scale) ? RoundedProduct(M << lz, 0, lz + 64, Scale,
                                          &NearPowers.Entry[NearPow10 + Scale], 1, false, v)
                         : RoundedAnyPower(M << lz, 0, lz + 64, Scale, false, v))
    return v;
  return __builtin_nanl("");
}

bool TryStrToFloat(QStringView S, Extended &Value, QChar DecimalSeparator) {
  const char16_t dec = DecimalSeparator.unicode();
  const char sep = detail::SeparatorByte(dec);
  detail::TFloatBuffer buffer(S.size());
  char *const buf = buffer.Data();
  const char16_t *src = S.utf16();
  for (qsizetype i = 0; i < S.size(); ++i)
    buf[i] = detail::Latin1Of(src[i], dec, sep);
  return Latin1ToFloat(buf, buf + S.size(), sep, Value);
}

bool Latin1ToFloat(char *First, char *Last, char Sep, Extended &Value) {
  if (Last - First > detail::LongText) return detail::LongTextToFloat(First, Last, Sep, Value);
  return detail::StrToFloatIn(First, Last, Sep, Value);
}

bool TryStrToFloat(QStringView S, Extended &Value) {
  return TryStrToFloat(S, Value, FormatSettings().DecimalSeparator);
}

void RaiseInvalidFloat(QStringView S) {
  throw EConvertError(TKelTr::tr("'%1' is not a valid floating point value").arg(S));
}

Extended StrToFloat(QStringView S) {
  Extended v = 0;
  if (!TryStrToFloat(S, v)) RaiseInvalidFloat(S);
  return v;
}

} // namespace kel
