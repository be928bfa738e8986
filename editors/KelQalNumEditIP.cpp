// TKelIPEdit: IPv4 addresses held as one 32-bit value, checked on leaving the field.

#include "editors/KelQalNumEdit.h"

#include "editors/KelQalNumEditSupport.h"
#include "numtext/KelQalConvert.h"

namespace kel {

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

} // namespace kel
