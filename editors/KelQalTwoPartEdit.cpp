#include "editors/KelQalTwoPartEdit.h"

namespace kel {

void TKelTwoPartEdit::RelayQtSignals(TKelCustomEdit *First, TKelCustomEdit *Second) {
  for (TKelCustomEdit *part : {First, Second}) {
    connect(part, &TKelCustomEdit::valueVariantChanged, this, [this] { NotifyValue(); });
    connect(part, &TKelCustomEdit::editingFinished, this, [this] {
      NotifyValue();
      Q_EMIT editingFinished();
    });
    connect(part, &TKelCustomEdit::conversionFailed, this, &TKelTwoPartEdit::conversionFailed);
    connect(part, &TKelCustomEdit::boundsFailed, this, &TKelTwoPartEdit::boundsFailed);
  }
}

void TKelTwoPartEdit::connectNotify(const QMetaMethod &signal) {
  TKelTwoPartPanel::connectNotify(signal);
  ListenToValue(signal);
}

} // namespace kel
