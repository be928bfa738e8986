#include "platform/KelFloatConv.h"
#include "platform/KelExceptions.h"
#include "platform/KelFormatSettings.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace kel {

namespace {

// Powers of ten that the 64-bit mantissa holds exactly: 10^27 = 2^27 * 5^27 and
// 5^27 < 2^64.
constexpr int MaxExactPow10 = 27;

Extended ExactPow10(int n) {
  static const auto table = [] {
    struct Table {
      Extended p[MaxExactPow10 + 1];
    } t{};
    Extended x = 1;
    for (int i = 0; i <= MaxExactPow10; ++i, x *= 10)
      t.p[i] = x;
    return t;
  }();
  return table.p[n];
}

// strtold under the C locale, whatever LC_NUMERIC the application has set.
locale_t CLocale() {
  static const locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  return loc;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

} // namespace

bool TryStrToFloat(QStringView S, Extended &Value, QChar DecimalSeparator) {
  const char16_t sep = DecimalSeparator.unicode();
  const qsizetype n = S.size();
  qsizetype i = 0;
  bool negative = false;
  if (i < n && (S[i] == u'+' || S[i] == u'-')) negative = S[i++] == u'-';

  // Up to 19 significant digits fit a 64-bit integer; further ones only matter to
  // the slow path.
  uint64_t mantissa = 0;
  int significant = 0, dropped = 0, fractionDigits = 0, digits = 0;
  bool seenSeparator = false;
  for (; i < n; ++i) {
    const char16_t c = S[i].unicode();
    if (IsDigit(c)) {
      ++digits;
      if (seenSeparator) ++fractionDigits;
      if (significant == 0 && c == u'0') continue;
      if (significant < 19) {
        mantissa = mantissa * 10 + (c - u'0');
        ++significant;
      } else {
        ++dropped;
      }
    } else if (c == sep && !seenSeparator) {
      seenSeparator = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;

  int exponent = 0;
  if (i < n && (S[i] == u'e' || S[i] == u'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (S[i] == u'+' || S[i] == u'-')) negativeExponent = S[i++] == u'-';
    if (i >= n || !IsDigit(S[i].unicode())) return false;
    for (; i < n && IsDigit(S[i].unicode()); ++i)
      if (exponent < 100000) exponent = exponent * 10 + (S[i].unicode() - u'0');
    if (negativeExponent) exponent = -exponent;
  }
  if (i != n) return false;

  // mantissa × 10^scale, both exact in extended precision: one multiplication or
  // division rounds once, so the result is the correctly rounded value.
  const int scale = exponent - fractionDigits + dropped;
  Extended v;
  if (mantissa == 0) {
    v = 0;
  } else if (dropped == 0 && scale >= -MaxExactPow10 && scale <= MaxExactPow10) {
    v = scale >= 0 ? Extended(mantissa) * ExactPow10(scale)
                   : Extended(mantissa) / ExactPow10(-scale);
  } else {
    std::string latin1;
    latin1.reserve(size_t(n));
    for (QChar c : S)
      latin1.push_back(c == DecimalSeparator ? '.' : char(c.unicode()));
    char *end = nullptr;
    errno = 0;
    v = strtold_l(latin1.c_str(), &end, CLocale());
    if (std::isinf(v)) return false;
    v = std::fabs(v);
  }
  Value = negative ? -v : v;
  return true;
}

bool TryStrToFloat(QStringView S, Extended &Value) {
  return TryStrToFloat(S, Value, FormatSettings().DecimalSeparator);
}

void RaiseInvalidFloat(QStringView S) {
  throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(S));
}

Extended StrToFloat(QStringView S) {
  Extended v = 0;
  if (!TryStrToFloat(S, v)) RaiseInvalidFloat(S);
  return v;
}

} // namespace kel
