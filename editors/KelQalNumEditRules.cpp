/*
 * Implements the typing and display rules of the number editors as plain functions over a
 * TEditText or a string. The key rules share MakeRoomForKey, which clears the null display or the
 * selection before a key goes in; DecimalKeyAccepted tests a copy first, so a refused key leaves
 * the edit as it was. SeparatorsInForce picks the separators from the locale and the editor's
 * choices, and WithSeparators turns them into a format for the conversion functions. The remaining
 * functions build display text (padding, prefixes, sign decoration, fixed-point text) or filter
 * typed characters.
 */
#include "editors/KelQalNumEditRules.h"

#include "numtext/KelQalConvert.h"
#include "platform/KelFormatSettings.h"

#include <algorithm>

namespace kel {

void DeleteSelection(TEditText &edit) {
  // A zero or negative length changes nothing, neither the text nor the caret.
  if (edit.SelLength <= 0) return;
  edit.Text.remove(edit.SelStart, edit.SelLength);
  // SelStart is kept, so the caret ends where the selection began.
  edit.SelLength = 0;
}

TSeparators SeparatorsInForce(bool custom, QChar thousands, QChar decimal) {
  // This overload starts from the process-wide FormatSettings.
  return SeparatorsInForce(FormatSettings(), custom, thousands, decimal);
}

TSeparators SeparatorsInForce(const TFormatSettings &locale, bool custom, QChar thousands,
                              QChar decimal) {
  TSeparators inForce{locale.ThousandSeparator, locale.DecimalSeparator};
  // Without custom separators the locale's pair is returned, whatever characters were passed.
  if (!custom) return inForce;
  if (!decimal.isNull()) inForce.Decimal = decimal;
  if (!thousands.isNull())
    inForce.Thousands = thousands;
  else if (inForce.Thousands == inForce.Decimal)
    inForce.Thousands = locale.DecimalSeparator;
  return inForce;
}

TKelFormat WithSeparators(const TKelFormat &Base, const TSeparators &separators) {
  const TFormatSettings &base = Base.Settings();
  // When nothing differs, Base is returned as it is and no settings are copied.
  if (base.ThousandSeparator == separators.Thousands && base.DecimalSeparator == separators.Decimal)
    return Base;
  TFormatSettings own = base;
  own.ThousandSeparator = separators.Thousands;
  own.DecimalSeparator = separators.Decimal;
  return Base.WithSettings(std::move(own));
}

namespace {

// The key is about to replace what is selected, or the whole null display.
void MakeRoomForKey(TEditText &edit, bool isNull) {
  if (isNull) {
    // The whole null display goes, leaving an empty text with the caret at 0.
    edit = TEditText{};
    return;
  }
  DeleteSelection(edit);
}

} // namespace

TSignKeyAction SignKeyRule(QChar key, TEditText &edit, bool isNull, bool showPosSign) {
  MakeRoomForKey(edit, isNull);
  const bool plus = key == u'+';
  // Once text remains, the key only sets the sign, wherever the caret is: "-" on "12" gives
  // skaSetNegative.
  if (!edit.Text.isEmpty()) return plus ? skaSetPositive : skaSetNegative;
  // On an empty text "+" is typed only when positive values show their sign, and is swallowed
  // otherwise; "-" is always typed.
  if (plus) return showPosSign ? skaType : skaSwallow;
  return skaType;
}

bool DecimalKeyAccepted(TEditText &edit, QChar decimal, bool isNull) {
  if (!isNull) {
    // A copy is tested so that a refused key leaves text and selection unchanged.
    TEditText after = edit;
    DeleteSelection(after);
    // With "1.5" and ".5" selected, the copy becomes "1", so the separator is accepted.
    if (after.Text.contains(decimal)) return false;
  }
  MakeRoomForKey(edit, isNull);
  return true;
}

bool ForceDecimalsRefuses(const TEditText &edit, QChar decimal, int decimalPlaces) {
  const int sep = edit.Text.indexOf(decimal);
  // A text without a separator puts no cap on the digits.
  if (sep < 0) return false;
  // A negative SelLength counts as no selection.
  const int selEnd = edit.SelStart + std::max(edit.SelLength, 0);
  // A digit typed in front of the separator, or one that replaces the separator,
  // does not add to the decimal part.
  if (edit.SelStart <= sep) return false;
  const int decimalsNow = edit.Text.size() - sep - 1;
  const int replaced = selEnd - edit.SelStart;
  // With "1.23", 2 places and the caret at 4: 2 - 0 + 1 = 3 > 2, so the digit is refused; with the
  // "3" selected (start 3, length 1): 2 - 1 + 1 = 2, so it is accepted.
  return decimalsNow - replaced + 1 > decimalPlaces;
}

bool DecimalPartFull(const QString &text, QChar decimal, int decimalPlaces) {
  const int sep = text.indexOf(decimal);
  // "1.5" with 2 places has 1 character behind the separator, so the decimal part is not full.
  return sep >= 0 && text.size() - sep - 1 >= decimalPlaces;
}

bool RegroupEdit(TEditText &edit, bool lakh, bool keepBlanks, const TKelFormat &F) {
  // A text made only of separators or blanks returns false before anything is changed.
  if (StripThousands(edit.Text, F).isEmpty()) return false;
  const int oldLength = edit.Text.size();
  edit.Text = RegroupNumberText(edit.Text, lakh, keepBlanks, F);
  // The caret moves by the change in length: "1234" with the caret at 4 becomes "1,234" with the
  // caret at 5.
  const int caret = edit.SelStart + int(edit.Text.size()) - oldLength;
  // Deleting in front of a separator can shift the text by more than the caret had
  // in front of it; the caret then stays at the start.
  edit.SelStart = std::clamp(caret, 0, int(edit.Text.size()));
  edit.SelLength = 0;
  return true;
}

QString ZeroPadSigned(const QString &text, int width) {
  // "-12" at width 5 keeps the "-" and pads "12" to 4, giving "-0012".
  if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+'))
    return text.front() + PadLeftWith(text.mid(1), u'0', width - 1);
  return PadLeftWith(text, u'0', width);
}

QString ComparisonPrefix(TKelComparisonType type) {
  switch (type) {
  case ecEqual: return QStringLiteral("= ");
  case ecNotEqual: return QStringLiteral("<> ");
  case ecGreater: return QStringLiteral("> ");
  case ecGreaterEq: return QStringLiteral(">= ");
  case ecLess: return QStringLiteral("< ");
  case ecLessEq: return QStringLiteral("<= ");
  }
  // A value outside the listed cases gives an empty prefix.
  return QString();
}

bool TakeComparisonPrefix(QString &text, TKelComparisonType &type) {
  struct Prefix {
    QLatin1String Mark;
    TKelComparisonType Type;
  };
  // Two-character marks first, so that "<=" is not read as "<" followed by "=".
  static constexpr Prefix prefixes[] = {
      {QLatin1String("<>"), ecNotEqual},  {QLatin1String("<="), ecLessEq},
      {QLatin1String(">="), ecGreaterEq}, {QLatin1String("="), ecEqual},
      {QLatin1String(">"), ecGreater},    {QLatin1String("<"), ecLess},
  };
  // The first match wins, and only at the very start; the blank that ComparisonPrefix writes after
  // a mark stays in text.
  for (const Prefix &p : prefixes) {
    if (text.startsWith(p.Mark)) {
      type = p.Type;
      text.remove(0, p.Mark.size());
      return true;
    }
  }
  return false;
}

QString DecorateMagnitude(QString magnitude, int sign, const TFloatDecoration &how) {
  // A zero value never shows a sign.
  const bool showSign = sign < 0 || (sign > 0 && how.ShowPosSign);
  if (how.ZeroPadWidth > 0)
    magnitude = PadLeftWith(magnitude, u'0', showSign ? how.ZeroPadWidth - 1 : how.ZeroPadWidth);
  if (sign < 0)
    magnitude = how.NegAsBrackets ? u'(' + magnitude + u')' : u'-' + magnitude;
  else if (showSign)
    magnitude.prepend(u'+');
  // The prefix goes outside the sign and brackets: "> (12.50)".
  if (how.ShowComparison) magnitude.prepend(ComparisonPrefix(how.Comparison));
  return magnitude;
}

QString FixedPointText(Extended value, uint8_t decimals, bool trim, bool grouped, bool lakh,
                       const TKelFormat &F) {
  if (grouped)
    return trim ? FloatToGroupedTrimmedText(value, decimals, lakh, F)
                : FloatToGroupedText(value, decimals, lakh, F);
  return trim ? FloatToTrimmedText(value, decimals, F) : FloatToFixedText(value, decimals, F);
}

bool IsNumericChar(QChar ch, const TNumCharSet &set) {
  if (ch >= u'0' && ch <= u'9') return true;
  // A null separator never matches, so that separator cannot be typed.
  if (!set.Thousands.isNull() && ch == set.Thousands) return true;
  if (!set.Decimal.isNull() && ch == set.Decimal) return true;
  // Any other character, letters other than e and E included, is refused.
  switch (ch.unicode()) {
  case u'+': return set.Plus;
  case u'-': return set.Minus;
  case u'%': return set.Percent;
  case u'<':
  case u'=':
  case u'>': return set.Comparison;
  case u'(':
  case u')': return set.Brackets;
  case u'e':
  case u'E': return set.Exponent;
  default: return false;
  }
}

bool IsIPChar(QChar ch) { return (ch >= u'0' && ch <= u'9') || ch == u'.'; }

bool IsHexChar(QChar ch) {
  // Both upper and lower case hex letters are accepted.
  return (ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'F') || (ch >= u'a' && ch <= u'f');
}

} // namespace kel
