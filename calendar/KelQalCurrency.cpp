/*
 * Converts amounts between floating point and fixed-point minor units (hundredths, ten-thousandths
 * and millionths), writes them as currency text and reads currency text back, and finds the EMU
 * currencies by code or by part of their name. Fixed-point amounts go SignedMoneyText, then
 * MoneyText for rounding and digits, then GroupCurrencyDigits and DecorateCurrency, which calls
 * PlaceCurrency for the symbol. Float amounts skip MoneyText and take their digits from
 * FloatToFixedText. A file-scope initializer fills the global placement and negative style from
 * the format settings during static initialization.
 */
#include "calendar/KelQalCurrency.h"
#include "platform/KelTr.h"

#include "numtext/KelQalConvert.h"
#include "numtext/KelQalMath.h"
#include "platform/KelExceptions.h"
#include "platform/KelFormatSettings.h"

#include <cmath>

namespace kel {

// Index 0 is the empty slot that stands for "no currency"; the lookups return 0 when nothing
// matches, so entries 1 to EMUCount are the currencies.
const std::array<QString, EMUCount + 1> EMUShortNames = {QString(),
                                                         QStringLiteral("ATS"),
                                                         QStringLiteral("BEF"),
                                                         QStringLiteral("FIM"),
                                                         QStringLiteral("FRF"),
                                                         QStringLiteral("DEM"),
                                                         QStringLiteral("IEP"),
                                                         QStringLiteral("ITL"),
                                                         QStringLiteral("LUF"),
                                                         QStringLiteral("NLG"),
                                                         QStringLiteral("PTE"),
                                                         QStringLiteral("ESP"),
                                                         QStringLiteral("GRD")};

const std::array<QString, EMUCount + 1> EMULongNames = {
    QString(),
    QStringLiteral("Austria, Schilling"),
    QStringLiteral("Belgium, Franc"),
    QStringLiteral("Finland, Markka"),
    QStringLiteral("France, Franc"),
    QStringLiteral("German, Mark (Deutsche Mark)"),
    QStringLiteral("Ireland, Punt"),
    QStringLiteral("Italy, Lira"),
    QStringLiteral("Luxembourg, Franc"),
    QStringLiteral("Netherlands, Guilder"),
    QStringLiteral("Portugal, Escudo"),
    QStringLiteral("Spain, Peseta"),
    QStringLiteral("Greece, Drachmes")};

// Indexed like the two name tables, with 0 in the empty slot.
const std::array<Extended, EMUCount + 1> EMURates = {
    0,        13.7603L, 40.3399L, 5.94573L, 6.55957L, 1.95583L, 0.787564L,
    1936.27L, 40.3399L, 2.20371L, 200.482L, 166.386L, 340.75L};

namespace {

// The locale's placement and negative style before anything else runs.
const bool kCurrencyGlobalsRead = (InitializeCurrencyGlobals(), true);

[[noreturn]] void InvalidValue() { throw EConvertError(TKelTr::tr("Invalid Value")); }

// Half to even: the processor's rounding mode is left at its default, round to
// nearest even.
Extended RoundHalfEven(Extended x) { return std::nearbyint(x); }

// The last return covers a CurrencyFormat value outside the four enumerators, which then gets the
// symbol in front.
QString PlaceCurrency(const QString &s, const TKelFormat &F) {
  const QString &cur = F.Settings().CurrencyString;
  switch (F.Switches().CurrencyFormat) {
  case cftSymVal: return cur + s;
  case cftValSym: return s + cur;
  case cftSymSpaceVal: return cur + u' ' + s;
  case cftValSpaceSym: return s + u' ' + cur;
  }
  return cur + s;
}

// Text of a fixed-point magnitude holding `units` decimal digits (10^units =
// scale), with Decimals digits, rounded half to even.
QString MoneyText(bool negative, uint64_t magnitude, int units, uint8_t decimals,
                  const TKelFormat &F) {
  // scale is 10^units; this file passes units 2, 4 or 6.
  uint64_t scale = 1;
  for (int i = 0; i < units; ++i)
    scale *= 10;
  // For example magnitude 12345 with units 2 gives whole 123 and fraction 45.
  uint64_t whole = magnitude / scale, fraction = magnitude % scale;
  QString text;
  if (decimals == 0) {
    // Half to even on the whole part: fraction 50 of scale 100 turns 123 into 124 but leaves 122
    // as it is.
    if (fraction > scale / 2 || (fraction == scale / 2 && whole % 2 == 1)) ++whole;
    text = GroupCurrencyDigits(QString::number(whole), F);
  } else {
    // When decimals is at least units nothing is rounded, and left() below shows at most units
    // digits.
    if (decimals < units) {
      uint64_t step = 1;
      for (int i = decimals; i < units; ++i)
        step *= 10;
      const uint64_t rest = fraction % step;
      // The dropped digits are not cleared, since left() cuts them off later. With units 4 and
      // decimals 2, fraction 1250 stays at "12" because 12 is even, while 1350 becomes 1450 and
      // shows "14".
      if (rest > step / 2 || (rest == step / 2 && (fraction / step) % 2 == 1)) fraction += step;
      // Carry into the whole part: fraction 9950 becomes 10050, so whole goes up by one and
      // fraction is 50, shown as "00".
      if (fraction >= scale) {
        ++whole;
        fraction %= scale;
      }
    }
    // Leading zeros are restored, so fraction 5 with units 2 reads "05".
    const QString digits = QString::number(fraction).rightJustified(units, u'0');
    text = GroupCurrencyDigits(QString::number(whole), F) + F.Settings().DecimalSeparator +
           digits.left(qMin<int>(decimals, units));
  }
  return DecorateCurrency(text, negative, F);
}

QString SignedMoneyText(int64_t amount, int units, uint8_t decimals, const TKelFormat &F) {
  if (F.Switches().BlankWhenZero && amount == 0) return QString();
  // Negating in unsigned arithmetic also covers INT64_MIN, whose negation does not fit int64_t.
  const uint64_t magnitude = amount < 0 ? 0 - uint64_t(amount) : uint64_t(amount);
  return MoneyText(amount < 0, magnitude, units, decimals, F);
}

} // namespace

int FindEMUShort(const QString &S) {
  // The code is compared exactly after ASCII upper-casing, so empty or unknown text gives 0.
  const QString code = AsciiUpper(S);
  for (int i = 1; i <= EMUCount; ++i)
    if (EMUShortNames[i] == code) return i;
  return 0;
}

int FindEMULong(const QString &S) {
  // Empty text is refused first because every name contains it, and the loop would then return 1.
  if (S.isEmpty()) return 0;
  const QString part = AsciiUpper(S);
  for (int i = 1; i <= EMUCount; ++i)
    if (AsciiUpper(EMULongNames[i]).contains(part)) return i;
  return 0;
}

// Maps a pattern number of NegCurrFormat to one of the negative styles; any number not listed,
// out-of-range ones included, gives nftFront.
TNegativeFormatType NegativeFormatOfPattern(int Pattern) {
  switch (Pattern) {
  case 0:
  case 4:
  case 14:
  case 15: return nftBrackets;
  case 3:
  case 7:
  case 10:
  case 11: return nftBack;
  case 2:
  case 12: return nftFrontAfter;
  case 6:
  case 13: return nftBackBefore;
  default: return nftFront;
  }
}

void GetSystemCurrencyFormat(QString &CurrencyStr, TCurrencyFormatType &CurrencyFormat,
                             TNegativeFormatType &NegativeFormat) {
  const TFormatSettings fs = TFormatSettings::FromLocale(QLocale());
  CurrencyStr = fs.CurrencyString;
  // The two low bits give one of the four placements of TCurrencyFormatType.
  CurrencyFormat = TCurrencyFormatType(fs.CurrencyFormat & 3);
  NegativeFormat = NegativeFormatOfPattern(fs.NegCurrFormat);
}

void InitializeCurrencyGlobals() {
  const TFormatSettings &fs = FormatSettings();
  GlobalCurrencyFormat = TCurrencyFormatType(fs.CurrencyFormat & 3);
  GlobalNegativeFormat = NegativeFormatOfPattern(fs.NegCurrFormat);
}

int64_t FloatToMinorUnits(Extended X, int Decimals) {
  // The limit of 18 decimals keeps the scale at 10^18 or less, which fits int64_t.
  if (!std::isfinite(X) || Decimals < 0 || Decimals > 18) InvalidValue();
  // Whole part and fraction apart: both are exact, and only the fraction is
  // multiplied in floating point. X * 10^Decimals in one product would lose the
  // last unit near 2^63, where the product's precision is a whole unit, so the
  // largest amounts of a type would not come back from their float.
  const Extended whole = std::trunc(X);
  // The lower bound -2^63 is allowed because it is exactly representable; 2^63 is not.
  if (!(whole >= -0x1p63L && whole < 0x1p63L)) InvalidValue();
  int64_t scale = 1;
  for (int i = 0; i < Decimals; ++i)
    scale *= 10;
  // trunc leaves the fraction with the sign of X. For example 12.34 with Decimals 2 gives whole 12
  // and fraction 34.
  const int64_t fraction = int64_t(RoundHalfEven((X - whole) * scale));
  int64_t units;
  // Both steps are checked, because near the limit the product can fit while adding the rounded
  // fraction does not.
  if (__builtin_mul_overflow(int64_t(whole), scale, &units) ||
      __builtin_add_overflow(units, fraction, &units))
    InvalidValue();
  return units;
}

TKelCurrency FloatToKelCurrency(Extended X) {
  // The result itself is tested: a whole-unit test would let amounts beyond
  // 21474836.47 overflow the hundredths.
  const int64_t units = FloatToMinorUnits(X, 2);
  if (units < INT32_MIN || units > INT32_MAX) InvalidValue();
  return TKelCurrency(units);
}

// Each divisor matches the Decimals its FloatTo... counterpart passes: 2, 6 and 4.
Extended KelCurrencyToFloat(TKelCurrency C) { return Extended(C) / 100; }

TKelLongCurrency FloatToKelLongCurrency(Extended X) { return FloatToMinorUnits(X, 6); }

Extended KelLongCurrencyToFloat(TKelLongCurrency L) { return Extended(L) / 1000000; }
Currency FloatToCurrency(Extended X) { return FloatToMinorUnits(X, 4); }
Extended CurrencyToFloat(Currency V) { return Extended(V) / 10000; }

// GroupDigits works in place, so it is given a copy and S stays unchanged.
QString GroupCurrencyDigits(const QString &S, const TKelFormat &F) {
  if (!F.Switches().GroupCurrency) return S;
  QString grouped = S;
  GroupDigits(grouped, false, F);
  return grouped;
}

// With the symbol "$" and "5.00": nftFront gives "-$5.00" and nftFrontAfter "$-5.00". Under
// cftValSym nftBack gives "5.00$-" and nftBackBefore "5.00-$".
QString DecorateCurrency(const QString &S, bool Negative, const TKelFormat &F) {
  const TKelSwitches &sw = F.Switches();
  if (!Negative) return sw.ShowCurrency ? PlaceCurrency(S, F) : S;
  if (!sw.ShowCurrency) {
    switch (sw.NegativeFormat) {
    case nftBrackets: return u'(' + S + u')';
    case nftBack:
    case nftBackBefore: return S + u'-';
    case nftFront:
    case nftFrontAfter: break;
    }
    return u'-' + S;
  }
  QString amount = S;
  if (sw.NegativeFormat == nftFrontAfter)
    amount = u'-' + amount;
  else if (sw.NegativeFormat == nftBackBefore)
    amount += u'-';
  const QString placed = PlaceCurrency(amount, F);
  switch (sw.NegativeFormat) {
  case nftBrackets: return u'(' + placed + u')';
  case nftFront: return u'-' + placed;
  case nftBack: return placed + u'-';
  case nftFrontAfter:
  case nftBackBefore: break;
  }
  return placed;
}

// Each overload passes its type's number of stored digits: 2 here, 6 for long currency and 4 for
// Currency.
QString KelCurrencyToText(TKelCurrency C, uint8_t Decimals, const TKelFormat &F) {
  return SignedMoneyText(C, 2, Decimals, F);
}

QString KelLongCurrencyToText(TKelLongCurrency L, uint8_t Decimals, const TKelFormat &F) {
  return SignedMoneyText(L, 6, Decimals, F);
}

QString CurrencyToText(Currency V, uint8_t Decimals, const TKelFormat &F) {
  return SignedMoneyText(V, 4, Decimals, F);
}

QString CurrencyToDefaultText(Currency V, const TKelFormat &F) {
  return CurrencyToText(V, F.Settings().CurrencyDecimals, F);
}

// Grouping is forced on a copy of the switches, and all other switches and settings are kept.
QString CurrencyToGroupedText(Currency V, const TKelFormat &F) {
  if (F.Switches().BlankWhenZero && V == 0) return QString();
  TKelSwitches grouped = F.Switches();
  grouped.GroupCurrency = true;
  return CurrencyToText(V, F.Settings().CurrencyDecimals, F.WithSwitches(grouped));
}

// The sign comes from X < 0, so negative zero is written without a minus sign.
QString FloatToCurrencyText(Extended X, uint8_t Decimals, const TKelFormat &F) {
  if (F.Switches().BlankWhenZero && FloatIsZero(X)) return QString();
  return DecorateCurrency(FloatToFixedText(std::fabs(X), Decimals, F), X < 0, F);
}

QString FloatToGroupedCurrencyText(Extended X, uint8_t Decimals, const TKelFormat &F) {
  if (F.Switches().BlankWhenZero && FloatIsZero(X)) return QString();
  return DecorateCurrency(FloatToGroupedText(std::fabs(X), Decimals, false, F), X < 0, F);
}

QString StripCurrencyStr(const QString &S, const TKelFormat &F) {
  const QString &cur = F.Settings().CurrencyString;
  if (cur.isEmpty()) return S;
  // Case-insensitive search folds character by character, so positions in the
  // folded text are positions in S (a full upper-casing may change the length).
  QString s = S;
  // The search starts again at 0 after each removal, so every occurrence goes: with "kr", "KR 5
  // kr" becomes " 5 ".
  for (qsizetype at; (at = s.indexOf(cur, 0, Qt::CaseInsensitive)) >= 0;)
    s.remove(at, cur.size());
  return s;
}

// Thousands separators are stripped first, then the currency string, then the sign marks (which
// set negative). Blank text, or text that is only these marks, reads as 0. For example "$1,234.5"
// becomes "1234.5", stored as 12345000 ten-thousandths.
Currency TextToCurrency(const QString &S, const TKelFormat &F) {
  if (TrimBlanks(S).isEmpty()) return 0;
  bool negative = false;
  const QString text =
      TrimBlanks(StripSignMarks(StripCurrencyStr(StripThousands(S, F), F), negative));
  if (text.isEmpty()) return 0;
  const Extended magnitude = RoundHalfEven(TextToFloat(text, F) * 10000);
  const Extended amount = negative ? -magnitude : magnitude;
  // Beyond the type the amount is as unreadable as malformed text.
  if (!(amount >= -0x1p63L && amount < 0x1p63L)) {
    // Out of range, the amount raises only while FloatErrors is on; otherwise it reads as 0.
    if (F.Switches().FloatErrors) InvalidValue();
    return 0;
  }
  return Currency(amount);
}

} // namespace kel
