// TKelSciFloatEdit, TKelIPEdit and TKelHexEdit: scientific notation, IPv4
// addresses and hexadecimal numbers, with the base editor's key handling.

#include "editors/KelQalNumEdit.h"

#include "editors/KelQalNumEditSupport.h"
#include "numtext/KelQalConvert.h"
#include "numtext/KelQalMath.h"
#include "platform/KelFormatSettings.h"

#include <algorithm>

namespace kel {

// ---- TKelSciFloatEdit -------------------------------------------------------------

TKelSciFloatEdit::TKelSciFloatEdit(QWidget *parent) : TKelBaseEdit(parent) {
  ConvertOnEveryChange(this, [this] { ConvertText(); });
  DoDisplay();
}

Extended TKelSciFloatEdit::AsFloat() {
  ConvertText();
  return fFloatValue;
}

void TKelSciFloatEdit::SetAsFloat(Extended Value) { SetEditorValue(this, fFloatValue, Value); }

void TKelSciFloatEdit::SetAsScaledFloat(Extended Value) {
  SetEditorValue(this, fFloatValue, Value * fScale);
}

void TKelSciFloatEdit::SetScale(Extended Value) {
  if (SetIfChanged(fScale, UsableScale(Value))) DoDisplay();
}

void TKelSciFloatEdit::SetDecimalPlaces(uint8_t Value) {
  if (SetIfChanged(fDecimals, Value)) DoDisplay();
}

void TKelSciFloatEdit::SetSciRange(bool Value) {
  if (SetIfChanged(fSciRange, Value)) DoDisplay();
}

void TKelSciFloatEdit::SetSciMin(Extended Value) {
  if (!FloatsDiffer(Value, fSciMin)) return;
  fSciMin = Value;
  DoDisplay();
}

void TKelSciFloatEdit::SetSciMax(Extended Value) {
  if (!FloatsDiffer(Value, fSciMax)) return;
  fSciMax = Value;
  DoDisplay();
}

void TKelSciFloatEdit::SetShowThousandSeparators(bool Value) {
  if (SetIfChanged(fShowThousandSeparators, Value)) DoDisplay();
}

QString TKelSciFloatEdit::DisplayValue(Extended X) const {
  const uint8_t decimals = ShownDecimals(fDecimals);
  const bool trim = ShownTrimmed();
  TValueGuard blank(GlobalBlankWhenZero, BlankWhenZero());
  const Extended magnitude = X < 0 ? -X : X;
  if (fSciRange && ((fSciMin < magnitude && magnitude < fSciMax) || FloatIsZero(X)))
    return FixedPointText(X, decimals, trim, fShowThousandSeparators, false);
  return trim ? FloatToTrimmedSciText(X, decimals) : FloatToSciText(X, decimals);
}

bool TKelSciFloatEdit::IsValidChar(QChar Key) {
  TNumCharSet set;
  set.Minus = true;
  set.Exponent = true;
  set.Thousands = FormatSettings().ThousandSeparator;
  set.Decimal = FormatSettings().DecimalSeparator;
  return IsNumericChar(Key, set);
}

void TKelSciFloatEdit::DoEnter() {
  if (ShowsFullAccuracy()) DoDisplay();
  TKelBaseEdit::DoEnter();
}

void TKelSciFloatEdit::DoDisplay() {
  if (fNull) return TKelBaseEdit::DoDisplay();
  SetText(DisplayValue(AsScaledFloat()));
}

void TKelSciFloatEdit::ConvertText() {
  if (fNull) {
    fFloatValue = 0;
  } else {
    const QString text = TrimBlanks(ControlText());
    fFloatValue = ReadFloatText({this, text, text, fFloatValue, fScale, fFullAccuracy}, fOnConvert,
                                [this](Extended X) { return DisplayValue(X); });
  }
  SetSign(FloatSign(fFloatValue));
}

void TKelSciFloatEdit::ValidateBounds() {
  if (!fBoundsValidation) return;
  fBoundsValidationtype = BoundsCheck(fFloatValue, fBoundLower, fBoundUpper);
  const Extended bound = fBoundsValidationtype == evtBelowLower ? fBoundLower : fBoundUpper;
  ReportBounds(fBoundsValidationtype, FloatToFixedText(bound, fDecimals));
}

// ---- TKelIPEdit -------------------------------------------------------------------

TKelIPEdit::TKelIPEdit(QWidget *parent) : TKelBaseEdit(parent) {
  ConvertOnEveryChange(this, [this] { ConvertText(); });
  DoDisplay();
}

uint32_t TKelIPEdit::AsLongWord() {
  ConvertText();
  return FLongWord;
}

void TKelIPEdit::SetAsLongWord(uint32_t Value) { SetEditorValue(this, FLongWord, Value); }

QString TKelIPEdit::BoundLower() const { return LongWordToIPText(fBoundLower); }
void TKelIPEdit::SetBoundLower(const QString &Value) { fBoundLower = IPTextToLongWord(Value); }
QString TKelIPEdit::BoundUpper() const { return LongWordToIPText(fBoundUpper); }
void TKelIPEdit::SetBoundUpper(const QString &Value) { fBoundUpper = IPTextToLongWord(Value); }

bool TKelIPEdit::IsValidChar(QChar Key) { return IsIPChar(Key); }

void TKelIPEdit::DoDisplay() {
  if (fNull) return TKelBaseEdit::DoDisplay();
  SetText(BlankWhenZero() && FLongWord == 0 ? QString() : LongWordToIPText(FLongWord));
}

void TKelIPEdit::ConvertText() {
  if (fNull) {
    FLongWord = 0;
    return;
  }
  // Components above 255 are an error only when the field is left: while typing
  // "300" on the way to "30.0.0.1" nothing is wrong yet.
  TValueGuard errors(GlobalIPErrors, fCheckforErrors);
  try {
    FLongWord = IPTextToLongWord(ControlText());
  } catch (...) {
    RefocusLater();
    // Without a handler the exit sequence reports the error; a handler takes its
    // place, and leaving goes on (redisplay, bounds, OnExit) with the field still
    // holding the focus, so the entry has not passed.
    if (!OnConvertError()) throw;
    MarkEntryFailed();
    OnConvertError()(this, ControlText());
  }
}

void TKelIPEdit::ValidateBounds() {
  if (!fBoundsValidation) return;
  fBoundsValidationtype = BoundsCheck(FLongWord, fBoundLower, fBoundUpper);
  const uint32_t bound = fBoundsValidationtype == evtBelowLower ? fBoundLower : fBoundUpper;
  ReportBounds(fBoundsValidationtype, LongWordToIPText(bound));
}

// ---- TKelHexEdit ------------------------------------------------------------------

TKelHexEdit::TKelHexEdit(QWidget *parent) : TKelBaseEdit(parent) {
  ConvertOnEveryChange(this, [this] { ConvertText(); });
  SetMaxLength(8);
  DoDisplay();
}

uint32_t TKelHexEdit::AsLongWord() {
  ConvertText();
  return FLongWord;
}

void TKelHexEdit::SetAsLongWord(uint32_t Value) { SetEditorValue(this, FLongWord, Value); }

QString TKelHexEdit::BoundLower() const { return Int64ToZeroHexText(fBoundLower, 8); }
void TKelHexEdit::SetBoundLower(const QString &Value) {
  fBoundLower = uint32_t(HexTextToInt(Value));
}
QString TKelHexEdit::BoundUpper() const { return Int64ToZeroHexText(fBoundUpper, 8); }
void TKelHexEdit::SetBoundUpper(const QString &Value) {
  fBoundUpper = uint32_t(HexTextToInt(Value));
}

void TKelHexEdit::SetZeroPad(bool Value) {
  if (SetIfChanged(fZeroPad, Value)) DoDisplay();
}

bool TKelHexEdit::IsValidChar(QChar Key) { return IsHexChar(Key); }

void TKelHexEdit::DoDisplay() {
  if (fNull) return TKelBaseEdit::DoDisplay();
  QString text;
  {
    const bool blankWhenZero = BlankWhenZero();
    TValueGuard blank(GlobalBlankWhenZero, blankWhenZero);
    if (!(blankWhenZero && FLongWord == 0)) {
      text = fZeroPad && MaxLength() > 0
                 ? Int64ToZeroHexText(FLongWord, uint8_t(std::min(MaxLength(), 255)))
                 : Int64ToHexText(FLongWord);
    }
  }
  SetText(text);
}

void TKelHexEdit::ConvertText() { FLongWord = fNull ? 0 : uint32_t(HexTextToInt(ControlText())); }

void TKelHexEdit::ValidateBounds() {
  if (!fBoundsValidation) return;
  fBoundsValidationtype = BoundsCheck(FLongWord, fBoundLower, fBoundUpper);
  const uint32_t bound = fBoundsValidationtype == evtBelowLower ? fBoundLower : fBoundUpper;
  ReportBounds(fBoundsValidationtype, Int64ToZeroHexText(bound, 8));
}

} // namespace kel
