// TKelHexEdit: unsigned 32-bit values typed and shown in hexadecimal.

#include "editors/KelQalNumEdit.h"

#include "editors/KelQalNumEditSupport.h"
#include "numtext/KelQalConvert.h"

#include <algorithm>

namespace kel {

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
