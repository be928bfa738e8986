// Fixed-point and scientific text of extended floats.

#include "numtext/KelDecimal18_p.h"
#include "numtext/KelDigitWriter_p.h"
#include "numtext/KelQalConvert.h"
#include "numtext/KelQalMath.h"
#include "platform/KelFormatSettings.h"

#include <cmath>

namespace kel {

using detail::Pow10U64;
using detail::RoundOffDigits;
using detail::TBackwardText;
using detail::TDecimal18;
using detail::ToDecimal18;

namespace {

constexpr int MaxFixedDecimals = 18;
constexpr int MaxSciDecimals = 17;

// How a negative value that rounds to zero is signed: the plain fixed text drops
// the sign of "0.00", the grouped text keeps it (-0.00).
enum TZeroSign { zsUnsigned, zsSigned };

// Infinities take their sign like any other value; NaN has none.
void PutNonFinite(TBackwardText &t, Extended Value) {
  t.PutText(std::isnan(Value) ? u"NAN" : u"INF");
}

// The exponent part "E+3" / "E-12".
void PutExponent(TBackwardText &t, int Exp) {
  t.PutDigits(uint64_t(Exp < 0 ? -int64_t(Exp) : Exp));
  t.Put(Exp < 0 ? u'-' : u'+');
  t.Put(u'E');
}

// Mantissa digits q (Count of them) as "d.ddd"; the separator only with decimals.
void PutMantissa(TBackwardText &t, uint64_t q, int Count, char16_t Dec) {
  if (Count > 1) {
    q = t.PutLowDigits(q, Count - 1);
    t.Put(Dec);
  }
  t.PutDigits(q);
}

// What the fixed text falls back to for more than 18 integer digits: all 18
// significant digits, without trailing zeros.
void PutLargeValue(TBackwardText &t, TDecimal18 d, char16_t Dec) {
  uint64_t q = d.Digits;
  int count = 18;
  while (count > 1 && q % 10 == 0) {
    q /= 10;
    --count;
  }
  PutExponent(t, d.Exp - 1);
  PutMantissa(t, q, count, Dec);
}

QString FixedText(Extended Value, int Decimals, const char16_t *GroupSep, bool Lakh,
                  TZeroSign ZeroSign, const TKelFormat &F) {
  if (F.Switches().BlankWhenZero && FloatIsZero(Value)) return QString();
  const int p = std::min(Decimals, MaxFixedDecimals);
  const TFormatSettings &fs = F.Settings();
  const char16_t dec = fs.DecimalSeparator.unicode();
  TBackwardText t;
  bool roundsToZero = false;
  const detail::TBinary bin = detail::Decompose(Value);
  // Below 2^-30 (about 9.3e-10) the 18-digit form cannot round up to an eighth
  // decimal.
  const TDecimal18 d =
      !bin.Finite || (bin.BinaryExp < -30 && p <= 8) ? TDecimal18{} : ToDecimal18(Value, bin);
  if (!bin.Finite) {
    PutNonFinite(t, Value);
  } else if (d.Exp > MaxFixedDecimals) {
    PutLargeValue(t, d, dec);
  } else {
    // Digits carries s decimals; keep f of them and append the missing zeros.
    const int s = MaxFixedDecimals - d.Exp;
    uint64_t q;
    int f;
    if (d.Digits == 0) {
      q = 0;
      f = 0;
    } else if (s <= p) {
      q = d.Digits;
      f = s;
    } else {
      q = RoundOffDigits(d.Digits, s - p);
      f = p;
    }
    roundsToZero = q == 0;
    t.PutZeros(p - f);
    q = t.PutLowDigits(q, f);
    if (p > 0) t.Put(dec);
    if (GroupSep)
      t.PutGroupedDigits(q, *GroupSep, Lakh);
    else
      t.PutDigits(q);
  }
  if (bin.IsNegative() && (ZeroSign == zsSigned || !roundsToZero))
    t.Put(u'-');
  else if (bin.IsPositive() && F.Switches().ShowPosSign)
    t.Put(u'+');
  return t.ToString();
}

// Trailing zeros and then a bare separator go; scientific and non-finite texts are
// left whole, their zeros belong to the exponent.
QString TrimFixed(QString S, const TKelFormat &F) {
  const QChar dec = F.Settings().DecimalSeparator;
  if (S.contains(u'E') || !S.contains(dec)) return S;
  S = StripTrailingChar(S, u'0');
  if (S.endsWith(dec)) S.chop(1);
  return S;
}

} // namespace

QString FloatToFixedText(Extended Value, uint8_t Decimals, const TKelFormat &F) {
  return FixedText(Value, Decimals, nullptr, false, zsUnsigned, F);
}

QString FloatToTrimmedText(Extended Value, uint8_t Decimals, const TKelFormat &F) {
  if (Decimals == 0) return FloatToFixedText(Value, 0, F);
  return TrimFixed(FloatToFixedText(Value, Decimals, F), F);
}

QString FloatToGroupedText(Extended Value, uint8_t Decimals, bool Lakh, const TKelFormat &F) {
  const char16_t sep = F.Settings().ThousandSeparator.unicode();
  return FixedText(Value, Decimals, &sep, Lakh, zsSigned, F);
}

QString FloatToGroupedTrimmedText(Extended Value, uint8_t Decimals, bool Lakh,
                                  const TKelFormat &F) {
  if (Decimals == 0) return FloatToGroupedText(Value, 0, Lakh, F);
  return TrimFixed(FloatToGroupedText(Value, Decimals, Lakh, F), F);
}

QString FloatToSciText(Extended Value, uint8_t Decimals, const TKelFormat &F) {
  if (F.Switches().BlankWhenZero && FloatIsZero(Value)) return QString();
  TBackwardText t;
  if (!std::isfinite(Value)) {
    PutNonFinite(t, Value);
    if (Value < 0) t.Put(u'-');
    return t.ToString();
  }
  const int p = std::min<int>(Decimals, MaxSciDecimals);
  const TDecimal18 d = ToDecimal18(Value);
  uint64_t q = 0;
  int exp = 0;
  if (d.Digits != 0) {
    q = RoundOffDigits(d.Digits, MaxSciDecimals - p);
    exp = d.Exp - 1;
    if (q == Pow10U64[p + 1]) { // 9.99 rounded up to 10.0
      q /= 10;
      ++exp;
    }
  }
  PutExponent(t, exp);
  PutMantissa(t, q, p + 1, F.Settings().DecimalSeparator.unicode());
  if (Value < 0) t.Put(u'-');
  return t.ToString();
}

QString FloatToTrimmedSciText(Extended Value, uint8_t Decimals, const TKelFormat &F) {
  const QString s = FloatToSciText(Value, Decimals, F);
  const qsizetype e = s.indexOf(u'E');
  if (e < 0) return s;
  return TrimFixed(s.left(e), F) + s.sliced(e);
}

bool RoundMoney(Extended Amount, int Decimals, int Units, uint64_t Limit, int64_t &Money) {
  if (!std::isfinite(Amount)) return false;
  const detail::TDecimal18 d = detail::ToDecimal18(std::fabs(Amount));
  // The digits below the last decimal shown.
  const int dropped = 18 - d.Exp - Decimals;
  if (dropped < 0) return false;
  uint64_t q = 0;
  if (dropped < 20) {
    const uint64_t p = detail::Pow10U64[dropped];
    q = d.Digits / p;
    const uint64_t r = d.Digits - q * p;
    if (r > p - r || (r == p - r && q % 2 == 1)) ++q;
  }
  const uint64_t unit = detail::Pow10U64[Units - Decimals];
  if (q > Limit / unit) return false;
  Money = Amount < 0 ? -int64_t(q * unit) : int64_t(q * unit);
  return true;
}

} // namespace kel
