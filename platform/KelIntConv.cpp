/*
 * Turns strict decimal text into 32-bit integers and an extended float into short text. Both
 * integer conversions pass the digits to ReadDigits with the type's largest magnitude and raise
 * EConvertError when it refuses them. FloatToStr formats with %.15Lg, then rewrites the exponent
 * and decimal point.
 */
#include "platform/KelIntConv.h"
#include "platform/KelTr.h"

#include "platform/KelExceptions.h"
#include "platform/KelFormatSettings.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace kel {

namespace {

[[noreturn]] void RaiseInvalidInt(QStringView S) {
  throw EConvertError(TKelTr::tr("'%1' is not a valid integer value").arg(S));
}

// The magnitude of S's digits, false beyond Limit or for anything but digits.
bool ReadDigits(QStringView S, uint64_t Limit, uint64_t &Value) {
  if (S.isEmpty()) return false;
  Value = 0;
  for (QChar c : S) {
    if (c < u'0' || c > u'9') return false;
    Value = Value * 10 + (c.unicode() - u'0');
    // Checking after every digit keeps Value under ten times Limit plus nine, far inside 64 bits,
    // so it never wraps.
    if (Value > Limit) return false;
  }
  return true;
}

} // namespace

int32_t StrToInt(QStringView S) {
  const bool negative = S.startsWith(u'-');
  // A lone "+" or "-" leaves no digits, and "--5" leaves "-5"; ReadDigits refuses both.
  const QStringView digits = S.startsWith(u'-') || S.startsWith(u'+') ? S.sliced(1) : S;
  // A negative number may reach one more: "-2147483648" reads 2147483648, which negation turns
  // into the int32 minimum.
  const uint64_t limit = uint64_t(std::numeric_limits<int32_t>::max()) + (negative ? 1 : 0);
  uint64_t magnitude = 0;
  if (!ReadDigits(digits, limit, magnitude)) RaiseInvalidInt(S);
  return negative ? int32_t(-int64_t(magnitude)) : int32_t(magnitude);
}

uint32_t StrToUInt(QStringView S) {
  uint64_t value = 0;
  if (!ReadDigits(S, std::numeric_limits<uint32_t>::max(), value)) RaiseInvalidInt(S);
  return uint32_t(value);
}

QString FloatToStr(Extended Value) {
  if (std::isnan(Value)) return QStringLiteral("NAN");
  if (std::isinf(Value)) return Value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15Lg", Value);
  QString text = QString::fromLatin1(buffer);
  // "1e+20" is written 1E20, "1.5e-07" 1.5E-7.
  if (const qsizetype e = text.indexOf(u'e'); e >= 0) {
    QString exponent = text.sliced(e + 1);
    const bool negative = exponent.startsWith(u'-');
    exponent.remove(0, exponent.startsWith(u'-') || exponent.startsWith(u'+') ? 1 : 0);
    // Leading exponent zeros go but one digit stays: "1.5e-07" becomes "1.5E-7", "1e+00" becomes
    // "1E0".
    while (exponent.size() > 1 && exponent.startsWith(u'0'))
      exponent.remove(0, 1);
    text = text.first(e) + (negative ? QStringLiteral("E-") : QStringLiteral("E")) + exponent;
  }
  return text.replace(u'.', FormatSettings().DecimalSeparator);
}

} // namespace kel
