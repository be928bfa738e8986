// TKelPosFloatEdit, TKelFloatEdit and TKelPercentEdit: fixed-point values with a
// scale, full accuracy, comparison prefixes, brackets and percent signs.

#include "editors/KelQalNumEdit.h"

#include "editors/KelQalNumEditSupport_p.h"
#include "numtext/KelQalConvert.h"
#include "numtext/KelQalMath.h"
#include "platform/KelFormatSettings.h"
#include "uisettings/KelQalUICtrl.h"

namespace kel {

// ---- TKelPosFloatEdit -------------------------------------------------------------

TKelPosFloatEdit::TKelPosFloatEdit(QWidget *parent) : TKelPosFloatEdit(parent, TKelMadeAsBase()) {
  // The TKelMadeAsBase constructor does no display, so the text is first built here once the
  // object is complete; TKelFloatEdit uses that same constructor and displays in its own body
  // instead.
  DoDisplay();
}

TKelPosFloatEdit::TKelPosFloatEdit(QWidget *parent, TKelMadeAsBase) : TKelBaseNumericEdit(parent) {}

void TKelPosFloatEdit::SetComparisonType(TKelComparisonType Value) {
  // Like the other setters, this redisplays only when SetIfChanged reports that the field really
  // changed.
  if (SetIfChanged(fComparisonType, Value)) DoDisplay();
}

void TKelPosFloatEdit::SetShowComparisonType(bool Value) {
  if (SetIfChanged(fShowComparisonType, Value)) DoDisplay();
}

void TKelPosFloatEdit::SetNegAsBrackets(bool Value) {
  if (SetIfChanged(fNegAsBrackets, Value)) DoDisplay();
}

bool TKelPosFloatEdit::NegAsBracketsInForce() const {
  // A format control found for eutFormat overrides the editor's own setting; fNegAsBrackets counts
  // only when there is no such control.
  if (TKelUICtrl *ctrl = CtrlFor(eutFormat)) return ctrl->NegAsBrackets();
  return fNegAsBrackets;
}

TNumCharSet TKelPosFloatEdit::CharSet() const {
  TNumCharSet set = TKelBaseNumericEdit::CharSet();
  // Comparison characters can be typed only while the prefix is shown, since only then does
  // ConvertText strip one off.
  set.Comparison = fShowComparisonType;
  return set;
}

QString TKelPosFloatEdit::FormatValue(Extended X) const {
  // The magnitude is formatted without a sign; the sign is put on once below.
  const std::optional<QString> magnitude =
      FixedText(X < 0 ? -X : X, ShownDecimals(fDecimals), ShownTrimmed(), false);
  // When FixedText yields no text the editor shows an empty text, with no sign, brackets or
  // prefix.
  if (!magnitude) return QString();
  TFloatDecoration how;
  how.ShowPosSign = fShowPosSign;
  how.NegAsBrackets = NegAsBracketsInForce();
  how.ShowComparison = fShowComparisonType;
  how.Comparison = fComparisonType;
  // Padding fills up to MaxLength, and DecorateMagnitude keeps one place for a shown sign: with
  // MaxLength 6, -1.5 at 2 decimals becomes "1.50", then "01.50", then "-01.50".
  how.ZeroPadWidth = fZeroPad ? MaxLength() : 0;
  // Zero is passed as sign 0, so it never gets a plus sign or brackets.
  return DecorateMagnitude(*magnitude, X < 0 ? -1 : (X > 0 ? 1 : 0), how);
}

void TKelPosFloatEdit::DoEnter() {
  // When ShowsFullAccuracy holds, the text is rebuilt before the base enter handling runs.
  if (ShowsFullAccuracy()) DoDisplay();
  TKelBaseNumericEdit::DoEnter();
}

void TKelPosFloatEdit::DoDisplay() {
  if (fNull) return TKelBaseNumericEdit::DoDisplay();
  ShowFormatted(FormatValue(AsScaledFloat()));
}

void TKelPosFloatEdit::ConvertText() {
  // typed keeps the trimmed text with its prefix; text loses the prefix before it is read as a
  // number.
  const QString typed = TrimBlanks(ControlText());
  QString text = typed;
  // The comparison is taken from the text as it stands; the field, not the
  // property, so that the text being typed is not redisplayed under the caret.
  if (fShowComparisonType) TakeComparisonPrefix(text, fComparisonType);
  if (fNull) {
    fFloatValue = 0;
  } else {
    // The whole text, prefix included, is what the display is compared with.
    fFloatValue =
        ReadFloatText({this, text, typed, fFloatValue, fScale, fFullAccuracy, NumberFormat()},
                      fOnConvert, [this](Extended X) { return FormatValue(X); });
  }
  // The sign follows the converted value, and a null editor gets the sign of 0.
  SetSign(FloatSign(fFloatValue));
}

void TKelPosFloatEdit::ValidateBounds() { ValidateFloatBounds(fBoundLower, fBoundUpper); }

// ---- TKelFloatEdit ----------------------------------------------------------------

TKelFloatEdit::TKelFloatEdit(QWidget *parent) : TKelPosFloatEdit(parent, TKelMadeAsBase()) {
  DoDisplay();
}

TNumCharSet TKelFloatEdit::CharSet() const {
  TNumCharSet set = TKelPosFloatEdit::CharSet();
  set.Minus = fAllowNegInput;
  // Brackets are typable only when negative input is allowed and bracket notation is in force for
  // display.
  set.Brackets = fAllowNegInput && NegAsBracketsInForce();
  return set;
}

// ---- TKelPercentEdit --------------------------------------------------------------

TKelPercentEdit::TKelPercentEdit(QWidget *parent) : TKelBaseNumericEdit(parent) {
  // Two decimals are set before the first display, so the initial text already uses them.
  fDecimals = 2;
  DoDisplay();
}

Extended TKelPercentEdit::AsPercentage() {
  // The current text is converted first, so the result reflects what has been typed.
  ConvertText();
  return fFloatValue;
}

void TKelPercentEdit::SetAsPercentage(Extended Value) { SetEditorValue(this, fFloatValue, Value); }

// When scaled, fFloatValue holds the percentage and AsFloat the fraction: 12.5 held gives 0.125,
// and SetAsFloat(0.125) stores 12.5.
Extended TKelPercentEdit::AsFloat() { return fScaled ? fFloatValue / 100 : fFloatValue; }

void TKelPercentEdit::SetAsFloat(Extended Value) {
  SetEditorValue(this, fFloatValue, fScaled ? Value * 100 : Value);
}

void TKelPercentEdit::SetScaled(bool Value) {
  if (fScaled == Value) return;
  fScaled = Value;
  // The stored number is rescaled so that AsFloat gives the same result before and after the
  // switch: 0.25 becomes 25 when scaling is turned on.
  fFloatValue = Value ? fFloatValue * 100 : fFloatValue / 100;
  DoDisplay();
}

void TKelPercentEdit::SetShowPercent(bool Value) {
  if (SetIfChanged(fShowPercent, Value)) DoDisplay();
}

TNumCharSet TKelPercentEdit::CharSet() const {
  TNumCharSet set = TKelBaseNumericEdit::CharSet();
  set.Percent = true;
  // The percent sign is always typable; minus only when negative input is allowed.
  set.Minus = fAllowNegInput;
  return set;
}

QString TKelPercentEdit::FormatValue(Extended X) const {
  // Unlike the float editor, the sign here comes from FixedText itself, because the value is
  // passed with its sign.
  std::optional<QString> shown =
      FixedText(X, ShownDecimals(fDecimals), ShownTrimmed(), fShowPosSign);
  if (!shown) return QString();
  QString text = *std::move(shown);
  if (fShowPercent) text += u'%';
  // The percent sign is appended before padding, so it counts towards the width: "+5.00%" padded
  // to 8 gives "+005.00%".
  if (fZeroPad && MaxLength() > 0) text = ZeroPadSigned(text, MaxLength());
  return text;
}

void TKelPercentEdit::DoEnter() {
  if (ShowsFullAccuracy()) DoDisplay();
  TKelBaseNumericEdit::DoEnter();
}

void TKelPercentEdit::DoDisplay() {
  if (fNull) return TKelBaseNumericEdit::DoDisplay();
  ShowFormatted(FormatValue(fFloatValue));
}

void TKelPercentEdit::ConvertText() {
  if (fNull) {
    fFloatValue = 0;
  } else {
    const QString text = ControlText();
    // The percent editor reads with a scale of 1 and no OnConvert handler, and compares the
    // untrimmed control text with the display.
    fFloatValue = ReadFloatText({this, text, text, fFloatValue, 1, fFullAccuracy, NumberFormat()},
                                {}, [this](Extended X) { return FormatValue(X); });
  }
  SetSign(FloatSign(fFloatValue));
}

void TKelPercentEdit::ValidateBounds() { ValidateFloatBounds(fBoundLower, fBoundUpper); }

} // namespace kel
