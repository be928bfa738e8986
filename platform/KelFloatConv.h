#pragma once
// The runtime's strict decimal float conversion: an optional sign, digits with at
// most one decimal separator, and an optional exponent ("E" or "e", an optional
// sign, digits). Nothing else is accepted, blanks included. The decimal separator
// is the one of the format settings unless given.

#include "platform/KelTypes.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace kel {

// False for text outside the grammar and for values beyond the extended range;
// Value is then left unchanged. The result is the correctly rounded nearest value.
bool TryStrToFloat(QStringView S, Extended &Value, QChar DecimalSeparator);
bool TryStrToFloat(QStringView S, Extended &Value);

// As TryStrToFloat, raising EConvertError "'S' is not a valid floating point value".
Extended StrToFloat(QStringView S);

// The EConvertError that StrToFloat raises for S.
[[noreturn]] void RaiseInvalidFloat(QStringView S);

namespace detail {

// Extended values that are whole powers of ten: exact up to 10^27, since
// 10^27 = 2^27 × 5^27 and 5^27 < 2^64.
inline constexpr int MaxExactPow10 = 27;
extern const Extended ExactPow10[MaxExactPow10 + 1];

// The part of the conversion that needs the C library: more than 19 significant
// digits or a scale beyond the exact powers.
// NaN when the text is out of range. Group characters are left out.
Extended StrToFloatSlow(const char16_t *First, const char16_t *Last, char16_t Sep,
                        const char16_t *Group);

inline bool IsDecimalDigit(char16_t c) { return char16_t(c - u'0') < 10; }

// The conversion itself, kept inline so that parsers above can run it straight on
// their own buffers; NaN, which no text of the grammar yields, means failure. Up to
// 19 significant digits form a 64-bit integer m, and m × 10^scale with both
// factors exact rounds once: the correctly rounded value.
// A parser that strips digit group separators may pass one as Group: it is then
// stepped over where it stands between two digits of the integer part.
[[gnu::always_inline]] inline Extended StrToFloatIn(const char16_t *First, const char16_t *Last,
                                                    char16_t Sep, const char16_t *Group = nullptr) {
  constexpr Extended Failed = __builtin_nanl("");
  const char16_t *p = First;
  bool negative = false;
  if (p < Last && (*p == u'+' || *p == u'-')) negative = *p++ == u'-';
  uint64_t m = 0;
  int significant = 0, scale = 0;
  bool dropped = false;
  const char16_t *digitsStart = p;
  const auto betweenDigits = [&](const char16_t *q) {
    return Group && *q == *Group && q > digitsStart && q + 1 < Last && IsDecimalDigit(q[-1]) &&
           IsDecimalDigit(q[1]);
  };
  while (p < Last && (*p == u'0' || betweenDigits(p)))
    ++p;
  for (; p < Last; ++p) {
    if (!IsDecimalDigit(*p)) {
      if (betweenDigits(p)) continue;
      break;
    }
    if (significant < 19) {
      m = m * 10 + (*p - u'0');
      ++significant;
    } else {
      ++scale;
      dropped = true;
    }
  }
  qsizetype digits = p - digitsStart;
  if (p < Last && *p == Sep) {
    const char16_t *fraction = ++p;
    if (significant == 0)
      for (; p < Last && *p == u'0'; ++p)
        --scale;
    for (; p < Last && IsDecimalDigit(*p); ++p) {
      if (significant < 19) {
        m = m * 10 + (*p - u'0');
        ++significant;
        --scale;
      } else {
        dropped = true;
      }
    }
    digits += p - fraction;
  }
  if (digits == 0) return Failed;
  if (p < Last && (*p == u'e' || *p == u'E')) {
    ++p;
    bool negativeExponent = false;
    if (p < Last && (*p == u'+' || *p == u'-')) negativeExponent = *p++ == u'-';
    if (p == Last || !IsDecimalDigit(*p)) return Failed;
    int exponent = 0;
    for (; p < Last && IsDecimalDigit(*p); ++p)
      if (exponent < 100000) exponent = exponent * 10 + (*p - u'0');
    scale += negativeExponent ? -exponent : exponent;
  }
  if (p != Last) return Failed;
  Extended v;
  if (m == 0)
    v = 0;
  else if (dropped) // digits beyond the nineteenth may decide the rounding
    return StrToFloatSlow(First, Last, Sep, Group);
  else if (scale >= 0 && scale <= MaxExactPow10)
    v = Extended(m) * ExactPow10[scale];
  else if (scale < 0 && scale >= -MaxExactPow10)
    v = Extended(m) / ExactPow10[-scale];
  else
    return StrToFloatSlow(First, Last, Sep, Group);
  return negative ? -v : v;
}

} // namespace detail

} // namespace kel
