#include "platform/KelFloatConv.h"
#include "platform/KelExceptions.h"
#include "platform/KelFormatSettings.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace kel {

namespace detail {

const Extended ExactPow10[MaxExactPow10 + 1] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                                1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                                1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                                1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

Extended StrToFloatSlow(const char16_t *First, const char16_t *Last, char16_t Sep,
                        const char16_t *Group) {
  // strtold under the C locale, whatever LC_NUMERIC the application has set. The
  // text has passed the grammar already, so it is plain ASCII apart from Sep.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  std::string latin1;
  latin1.reserve(size_t(Last - First));
  for (const char16_t *p = First; p < Last; ++p)
    if (!Group || *p != *Group) latin1.push_back(*p == Sep ? '.' : char(*p));
  const Extended v = strtold_l(latin1.c_str(), nullptr, cLocale);
  return std::isinf(v) ? __builtin_nanl("") : v;
}

} // namespace detail

bool TryStrToFloat(QStringView S, Extended &Value, QChar DecimalSeparator) {
  const char16_t *first = S.utf16();
  const Extended v = detail::StrToFloatIn(first, first + S.size(), DecimalSeparator.unicode());
  if (v != v) return false;
  Value = v;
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
