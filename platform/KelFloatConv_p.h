#pragma once
// The float conversion's inner workings, which the number parsers of the layers
// above share with it: the Latin-1 buffer a parser fills from the user's text,
// and the conversion of that buffer, exact to the last bit.

#include "platform/KelFloatConv.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace kel {

// The slow paths of the conversion below, which the number parsers of the layers
// above run inline as well.

// M × 10^Scale rounded once to the nearest extended value by the 128-bit power of
// ten; NaN when that power leaves the value too close to a halfway point to tell,
// or the value is subnormal or beyond the extended range. M is not zero.
KEL_PLATFORM_EXPORT Extended RoundedScaled(uint64_t M, int Scale);

// Every text of the grammar that is not m × 10^scale with both factors exact: 38
// significant digits and a 128-bit power of ten give the correctly rounded value
// unless it lies too close to a halfway point, in which case the C library decides.
// [First, Last) holds no sign and has passed the grammar; it must have one writable
// byte after Last. NaN when the value is beyond the extended range.
KEL_PLATFORM_EXPORT Extended DecimalToFloat(char *First, char *Last, char Sep);

namespace detail {

// The conversion reads Latin-1 bytes, which a parser writes into a buffer on its
// stack as it reads the user's text. Text of this length or less needs no other
// memory; longer text takes a buffer from the heap.
inline constexpr qsizetype FloatBufferSize = 2048;

// A buffer for a text of Size characters, with one byte to spare after them.
class TFloatBuffer {
public:
  explicit TFloatBuffer(qsizetype Size)
      : fData(Size < FloatBufferSize ? fSmall
                                     : (fLarge.reset(new char[size_t(Size) + 1]), fLarge.get())) {}
  TFloatBuffer(const TFloatBuffer &) = delete;
  TFloatBuffer &operator=(const TFloatBuffer &) = delete;
  char *Data() const { return fData; }

private:
  char fSmall[FloatBufferSize];
  std::unique_ptr<char[]> fLarge;
  char *fData;
};

// What a character of the text becomes in that buffer. The decimal separator
// becomes '.', unless it is a character that the cleaning or the grammar reads for
// itself (then it stays as it is and the conversion is told so); a '.' that is not
// the separator and anything beyond Latin-1 become a byte that the grammar refuses.
inline constexpr char NotInGrammar = '\x7f';

inline bool IsDecimalDigit(char16_t c) { return char16_t(c - u'0') < 10; }
inline bool IsDecimalDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

inline char SeparatorByte(char16_t Dec) {
  if (Dec == u'.' || Dec == u',') return '.';
  const bool readElsewhere = Dec <= 32 || IsDecimalDigit(Dec) || Dec == u'+' || Dec == u'-' ||
                             Dec == u'e' || Dec == u'E' || Dec == u'%' || Dec == u'(' ||
                             Dec == u')';
  return readElsewhere ? char(Dec) : '.';
}

inline char Latin1Of(char16_t c, char16_t Dec, char Sep) {
  if (c == Dec) return Sep;
  return c == u'.' || c > 0xff ? NotInGrammar : char(c);
}

// Extended values that are whole powers of ten: exact up to 10^27, since
// 10^27 = 2^27 × 5^27 and 5^27 < 2^64.
inline constexpr int MaxExactPow10 = 27;
inline constexpr Extended ExactPow10[MaxExactPow10 + 1] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
// Up to 10^22 the powers are exact in a double as well (5^22 < 2^53), and the x87
// loads 64 bits in one operation where 80 bits take several.
inline constexpr int MaxExactDoublePow10 = 22;
inline constexpr double ExactDoublePow10[MaxExactDoublePow10 + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// 10^K, exact, for 0 <= K <= MaxExactPow10.
[[gnu::always_inline]] inline Extended ExactPow10Of(int K) {
  return K <= MaxExactDoublePow10 ? Extended(ExactDoublePow10[K]) : ExactPow10[K];
}
// 10^n for 0 <= n <= 19, the powers that fit in 64 bits.
inline constexpr uint64_t Pow10U64[20] = {1ull,
                                          10ull,
                                          100ull,
                                          1000ull,
                                          10000ull,
                                          100000ull,
                                          1000000ull,
                                          10000000ull,
                                          100000000ull,
                                          1000000000ull,
                                          10000000000ull,
                                          100000000000ull,
                                          1000000000000ull,
                                          10000000000000ull,
                                          100000000000000ull,
                                          1000000000000000ull,
                                          10000000000000000ull,
                                          100000000000000000ull,
                                          1000000000000000000ull,
                                          10000000000000000000ull};

// Whether the eight bytes from p are all digits.
inline bool AllDigits8(const char *p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  // All eight bytes are '0'..'9' when each high nibble is 3 and adding 6 to each low
  // nibble carries into none of them.
  return ((w & 0xF0F0F0F0F0F0F0F0) | (((w + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4)) ==
         0x3333333333333333;
}

// Steps over digits from p, eight at a time where it can, and says whether any of
// them is not zero.
inline const char *SkipDigits(const char *p, const char *Last, bool &NonZero) {
  uint64_t seen = 0;
  for (; Last - p >= 8 && AllDigits8(p); p += 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    seen |= w ^ 0x3030303030303030;
  }
  for (; p < Last && IsDecimalDigit(*p); ++p)
    seen |= uint64_t(*p - '0');
  NonZero = NonZero || seen != 0;
  return p;
}


// M × 10^Scale, correctly rounded, for M of at most 19 digits. Where both factors
// are exact in extended precision one rounding gives the answer; a positive power
// beyond 10^27 still is when M × 10^(Scale - 27) fits in 64 bits. False where
// RoundedScaled cannot tell.
[[gnu::always_inline]] inline bool TryScaledToFloat(uint64_t M, int Scale, Extended &Value) {
  if (M == 0) {
    Value = 0;
  } else if (Scale >= 0 && Scale <= MaxExactPow10) {
    Value = Extended(M) * ExactPow10Of(Scale);
  } else if (Scale < 0 && Scale >= -MaxExactPow10) {
    Value = Extended(M) / ExactPow10Of(-Scale);
  } else if (Scale > MaxExactPow10 && Scale - MaxExactPow10 < 20 &&
             M <= UINT64_MAX / Pow10U64[Scale - MaxExactPow10]) {
    Value = Extended(M * Pow10U64[Scale - MaxExactPow10]) * ExactPow10[MaxExactPow10];
  } else {
    Value = RoundedScaled(M, Scale);
    return Value == Value;
  }
  return true;
}

// The C library's reading of [First, Last), for the values that RoundedScaled
// cannot tell; the same conditions on the text.
Extended CLibraryConversion(char *First, char *Last, char Sep);

// The conversion itself on a Latin-1 buffer, kept inline so that a parser above
// runs it straight on the buffer it has just filled; false for text outside the
// grammar or beyond the range. Up to 19 significant digits form a 64-bit integer m
// and go to TryScaledToFloat; more go to DecimalToFloat.
[[gnu::always_inline]] inline bool StrToFloatIn(char *First, char *Last, char Sep,
                                                Extended &Value) {
  char *p = First;
  bool negative = false;
  if (p < Last && (*p == '+' || *p == '-')) negative = *p++ == '-';
  char *const unsignedText = p;
  while (p < Last && *p == '0')
    ++p;
  const char *const significantStart = p;
  // m wraps round beyond 19 digits; the count sends such text elsewhere.
  uint64_t m = 0;
  for (; p < Last && IsDecimalDigit(*p); ++p)
    m = m * 10 + unsigned(*p - '0');
  qsizetype digits = p - unsignedText, significant = p - significantStart, fraction = 0;
  if (p < Last && *p == Sep) {
    const char *fractionStart = ++p;
    for (; p < Last && IsDecimalDigit(*p); ++p)
      m = m * 10 + unsigned(*p - '0');
    fraction = p - fractionStart;
    digits += fraction;
    significant += fraction; // zeros after "0." count too: such text takes the long way
  }
  if (digits == 0) return false;
  int exponent = 0;
  if (p < Last && (*p == 'e' || *p == 'E')) {
    ++p;
    bool negativeExponent = false;
    if (p < Last && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
    if (p == Last || !IsDecimalDigit(*p)) return false;
    for (; p < Last && IsDecimalDigit(*p); ++p)
      if (exponent < 100000) exponent = exponent * 10 + (*p - '0');
    if (negativeExponent) exponent = -exponent;
  }
  if (p != Last) return false;
  // The exact paths never look at the value they compute, so nothing waits for a
  // division; only the ones that can end beyond the range do.
  Extended v;
  if (significant > 19) {
    if (v = DecimalToFloat(unsignedText, Last, Sep); v != v) return false;
  } else if (!TryScaledToFloat(m, exponent - int(fraction), v)) {
    if (v = CLibraryConversion(unsignedText, Last, Sep); v != v) return false;
  }
  Value = negative ? -v : v;
  return true;
}

// The same for text longer than a short number, where reading every digit into a
// 64-bit integer first would cost more than it saves: the grammar is checked eight
// digits at a time, then DecimalToFloat converts. Out of line, and chosen by the
// callers by the length of the user's text, so that the short text's inline code
// stays as lean as it is.
bool LongTextToFloat(char *First, char *Last, char Sep, Extended &Value);
inline constexpr qsizetype LongText = 24;

} // namespace detail

// The conversion of a text already in the buffer's bytes (detail::Latin1Of): the
// long text's way or the short text's inline one, by its length.
KEL_PLATFORM_EXPORT bool Latin1ToFloat(char *First, char *Last, char Sep, Extended &Value);

} // namespace kel
