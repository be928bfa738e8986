/*
 * Slow, literal versions of float parsing and formatting. ParseFloatText strips decorations and
 * sign marks, then StrictConvert checks the grammar before strtold reads the text. The formatters
 * share one path: Exact yields the leading decimal digits of |v| as a Decimal, Round cuts them to
 * 18 significant digits and then to the requested places, and Digits reads positions out, with '0'
 * before or past the digit string. Every routine reads FormatSettings() and the global blank and
 * sign switches.
 */
#include "tests/support/reference/KelNumTextReference.h"

#include "common/KelQalGlobals.h"
#include "numtext/KelQalConvert.h"
#include "platform/KelExceptions.h"
#include "platform/KelFormatSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <vector>

namespace kel::reference {

namespace {

QString Trim(QString s) {
  while (!s.isEmpty() && s.front().unicode() <= 32)
    s.remove(0, 1);
  while (!s.isEmpty() && s.back().unicode() <= 32)
    s.chop(1);
  return s;
}

// The runtime's strict conversion, checked character by character and handed to
// strtold in the C locale.
Extended StrictConvert(const QString &s, QChar dec) {
  const auto fail = [&s] {
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(s));
  };
  int i = 0;
  const int n = int(s.size());
  const auto isDigit = [&](int k) { return k < n && s[k] >= u'0' && s[k] <= u'9'; };
  // Grammar: optional sign, digits, optional separator and digits, with at least one mantissa
  // digit overall, so "5", ".5" and "5." pass and "." fails; an exponent needs a digit after its
  // own optional sign.
  if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
  int mantissaDigits = 0;
  while (isDigit(i))
    ++i, ++mantissaDigits;
  if (i < n && s[i] == dec) {
    ++i;
    while (isDigit(i))
      ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) fail();
  if (i < n && (s[i] == u'e' || s[i] == u'E')) {
    ++i;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
    if (!isDigit(i)) fail();
    while (isDigit(i))
      ++i;
  }
  if (i != n) fail();
  QString c = s;
  // The separator becomes '.' and strtold_l reads in the C locale, so the process locale cannot
  // change the result; a value too large comes back as infinity and is rejected.
  c.replace(dec, u'.');
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  const Extended v = strtold_l(c.toLatin1().constData(), nullptr, cLocale);
  if (std::isinf(v)) fail();
  return v;
}

// A non-negative decimal 0.D × 10^Point; D has no leading zero, empty for zero.
struct Decimal {
  std::string D;
  int Point = 0;
};

// The exact expansion of |v|: every binary fraction ends within 16500 decimals.
Decimal FullExpansion(Extended v) {
  // With a 64-bit significand the lowest bit lies 63 binary places below the leading one at
  // 2^ilogb, and each binary place below the point needs one decimal place, so e.g. 0.75 (ilogb
  // -1) prints with 64 places and 2^70 with none.
  const int precision = std::clamp(63 - std::ilogb(v), 0, 16500);
  std::vector<char> buf(size_t(precision) + 5000);
  std::snprintf(buf.data(), buf.size(), "%.*Lf", precision, v);
  const std::string text(buf.data());
  const size_t dot = text.find('.');
  const std::string intPart = text.substr(0, dot);
  // Integer and fraction digits join into one run; Point is the integer digit count less the
  // leading zeros, e.g. "0.0125" gives D "125" and Point 1 - 2 = -1, that is 0.125 × 10^-1.
  const std::string all = intPart + (dot == std::string::npos ? "" : text.substr(dot + 1));
  const size_t first = all.find_first_not_of('0');
  if (first == std::string::npos) return {};
  Decimal d;
  d.D = all.substr(first);
  d.Point = int(intPart.size()) - int(first);
  return d;
}

// The leading digits of |v|, enough for rounding at the 18th: rounding to nearest
// only ever looks at the first dropped digit. Sixty digits printed (and rounded at
// the sixty-first) are the exact leading twenty unless a carry ran through a tail
// of nines, in which case the full expansion decides.
Decimal Exact(Extended v) {
  v = std::fabs(v);
  if (v == 0) return {};
  char buf[96];
  // %.59Le prints 60 significant digits as d.ddd…e±x; the loop keeps the digits before the 'e',
  // and Point is the exponent plus one, so 1.5e+02 gives Point 3.
  std::snprintf(buf, sizeof buf, "%.59Le", v);
  std::string digits;
  const char *p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits.push_back(*p);
  // When every printed digit from the 21st on is a nine, the full expansion is used instead.
  if (digits.find_first_not_of('9', 20) == std::string::npos) return FullExpansion(v);
  Decimal d;
  d.D = digits.substr(0, 20);
  d.Point = std::atoi(p + 1) + 1;
  return d;
}

// Keeps the first Keep digits, a dropped part of half or more rounding up.
Decimal Round(Decimal x, int Keep) {
  if (Keep >= int(x.D.size())) return x;
  if (Keep < 0) return {};
  const bool up = x.D[size_t(Keep)] >= '5';
  x.D.resize(size_t(Keep));
  // With Keep 3, "9996" at Point 1 (9.996) drops '6', turns the nines to zeros and prepends a 1,
  // giving "1000" at Point 2, which is 10.00.
  if (up) {
    int i = Keep - 1;
    while (i >= 0 && x.D[size_t(i)] == '9')
      x.D[size_t(i--)] = '0';
    if (i < 0) {
      x.D.insert(x.D.begin(), '1');
      ++x.Point;
    } else {
      ++x.D[size_t(i)];
    }
  }
  // Dropping every digit without a carry leaves none, and zero always comes back with Point 0.
  const size_t first = x.D.find_first_not_of('0');
  if (first == std::string::npos) return {};
  return x;
}

char DigitAt(const Decimal &x, int i) {
  return i >= 0 && i < int(x.D.size()) ? x.D[size_t(i)] : '0';
}

QString Digits(const Decimal &x, int from, int count) {
  QString s;
  for (int i = 0; i < count; ++i)
    s.append(QChar(DigitAt(x, from + i)));
  return s;
}

QString NonFinite(Extended v) {
  return std::isnan(v) ? QStringLiteral("NAN") : QStringLiteral("INF");
}

// More than 18 integer digits: every significant digit, trailing zeros dropped.
QString LargeText(Decimal x18, QChar dec) {
  // Trailing zeros go but one digit stays: 1.5e20 (D "15…", Point 21) becomes "1", the separator,
  // "5E+20".
  while (x18.D.size() > 1 && x18.D.back() == '0')
    x18.D.pop_back();
  QString s = QChar(x18.D[0]);
  if (x18.D.size() > 1) s += dec + QString::fromLatin1(x18.D.c_str() + 1);
  return s + QStringLiteral("E+") + QString::number(x18.Point - 1);
}

} // namespace

bool ParseFloatText(const QString &S, Extended &Value) {
  Value = 0;
  const TFormatSettings &fs = FormatSettings();
  QString t = S;
  // Percent signs and thousands separators are removed anywhere in the text before any other
  // check.
  t.remove(u'%');
  t.remove(fs.ThousandSeparator);
  t = Trim(t);
  if (t.isEmpty()) return false;

  bool negative = false;
  t = Trim(t);
  // A parenthesis on either side, or any number of leading or trailing minus signs, marks the
  // value negative; minus signs never cancel, so "--5" reads as -5.
  if (t.contains(u'(')) negative = true;
  t.remove(u'(');
  if (t.contains(u')')) negative = true;
  t.remove(u')');
  t = Trim(t);
  while (t.startsWith(u'-'))
    t.remove(0, 1), negative = true;
  while (t.endsWith(u'-'))
    t.chop(1), negative = true;
  t = Trim(t);
  if (t.isEmpty()) return false;

  // Trailing signs, exponent letters and decimal separators are dropped one by one, so "5e+" reads
  // as 5; text made only of them ends empty and returns false, while other bad text raises
  // EConvertError.
  while (!t.isEmpty()) {
    const QChar last = t.back();
    if (last != u'+' && last != u'-' && last != u'E' && last != u'e' && last != fs.DecimalSeparator)
      break;
    t.chop(1);
    t = Trim(t);
  }
  if (t.isEmpty()) return false;

  const Extended v = StrictConvert(t, fs.DecimalSeparator);
  Value = negative ? -v : v;
  return true;
}

QString FloatToFixedText(Extended Value, int Decimals) {
  if (GlobalBlankWhenZero && std::fabs(Value) < 5.0e-324L) return QString();
  const int p = std::min(Decimals, 18);
  const QChar dec = FormatSettings().DecimalSeparator;
  const Decimal x18 = std::isfinite(Value) ? Round(Exact(Value), 18) : Decimal{};
  QString s;
  bool zero = false;
  if (!std::isfinite(Value)) {
    s = NonFinite(Value);
  } else if (x18.Point > 18) {
    s = LargeText(x18, dec);
  } else {
    // With 3 places, 0.0125 (D "125…", Point -1) keeps Point + p = 2 digits, "13", and Digits from
    // -1 reads "013", giving "0.013".
    const Decimal r = Round(x18, x18.Point + p);
    // A value that rounds to nothing gets no minus: -0.001 with 2 places keeps 0 digits and prints
    // "0.00".
    zero = r.D.empty();
    s = r.Point > 0 ? Digits(r, 0, r.Point) : QStringLiteral("0");
    if (p > 0) s += dec + Digits(r, r.Point, p);
  }
  if (Value < 0 && !zero)
    s.prepend(u'-');
  else if (Value > 0 && GlobalShowPosSign)
    s.prepend(u'+');
  return s;
}

QString FloatToGroupedText(Extended Value, int Decimals, bool Lakh) {
  if (GlobalBlankWhenZero && std::fabs(Value) < 5.0e-324L) return QString();
  QString t;
  {
    // GlobalShowPosSign is held false while |Value| is formatted, so the sign is written once, in
    // front of the grouped digits.
    TValueGuard<bool> noPlus(GlobalShowPosSign, false);
    t = FloatToFixedText(std::fabs(Value), Decimals);
  }
  // Scientific and non-finite text has no digit run to group.
  if (t.contains(u'E') || !std::isfinite(Value))
    return (Value < 0                        ? QStringLiteral("-")
            : Value > 0 && GlobalShowPosSign ? QStringLiteral("+")
                                             : QString()) +
           t;
  const qsizetype sep = t.indexOf(FormatSettings().DecimalSeparator);
  QString intPart = sep < 0 ? t : t.left(sep);
  const QString frac = sep < 0 ? QString() : t.mid(sep);
  GroupDigits(intPart, Lakh);
  if (Value < 0)
    intPart.prepend(u'-');
  else if (Value > 0 && GlobalShowPosSign)
    intPart.prepend(u'+');
  return intPart + frac;
}

QString FloatToSciText(Extended Value, int Decimals) {
  if (GlobalBlankWhenZero && std::fabs(Value) < 5.0e-324L) return QString();
  if (!std::isfinite(Value))
    return (Value < 0 ? QStringLiteral("-") : QString()) + NonFinite(Value);
  // At most 17 places, so at most 18 significant digits after the same 18-digit rounding: 1234.5
  // with 2 places keeps "123" at Point 4, exponent 3, giving "1.23E+3"; zero gets exponent 0.
  const int p = std::min(Decimals, 17);
  const Decimal r = Round(Round(Exact(Value), 18), p + 1);
  const int exp = r.D.empty() ? 0 : r.Point - 1;
  QString s = QChar(DigitAt(r, 0));
  if (p > 0) s += FormatSettings().DecimalSeparator + Digits(r, 1, p);
  s += exp < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
  s += QString::number(std::abs(exp));
  if (Value < 0) s.prepend(u'-');
  return s;
}

} // namespace kel::reference
