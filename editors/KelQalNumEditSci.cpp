// TKelSciFloatEdit: floats in scientific notation, or fixed-point inside a range of
// magnitudes, with the base editor's key handling.

#include "editors/KelQalNumEdit.h"

#include "editors/KelQalNumEditSupport_p.h"
#include "numtext/KelQalConvert.h"
#include "numtext/KelQalMath.h"
#include "platform/KelFormatSettings.h"

namespace kel {

TKelSciFloatEdit::TKelSciFloatEdit(QWidget *parent) : TKelBaseEdit(parent) {
  // fFloatValue follows the text on every change.
  ConvertOnEveryChange(this, [this] { ConvertText(); });
  DoDisplay();
}

Extended TKelSciFloatEdit::AsFloat() {
  ConvertText();
  return fFloatValue;
}

void TKelSciFloatEdit::SetAsFloat(Extended Value) { SetEditorValue(this, fFloatValue, Value); }

void TKelSciFloatEdit::SetDecimalPlaces(uint8_t Value) {
  if (SetIfChanged(fDecimals, Value)) DoDisplay();
}

void TKelSciFloatEdit::SetSciRange(bool Value) {
  if (SetIfChanged(fSciRange, Value)) DoDisplay();
}

void TKelSciFloatEdit::SetSciMin(Extended Value) {
  // FloatsDiffer decides whether the new value counts as a change, so a value equal to the old one
  // does not redisplay.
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
  const TKelFormat format = TextFormat().WithBlankWhenZero(BlankWhenZero());
  const Extended magnitude = X < 0 ? -X : X;
  // Fixed point is used only when the range is on and the magnitude lies strictly between SciMin
  // and SciMax, or the value is zero: with 0.001 and 1e6, 12.5 shows fixed, but 1e6 itself shows
  // scientific. Lakh grouping is never used here.
  if (fSciRange && ((fSciMin < magnitude && magnitude < fSciMax) || FloatIsZero(X)))
    return FixedPointText(X, decimals, trim, fShowThousandSeparators, false, format);
  // Every other value is shown in scientific notation, trimmed or with the full decimals.
  return trim ? FloatToTrimmedSciText(X, decimals, format) : FloatToSciText(X, decimals, format);
}

bool TKelSciFloatEdit::IsValidChar(QChar Key) {
  // Plus stays typable by default; minus and the exponent letters are always allowed, and the
  // separators come from the editor's text format.
  TNumCharSet set;
  set.Minus = true;
  set.Exponent = true;
  const TKelFormat format = TextFormat();
  set.Thousands = format.Settings().ThousandSeparator;
  set.Decimal = format.Settings().DecimalSeparator;
  return IsNumericChar(Key, set);
}

void TKelSciFloatEdit::DoEnter() {
  if (ShowsFullAccuracy()) DoDisplay();
  TKelBaseEdit::DoEnter();
}

void TKelSciFloatEdit::DoDisplay() {
  if (fNull) return TKelBaseEdit::DoDisplay();
  // What is shown is the value from AsScaledFloat, not fFloatValue itself.
  ShowFormatted(DisplayValue(AsScaledFloat()));
}

void TKelSciFloatEdit::ConvertText() {
  if (fNull) {
    fFloatValue = 0;
  } else {
    const QString text = TrimBlanks(ControlText());
    fFloatValue =
        ReadFloatText({this, text, text, fFloatValue, fScale, fFullAccuracy, TextFormat()},
                      fOnConvert, [this](Extended X) { return DisplayValue(X); });
  }
  SetSign(FloatSign(fFloatValue));
}

void TKelSciFloatEdit::ValidateBounds() {
  if (!fBoundsValidation) return;
  // The check compares fFloatValue itself with the bounds.
  fBoundsValidationtype = BoundsCheck(fFloatValue, fBoundLower, fBoundUpper);
  const Extended bound = fBoundsValidationtype == evtBelowLower ? fBoundLower : fBoundUpper;
  // The bound text is always fixed point with fDecimals decimals, not in scientific notation and
  // not through ShownDecimals.
  ReportBounds(fBoundsValidationtype, FloatToFixedText(bound, fDecimals, TextFormat()));
}

} // namespace kel
