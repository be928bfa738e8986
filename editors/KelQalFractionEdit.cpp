// TKelFractEdit: mixed fractions on one line.

#include "editors/KelQalFractionEdit.h"

#include "editors/KelQalNumEditRules.h"
#include "editors/KelQalNumEditSupport.h"
#include "numtext/KelQalConvert.h"
#include "numtext/KelQalMath.h"
#include "platform/KelExceptions.h"
#include "platform/KelFormatSettings.h"

#include <exception>

namespace kel {

// ---- TKelFractEdit ----------------------------------------------------------------

TKelFractEdit::TKelFractEdit(QWidget *parent) : TKelBaseEdit(parent) {
  // The value follows the text as it is typed. A text on its way to a fraction may
  // not read yet ("1/0" before "1/05"): the value then stays as it was, and
  // leaving the field reports the text if it still does not read.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (IsLoading()) return;
    try {
      ConvertText();
    } catch (const std::exception &) {
    }
  });
  DoDisplay();
}

// ---- The three forms

void TKelFractEdit::SyncFromFloat(Extended Value) {
  const TKelMixedFraction fraction = FloatToMixedFraction(Value, fDecimalsFract);
  fFloatValue = Value;
  FFraction = fraction;
  FExpression = MixedFractionToText(fraction);
}

void TKelFractEdit::SyncFromFraction(const TKelMixedFraction &Value) {
  if (Value.Denominator == 0) throw EMathError(QStringLiteral("Denominator cannot be 0"));
  FFraction = Value;
  fFloatValue = MixedFractionToFloat(Value);
  FExpression = MixedFractionToText(Value);
}

void TKelFractEdit::SyncFromExpression(const QString &Value) {
  const TKelMixedFraction fraction = TextToMixedFraction(Value);
  FExpression = Value;
  FFraction = fraction;
  fFloatValue = MixedFractionToFloat(fraction);
}

void TKelFractEdit::ShowWritten() {
  if (fNull)
    SetNull(false);
  else
    DoDisplay();
}

// ---- Value properties

QString TKelFractEdit::AsExpr() {
  ConvertText();
  return FExpression;
}

void TKelFractEdit::SetAsExpr(const QString &Value) {
  if (Value == FExpression && !fNull) return;
  SyncFromExpression(Value);
  ShowWritten();
}

Extended TKelFractEdit::AsFloat() {
  ConvertText();
  return fFloatValue;
}

void TKelFractEdit::SetAsFloat(Extended Value) {
  if (Value == fFloatValue && !fNull) return;
  SyncFromFloat(Value);
  ShowWritten();
}

TKelMixedFraction TKelFractEdit::AsFraction() {
  ConvertText();
  return FFraction;
}

void TKelFractEdit::SetAsFraction(const TKelMixedFraction &Value) {
  if (!MixedFractionsDiffer(Value, FFraction, true) && !fNull) return;
  SyncFromFraction(Value);
  ShowWritten();
}

void TKelFractEdit::Add(const TKelMixedFraction &Value) {
  SetAsFraction(AddMixedFractions(AsFraction(), Value));
}

void TKelFractEdit::Subtract(const TKelMixedFraction &Value) {
  SetAsFraction(SubtractMixedFractions(AsFraction(), Value));
}

void TKelFractEdit::Multiply(const TKelMixedFraction &Value) {
  SetAsFraction(MultiplyMixedFractions(AsFraction(), Value));
}

void TKelFractEdit::Divide(const TKelMixedFraction &Value) {
  SetAsFraction(DivideMixedFractions(AsFraction(), Value));
}

void TKelFractEdit::Invert() { SetAsFraction(InvertMixedFraction(AsFraction())); }

void TKelFractEdit::Reduce() { SetAsFraction(ReduceMixedFraction(AsFraction())); }

// ---- Settings

void TKelFractEdit::SetFractionDisplay(TKelFractionDisplay Value) {
  if (Change(fFractionDisplay, Value)) DoDisplay();
}

void TKelFractEdit::SetDecimalPlaces(uint8_t Value) {
  if (Change(fDecimals, Value)) DoDisplay();
}

void TKelFractEdit::SetDecimalsFract(uint8_t Value) {
  if (!Change(fDecimalsFract, Value)) return;
  SyncFromFloat(fFloatValue);
  DoDisplay();
}

void TKelFractEdit::SetFullAccuracy(bool Value) {
  if (Change(fFullAccuracy, Value) && !Value) ConvertText();
}

void TKelFractEdit::SetTrimTrailingZeroes(bool Value) {
  if (Change(fTrimTrailingZeroes, Value)) DoDisplay();
}

// ---- Typing, display and conversion

bool TKelFractEdit::IsValidChar(QChar Key) {
  const TFormatSettings &fs = FormatSettings();
  TNumCharSet set;
  set.Minus = fAllowNegInput;
  set.Thousands = fs.ThousandSeparator;
  set.Decimal = fs.DecimalSeparator;
  return Key == u' ' || Key == u'/' || IsNumericChar(Key, set);
}

QString TKelFractEdit::DisplayText() const {
  const bool blankWhenZero = BlankWhenZero();
  TValueGuard blank(GlobalBlankWhenZero, blankWhenZero);
  if (blankWhenZero && MixedFractionIsZero(FFraction)) return QString();
  if (fFractionDisplay == eftExpr) return FExpression;
  return fTrimTrailingZeroes ? FloatToTrimmedText(fFloatValue, fDecimals)
                             : FloatToFixedText(fFloatValue, fDecimals);
}

void TKelFractEdit::DoDisplay() {
  if (fNull) return TKelBaseEdit::DoDisplay();
  SetText(DisplayText());
}

// Text without the decimal separator is a fraction and stays as typed; a decimal
// number becomes the fraction of its DecimalsFract digits.
void TKelFractEdit::ConvertText() {
  if (fNull) {
    FExpression = QStringLiteral("0");
    fFloatValue = 0;
    FFraction = {};
    return;
  }
  const QString text = ControlText();
  if (!text.contains(FormatSettings().DecimalSeparator)) {
    SyncFromExpression(text);
  } else if (!fFullAccuracy || text != FloatToFixedText(fFloatValue, fDecimals)) {
    SyncFromFloat(TextToFloat(text));
  }
  // else the text still shows the value: with full accuracy the value stays whole,
  // its fraction too (1/3 on show as 0.3333 is still 1/3, not 333333333/10^9).
  SetSign(FloatSign(fFloatValue));
}

void TKelFractEdit::ValidateBounds() {
  if (!fBoundsValidation) return;
  fBoundsValidationtype = BoundsCheck(fFloatValue, fBoundLower, fBoundUpper);
  const Extended bound = fBoundsValidationtype == evtBelowLower ? fBoundLower : fBoundUpper;
  if (ReportOutOfBounds(this, fBoundsValidationtype, FloatToFixedText(bound, fDecimals)))
    RefocusLater();
}

} // namespace kel
