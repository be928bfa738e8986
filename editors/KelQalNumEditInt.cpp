// TKelPosEdit and TKelIntEdit: integers, shown grouped, padded and signed as set.

#include "editors/KelQalNumEdit.h"

#include "editors/KelQalNumEditSupport_p.h"
#include "numtext/KelQalConvert.h"
#include "numtext/KelQalMath.h"
#include "platform/KelFormatSettings.h"
#include "platform/KelTr.h"

namespace kel {

// The TKelMadeAsBase constructor does no display, so the text is built here; TKelIntEdit does the
// same in its own constructors.
TKelPosEdit::TKelPosEdit(QWidget *parent) : TKelPosEdit(parent, TKelMadeAsBase()) { DoDisplay(); }

TKelPosEdit::TKelPosEdit(QWidget *parent, TKelMadeAsBase) : TKelBaseNumericEdit(parent) {}

uint32_t TKelPosEdit::AsLongWord() {
  ConvertText();
  // Only the low 32 bits of fIntValue are returned.
  return uint32_t(fIntValue);
}

void TKelPosEdit::SetAsLongWord(uint32_t Value) { SetEditorValue(this, fIntValue, int64_t(Value)); }

int32_t TKelPosEdit::AsInteger() {
  ConvertText();
  // The low 32 bits are read as signed: fIntValue 4294967295 gives -1.
  return int32_t(uint32_t(fIntValue));
}

void TKelPosEdit::SetAsInteger(int32_t Value) { SetEditorValue(this, fIntValue, int64_t(Value)); }

int64_t TKelPosEdit::AsInt64() {
  ConvertText();
  return fIntValue;
}

void TKelPosEdit::SetAsInt64(int64_t Value) { SetEditorValue(this, fIntValue, Value); }

void TKelPosEdit::DoDisplay() {
  if (fNull) return TKelBaseNumericEdit::DoDisplay();
  QString text;
  {
    const bool blankWhenZero = BlankWhenZero();
    const TKelFormat format = NumberFormat();
    TKelSwitches switches = format.Switches();
    switches.ShowPosSign = fShowPosSign;
    switches.BlankWhenZero = blankWhenZero;
    text = fThousandSeparators != essNone
               ? Int64ToGroupedText(fIntValue, fLakhFormatting, format.WithSwitches(switches))
               : Int64ToText(fIntValue, format.WithSwitches(switches));
    // Padding is skipped when blank-when-zero left the text empty, so a blank zero stays blank.
    if ((!blankWhenZero || !text.isEmpty()) && fZeroPad && MaxLength() > 0)
      text = ZeroPadSigned(text, MaxLength());
  }
  ShowFormatted(text);
}

void TKelPosEdit::ConvertText() {
  if (fNull) {
    fIntValue = 0;
  } else {
    const TKelFormat format = NumberFormat();
    const QString text = ControlText();
    const int64_t read = TextToInt64(text, format);
    // Text that reads as the value already held is accepted without a range check; a new value is
    // stored only when it lies within TypeMin..TypeMax, otherwise fIntValue keeps its old value,
    // and the error is raised only when fCheckforErrors is set.
    if (read != fIntValue) {
      if (TextToInt64Within(text, TypeMin(), TypeMax(), format))
        fIntValue = read;
      else if (fCheckforErrors)
        RaiseConvertError(TKelTr::tr("Invalid Value"));
    }
  }
  SetSign(Int64Sign(fIntValue));
}

void TKelPosEdit::ValidateBounds() {
  if (!fBoundsValidation) return;
  fBoundsValidationtype = BoundsCheck(fIntValue, int64_t(fBoundLower), int64_t(fBoundUpper));
  // The lower bound is reported only when the value is below it; in every other case, evtNone
  // included, the upper bound's text goes to ReportBounds.
  const int32_t bound = fBoundsValidationtype == evtBelowLower ? fBoundLower : fBoundUpper;
  ReportBounds(fBoundsValidationtype, IntToText(bound));
}

TKelIntEdit::TKelIntEdit(QWidget *parent) : TKelPosEdit(parent, TKelMadeAsBase()) { DoDisplay(); }

TKelIntEdit::TKelIntEdit(QWidget *parent, int32_t Value) : TKelPosEdit(parent, TKelMadeAsBase()) {
  // The value is stored before the first display so that the text shows it.
  fIntValue = Value;
  DoDisplay();
}

TNumCharSet TKelIntEdit::CharSet() const {
  TNumCharSet set = TKelPosEdit::CharSet();
  // Only TKelIntEdit lets minus be typed, and only when negative input is allowed.
  set.Minus = fAllowNegInput;
  return set;
}

} // namespace kel
