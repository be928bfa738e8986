/*
 * Relays each part's signals as the editor's own, and passes each new signal connection to
 * ListenToValue after the panel's own handling.
 */
#include "editors/KelQalTwoPartEdit.h"

namespace kel {

void TKelTwoPartEdit::RelayParts() {
  ForParts([this](TKelCustomEdit *part) { RelayPartSignals(part); });
}

void TKelTwoPartEdit::connectNotify(const QMetaMethod &signal) {
  TKelTwoPartPanel::connectNotify(signal);
  ListenToValue(signal);
}

} // namespace kel
