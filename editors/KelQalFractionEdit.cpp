// TKelFractionEdit, numerator over denominator, and TKelFractEdit, mixed fractions
// on one line.

#include "editors/KelQalFractionEdit.h"

#include "editors/KelQalNumEditRules.h"
#include "editors/KelQalNumEditSupport_p.h"
#include "numtext/KelQalConvert.h"
#include "numtext/KelQalMath.h"
#include "platform/KelExceptions.h"
#include "platform/KelFormatSettings.h"
#include "platform/ui/KelMessages.h"
#include "platform/KelTr.h"

#include <QResizeEvent>
#include <exception>

namespace kel {

// ---- TKelFractionEdit -------------------------------------------------------------

TKelDenominatorEdit::TKelDenominatorEdit(QWidget *parent) : TKelPosEdit(parent, TKelMadeAsBase()) {
  fIntValue = 1;
  DoDisplay();
}

// Only the conversion that ends the entry checks; typing may pass through 0.
void TKelDenominatorEdit::ConvertText() {
  TKelPosEdit::ConvertText();
  if (fCheckforErrors && !fNull && fIntValue == 0)
    throw EMathError(TKelTr::tr("Denominator cannot be 0"));
}

TKelFractionEdit::TKelFractionEdit(QWidget *parent)
    : TKelTwoPartEdit(parent), NumeratorEdit(new TKelIntEdit(this)),
      DenominatorEdit(new TKelDenominatorEdit(this)), SepLine(new TKelHLine(this)) {
  SepLine->setGeometry(0, 22, 71, 2);
  SepLine->SetLineColor(fColorLine);
  NumeratorEdit->setGeometry(0, 0, 71, 21);
  DenominatorEdit->setGeometry(0, 25, 71, 21);
  // What a screen reader calls the parts.
  NumeratorEdit->setAccessibleName(TKelTr::tr("Numerator"));
  DenominatorEdit->setAccessibleName(TKelTr::tr("Denominator"));
  SetParts(NumeratorEdit, DenominatorEdit);
  RelayMouse(SepLine);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  resize(71, 46);
  LayoutParts();
}

QSize TKelFractionEdit::sizeHint() const {
  return QSize(71, AutoHeight());
}

// ---- The value

void TKelFractionEdit::StoreParts(int32_t Numerator, uint32_t Denominator) {
  SetNull(false);
  NumeratorEdit->SetAsInteger(Numerator);
  DenominatorEdit->SetAsLongWord(Denominator);
}

void TKelFractionEdit::SetNumerator(int32_t Value) {
  if (Value != Numerator() || fNull) StoreParts(Value, Denominator());
}

void TKelFractionEdit::SetDenominator(uint32_t Value) {
  if (Value != 0 && (Value != Denominator() || fNull)) StoreParts(Numerator(), Value);
}

TKelFraction TKelFractionEdit::AsFraction() { return MakeFraction(Numerator(), Denominator()); }

void TKelFractionEdit::SetAsFraction(const TKelFraction &Value) {
  const TKelFraction checked = MakeFraction(Value.Numerator, Value.Denominator);
  if (checked.Numerator != Numerator() || checked.Denominator != Denominator() || fNull)
    StoreParts(checked.Numerator, checked.Denominator);
}

Extended TKelFractionEdit::AsFloat() {
  const TKelFraction f = AsFraction();
  return Extended(f.Numerator) / f.Denominator;
}

// ---- Look and layout

void TKelFractionEdit::SetLineWidth(int Value) {
  const int difference = Value - SepLine->LineWidth();
  if (difference == 0) return;
  SepLine->SetLineWidth(Value);
  resize(width(), height() + difference);
  LayoutParts();
}

void TKelFractionEdit::SetColorLine(TColor Value) {
  if (SetIfChanged(fColorLine, Value)) ColorTheLine();
}

void TKelFractionEdit::ColorTheLine() {
  if (isEnabled()) return SepLine->SetLineColor(fColorLine);
  TColor disabled = clNone;
  TakeColor(NumeratorEdit->UsedColorSet()->BorderDisabledColor(), clWindow, disabled);
  SepLine->SetLineColor(disabled);
}

// Each editor takes half of what the line leaves.
void TKelFractionEdit::LayoutParts() {
  const int lineWidth = SepLine->LineWidth();
  const int partHeight = (height() - (lineWidth + 2)) / 2;
  NumeratorEdit->setGeometry(0, 0, width(), partHeight);
  SepLine->setGeometry(0, partHeight + 1, width(), lineWidth);
  DenominatorEdit->setGeometry(0, partHeight + lineWidth + 2, width(), partHeight);
  updateGeometry();
}

// The parts have taken the panel's font; with AutoSize the panel takes their
// height.
void TKelFractionEdit::FontChanged() {
  FitAutoHeight();
  LayoutParts();
}

int TKelFractionEdit::AutoHeight() const {
  return 2 * NumeratorEdit->sizeHint().height() + SepLine->LineWidth() + 2;
}

// A height given to the edit is shared out to the parts even with AutoSize: the
// fraction link gives the edit its own height (40 in the demo's row), which the
// parts' height would otherwise undo.
void TKelFractionEdit::resizeEvent(QResizeEvent *event) {
  TKelTwoPartPanel::resizeEvent(event);
  LayoutParts();
}

void TKelFractionEdit::changeEvent(QEvent *event) {
  TKelTwoPartPanel::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) CallGuarded([this] { ColorTheLine(); }, this);
}

// ---- TKelFractEdit ----------------------------------------------------------------

TKelFractEdit::TKelFractEdit(QWidget *parent) : TKelBaseEdit(parent) {
  // The value follows the text as it is typed. A text on its way to a fraction may
  // not read yet ("1/0" before "1/05"): the value then stays as it was, and
  // leaving the field reports the text if it still does not read.
  ConvertOnEveryChange(this, [this] {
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
  if (Value.Denominator == 0) throw EMathError(TKelTr::tr("Denominator cannot be 0"));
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
  if (SetIfChanged(fFractionDisplay, Value)) DoDisplay();
}

void TKelFractEdit::SetDecimalPlaces(uint8_t Value) {
  if (SetIfChanged(fDecimals, Value)) DoDisplay();
}

void TKelFractEdit::SetDecimalsFract(uint8_t Value) {
  if (!SetIfChanged(fDecimalsFract, Value)) return;
  SyncFromFloat(fFloatValue);
  DoDisplay();
}

void TKelFractEdit::SetFullAccuracy(bool Value) {
  if (SetIfChanged(fFullAccuracy, Value) && !Value) ConvertText();
}

void TKelFractEdit::SetTrimTrailingZeroes(bool Value) {
  if (SetIfChanged(fTrimTrailingZeroes, Value)) DoDisplay();
}

// ---- Typing, display and conversion

bool TKelFractEdit::IsValidChar(QChar Key) {
  const TKelFormat format = TextFormat();
  const TFormatSettings &fs = format.Settings();
  TNumCharSet set;
  set.Minus = fAllowNegInput;
  set.Thousands = fs.ThousandSeparator;
  set.Decimal = fs.DecimalSeparator;
  return Key == u' ' || Key == u'/' || IsNumericChar(Key, set);
}

QString TKelFractEdit::DisplayText() const {
  const bool blankWhenZero = BlankWhenZero();
  const TKelFormat format = TextFormat().WithBlankWhenZero(blankWhenZero);
  if (blankWhenZero && MixedFractionIsZero(FFraction)) return QString();
  if (fFractionDisplay == eftExpr) return FExpression;
  return fTrimTrailingZeroes ? FloatToTrimmedText(fFloatValue, fDecimals, format)
                             : FloatToFixedText(fFloatValue, fDecimals, format);
}

void TKelFractEdit::DoDisplay() {
  if (fNull) return TKelBaseEdit::DoDisplay();
  ShowFormatted(DisplayText());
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
  const TKelFormat format = TextFormat();
  if (!text.contains(format.Settings().DecimalSeparator)) {
    SyncFromExpression(text);
  } else if (!fFullAccuracy || text != FloatToFixedText(fFloatValue, fDecimals, format)) {
    SyncFromFloat(TextToFloat(text, format));
  }
  // else the text still shows the value: with full accuracy the value stays whole,
  // its fraction too (1/3 on show as 0.3333 is still 1/3, not 333333333/10^9).
  SetSign(FloatSign(fFloatValue));
}

void TKelFractEdit::ValidateBounds() {
  if (!fBoundsValidation) return;
  fBoundsValidationtype = BoundsCheck(fFloatValue, fBoundLower, fBoundUpper);
  const Extended bound = fBoundsValidationtype == evtBelowLower ? fBoundLower : fBoundUpper;
  ReportBounds(fBoundsValidationtype, FloatToFixedText(bound, fDecimals, TextFormat()));
}

} // namespace kel
