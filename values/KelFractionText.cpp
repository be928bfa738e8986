// Fraction text: "3/4", "-2 3/4", and the forgiving readers for both forms.

#include "numtext/KelQalConvert.h"
#include "values/KelQalFractions.h"

namespace kel {

namespace {

QString Decimal(uint64_t v) { return QString::number(v); }

} // namespace

QString FractionToText(const TKelFraction &F, const TKelFormat &Format) {
  if (F.Numerator == 0) return Format.Switches().BlankWhenZero ? QString() : QStringLiteral("0");
  if (F.Denominator == 1) return IntToText(F.Numerator, Format);
  return IntToText(F.Numerator, Format) + u'/' + Decimal(F.Denominator);
}

QString MixedFractionToText(const TKelMixedFraction &F, const TKelFormat &Format) {
  if (F.Numerator == 0 && F.WholePart == 0)
    return Format.Switches().BlankWhenZero ? QString() : QStringLiteral("0");
  // The parts are plain digits: a sign belongs to the whole value, once.
  QString t = Decimal(F.Numerator) + u'/' + Decimal(F.Denominator);
  if (F.WholePart != 0)
    t = F.Numerator != 0 ? Decimal(F.WholePart) + u' ' + t : Decimal(F.WholePart);
  if (F.Negative)
    t.prepend(u'-');
  else if (Format.Switches().ShowPosSign)
    t.prepend(u'+');
  return t;
}

TKelFraction TextToFraction(QStringView S, const TKelFormat &F) {
  const QStringView t = TrimBlanks(S);
  if (t.isEmpty()) return {0, 1};
  const qsizetype p = t.indexOf(u'/');
  if (p < 0) return MakeFraction(TextToInt(t, F), 1);
  return MakeFraction(TextToInt(t.first(p), F), TextToLongWord(t.sliced(p + 1), F));
}

TKelMixedFraction TextToMixedFraction(QStringView S, const TKelFormat &F) {
  const QStringView t = TrimBlanks(S);
  if (t.isEmpty()) return {};
  const qsizetype slash = t.indexOf(u'/');
  const qsizetype space = t.indexOf(u' ');
  // A denominator that is left out reads as 1.
  const auto denominator = [&F](QStringView r) {
    r = TrimBlanks(r);
    return r.isEmpty() ? 1u : TextToLongWord(r, F);
  };
  if (space < 0) {
    if (slash < 0) return MakeMixedFraction(TextToInt(t, F), 0, 1);
    return MixedFromFraction(TextToInt(t.first(slash), F), denominator(t.sliced(slash + 1)));
  }
  const QStringView wholeText = t.first(space);
  const QStringView rest = TrimBlanks(t.sliced(space + 1));
  TKelMixedFraction r;
  const qsizetype c = rest.indexOf(u'/');
  if (c < 0)
    r = MakeMixedFraction(TextToInt(wholeText, F), TextToLongWord(rest, F), 1);
  else
    r = MakeMixedFraction(TextToInt(wholeText, F), TextToLongWord(rest.first(c), F),
                          denominator(rest.sliced(c + 1)));
  // "-0 1/2" is negative too: the typed sign is kept even where the whole part is 0.
  if (TrimBlanks(wholeText).startsWith(u'-') && r.WholePart == 0) r.Negative = true;
  return r;
}

} // namespace kel
