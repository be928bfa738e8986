#include "platform/KelFormatSettings.h"

#include <unicode/ucurr.h>

namespace kel {

namespace {

void FillNames(TFormatSettings &fs, const QLocale &locale) {
  for (int m = 1; m <= 12; ++m) {
    fs.ShortMonthNames[m] = locale.monthName(m, QLocale::ShortFormat);
    fs.LongMonthNames[m] = locale.monthName(m, QLocale::LongFormat);
  }
  // Qt counts Monday = 1 ... Sunday = 7; the suite's lists start on Sunday.
  for (int d = 1; d <= 7; ++d) {
    const int qtDay = d == 1 ? 7 : d - 1;
    fs.ShortDayNames[d] = locale.dayName(qtDay, QLocale::ShortFormat);
    fs.LongDayNames[d] = locale.dayName(qtDay, QLocale::LongFormat);
  }
}

QChar FirstSeparator(const QString &pattern, QChar fallback) {
  bool quoted = false;
  for (QChar c : pattern) {
    if (c == u'\'') quoted = !quoted;
    else if (!quoted && !c.isLetter() && !c.isSpace()) return c;
  }
  return fallback;
}

// The sixteen negative currency patterns that NegCurrFormat numbers, "$" standing
// for the currency string and "1" for the amount.
constexpr const char16_t *kNegativePatterns[16] = {
    u"($1)", u"-$1",  u"$-1",  u"$1-",  u"(1$)",  u"-1$",  u"1-$",   u"1$-",
    u"-1 $", u"-$ 1", u"1 $-", u"$ 1-", u"$ -1",  u"1- $", u"($ 1)", u"(1 $)"};

// Reduces a formatted amount to its pattern: the symbol becomes "$", the run of
// digits and separators "1", any kind of space a plain space.
QString CurrencyShape(QString text, const QString &symbol) {
  if (!symbol.isEmpty()) text.replace(symbol, QStringLiteral("\x01"));
  QString shape;
  const int n = text.size();
  for (int i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c.isDigit()) {
      // Digits with the separators between them are the amount.
      while (i + 1 < n && (text[i + 1].isDigit() ||
                           (!text[i + 1].isLetter() && i + 2 < n && text[i + 2].isDigit())))
        ++i;
      shape += u'1';
    } else if (c == u'\x01') shape += u'$';
    else if (c.isSpace()) shape += u' ';
    else if (c == u'-' || c == QChar(0x2212)) shape += u'-';
    else if (c == u'(' || c == u')') shape += c;
  }
  return shape;
}

// The decimals the locale's currency is written with, as ICU's currency data has
// them (0 for the yen, 3 for the Kuwaiti dinar); 2 for a currency ICU does not know.
uint8_t CurrencyDecimalsOf(const QLocale &locale) {
  const QString code = locale.currencySymbol(QLocale::CurrencyIsoCode);
  if (code.size() != 3) return 2;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t digits =
      ucurr_getDefaultFractionDigits(reinterpret_cast<const UChar *>(code.utf16()), &status);
  return U_SUCCESS(status) && digits >= 0 && digits <= 9 ? uint8_t(digits) : 2;
}

} // namespace

TFormatSettings TFormatSettings::EnglishUS() {
  // The locale's names never change: read once, copied as shared text after that.
  static const TFormatSettings us = [] {
    TFormatSettings fs;
    FillNames(fs, QLocale(QLocale::English, QLocale::UnitedStates));
    return fs;
  }();
  return us;
}

TFormatSettings TFormatSettings::FromLocale(const QLocale &locale) {
  if (locale.language() == QLocale::C) return EnglishUS();
  TFormatSettings fs;
  FillNames(fs, locale);
  fs.DecimalSeparator = locale.decimalPoint().isEmpty() ? QChar(u'.') : locale.decimalPoint().at(0);
  fs.ThousandSeparator =
      locale.groupSeparator().isEmpty() ? QChar(u',') : locale.groupSeparator().at(0);

  const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
  fs.DateSeparator = FirstSeparator(shortDate, u'/');
  fs.ShortDateFormat = QtPatternToSuiteFormat(shortDate);
  // The suite shows four-digit years in its short dates.
  if (!fs.ShortDateFormat.contains(QStringLiteral("yyyy")))
    fs.ShortDateFormat.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  fs.LongDateFormat = QtPatternToSuiteFormat(locale.dateFormat(QLocale::LongFormat));
  const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
  fs.TimeSeparator = FirstSeparator(shortTime, u':');
  fs.ShortTimeFormat = QtPatternToSuiteFormat(shortTime);
  fs.LongTimeFormat = QtPatternToSuiteFormat(locale.timeFormat(QLocale::LongFormat));
  if (!locale.amText().isEmpty()) fs.TimeAMString = locale.amText();
  if (!locale.pmText().isEmpty()) fs.TimePMString = locale.pmText();

  fs.CurrencyString = locale.currencySymbol(QLocale::CurrencySymbol);
  fs.CurrencyDecimals = CurrencyDecimalsOf(locale);
  const QString positive = CurrencyShape(locale.toCurrencyString(1.0), fs.CurrencyString);
  if (positive.startsWith(u'$')) fs.CurrencyFormat = positive.contains(u' ') ? 2 : 0;
  else fs.CurrencyFormat = positive.contains(u' ') ? 3 : 1;
  const QString negative = CurrencyShape(locale.toCurrencyString(-1.0), fs.CurrencyString);
  fs.NegCurrFormat = 1;
  for (int i = 0; i < 16; ++i)
    if (negative == QStringView(kNegativePatterns[i])) fs.NegCurrFormat = uint8_t(i);
  return fs;
}

const QLocale &FormatSettingsLocale() {
  static const QLocale locale;
  return locale;
}

TFormatSettings &FormatSettings() {
  static TFormatSettings settings = TFormatSettings::FromLocale(FormatSettingsLocale());
  return settings;
}

QString QtPatternToSuiteFormat(const QString &qtPattern) {
  QString out;
  const int n = qtPattern.size();
  int i = 0;
  while (i < n) {
    const QChar c = qtPattern[i];
    if (c == u'\'') { // quoted literal: the suite quotes with the same character
      int j = qtPattern.indexOf(u'\'', i + 1);
      if (j < 0) j = n - 1;
      out += qtPattern.mid(i, j - i + 1);
      i = j + 1;
      continue;
    }
    const bool pAfter = i + 1 < n && (qtPattern[i + 1] == u'P' || qtPattern[i + 1] == u'p');
    if ((c == u'A' || c == u'a') && pAfter) {
      out += QStringLiteral("AMPM");
      i += 2;
      continue;
    }
    int run = 1;
    while (i + run < n && qtPattern[i + run] == c) ++run;
    const QString same(run, c);
    switch (c.unicode()) {
    case u'd': out += QString(qMin(run, 4), u'd'); break;
    case u'M': out += QString(qMin(run, 4), u'm'); break;
    case u'y': out += run >= 3 ? QStringLiteral("yyyy") : QStringLiteral("yy"); break;
    case u'h': case u'H': out += QString(qMin(run, 2), u'h'); break;
    case u'm': out += QString(qMin(run, 2), u'n'); break;
    case u's': out += QString(qMin(run, 2), u's'); break;
    case u'z': out += run >= 3 ? QStringLiteral("zzz") : QStringLiteral("z"); break;
    case u'A': case u'a': out += QStringLiteral("AMPM"); break;
    case u't': // time-zone name: the suite has no letter for it
      while (!out.isEmpty() && out.back().isSpace()) out.chop(1);
      break;
    default: out += same; break;
    }
    i += run;
  }
  return out;
}

} // namespace kel
