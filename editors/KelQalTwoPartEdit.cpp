#include "editors/KelQalTwoPartEdit.h"

namespace kel {

void TKelTwoPartEdit::RelayQtSignals(TKelCustomEdit *First, TKelCustomEdit *Second) {
  for (TKelCustomEdit *part : {First, Second})
    RelayPartSignals(part);
}

void TKelTwoPartEdit::connectNotify(const QMetaMethod &signal) {
  TKelTwoPartPanel::connectNotify(signal);
  ListenToValue(signal);
}

} // namespace kel
