// TKelHexEdit: unsigned 32-bit values typed and shown in hexadecimal.

#include "editors/KelQalNumEdit.h"

#include "editors/KelQalNumEditSupport_p.h"
#include "numtext/KelQalConvert.h"

#include <algorithm>

namespace kel {

TKelHexEdit::TKelHexEdit(QWidget *parent) : TKelBaseEdit(parent) {
  // FLongWord follows the text on every change, not only when the field is left.
  ConvertOnEveryChange(this, [this] { ConvertText(); });
  // Eight hex digits hold exactly 32 bits.
  SetMaxLength(8);
  DoDisplay();
}

// Bound texts always have eight digits, filled with leading zeros.
QString TKelHexEdit::BoundText(uint32_t Value) { return Int64ToZeroHexText(Value, 8); }
uint32_t TKelHexEdit::BoundOfText(const QString &Text) { return uint32_t(HexTextToInt(Text)); }

void TKelHexEdit::SetZeroPad(bool Value) {
  if (SetIfChanged(fZeroPad, Value)) DoDisplay();
}

bool TKelHexEdit::IsValidChar(QChar Key) { return IsHexChar(Key); }

void TKelHexEdit::DoDisplay() {
  if (fNull) return TKelBaseEdit::DoDisplay();
  QString text;
  {
    const bool blankWhenZero = BlankWhenZero();
    const TKelFormat format = TextFormat().WithBlankWhenZero(blankWhenZero);
    // A zero value with blank-when-zero in force leaves the text empty.
    if (!(blankWhenZero && FLongWord == 0)) {
      text = fZeroPad && MaxLength() > 0
                 ? Int64ToZeroHexText(FLongWord, uint8_t(std::min(MaxLength(), 255)), format)
                 : Int64ToHexText(FLongWord, format);
    }
  }
  ShowFormatted(text);
}

// The parsed value is cut to its low 32 bits.
void TKelHexEdit::ConvertText() { FLongWord = fNull ? 0 : uint32_t(HexTextToInt(ControlText())); }

} // namespace kel
