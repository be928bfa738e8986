// TKelIPEdit: IPv4 addresses held as one 32-bit value, checked on leaving the field.

#include "editors/KelQalNumEdit.h"

#include "editors/KelQalNumEditSupport_p.h"
#include "numtext/KelQalConvert.h"

#include <utility>

namespace kel {

TKelIPEdit::TKelIPEdit(QWidget *parent) : TKelBaseEdit(parent) {
  ConvertOnEveryChange(this, [this] { ConvertText(); });
  DoDisplay();
}

QString TKelIPEdit::BoundText(uint32_t Value) { return LongWordToIPText(Value); }
uint32_t TKelIPEdit::BoundOfText(const QString &Text) { return IPTextToLongWord(Text); }

bool TKelIPEdit::IsValidChar(QChar Key) { return IsIPChar(Key); }

void TKelIPEdit::DoDisplay() {
  if (std::exchange(fKeepTypedText, false)) return;
  if (fNull) return TKelBaseEdit::DoDisplay();
  ShowFormatted(BlankWhenZero() && FLongWord == 0 ? QString() : LongWordToIPText(FLongWord));
}

void TKelIPEdit::ConvertText() {
  if (fNull) {
    FLongWord = 0;
    return;
  }
  // Components above 255 are an error only when the field is left: while typing
  // "300" on the way to "30.0.0.1" nothing is wrong yet, and the address stays the
  // last one the text gave (never one with the component cut to 255).
  const TKelFormat current = TextFormat();
  TKelSwitches switches = current.Switches();
  switches.IPErrors = true;
  try {
    FLongWord = IPTextToLongWord(ControlText(), current.WithSwitches(switches));
  } catch (...) {
    if (!fCheckforErrors) return;
    RefocusLater();
    // Without a handler the exit sequence reports the error; a handler takes its
    // place, and leaving goes on (bounds of the last good address, OnExit) with the
    // field still holding the focus and the typed text, so the entry has not passed.
    if (!OnConvertError()) throw;
    MarkEntryFailed();
    fKeepTypedText = true;
    OnConvertError()(this, ControlText());
  }
}

} // namespace kel
