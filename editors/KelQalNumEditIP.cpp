// TKelIPEdit: IPv4 addresses held as one 32-bit value, checked on leaving the field.

#include "editors/KelQalNumEdit.h"

#include "editors/KelQalNumEditSupport.h"
#include "numtext/KelQalConvert.h"

namespace kel {

TKelIPEdit::TKelIPEdit(QWidget *parent) : TKelBaseEdit(parent) {
  ConvertOnEveryChange(this, [this] { ConvertText(); });
  DoDisplay();
}

QString TKelIPEdit::BoundText(uint32_t Value) { return LongWordToIPText(Value); }
uint32_t TKelIPEdit::BoundOfText(const QString &Text) { return IPTextToLongWord(Text); }

bool TKelIPEdit::IsValidChar(QChar Key) { return IsIPChar(Key); }

void TKelIPEdit::DoDisplay() {
  if (fNull) return TKelBaseEdit::DoDisplay();
  ShowFormatted(BlankWhenZero() && FLongWord == 0 ? QString() : LongWordToIPText(FLongWord));
}

void TKelIPEdit::ConvertText() {
  if (fNull) {
    FLongWord = 0;
    return;
  }
  // Components above 255 are an error only when the field is left: while typing
  // "300" on the way to "30.0.0.1" nothing is wrong yet.
  const TKelFormat current = TextFormat();
  TKelSwitches switches = current.Switches();
  switches.IPErrors = fCheckforErrors;
  try {
    FLongWord = IPTextToLongWord(ControlText(), current.WithSwitches(switches));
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

} // namespace kel
