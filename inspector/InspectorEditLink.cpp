/*
 * Passes the edit link's calls on: SetProperties to the OnSetProperties handler, and the editor's
 * keys and a popup's exit to the inspector. The guarded pointer turns null once that bar is
 * destroyed, so these calls then do nothing.
 */
#include "inspector/InspectorEditLink.h"

#include "inspector/InspectorBar.h"

namespace kel {

TInspectorEditLink::TInspectorEditLink(QObject *AOwner) : QObject(AOwner) {}

TInspectorEditLink::~TInspectorEditLink() = default;

TInspectorBar *TInspectorEditLink::Inspector() const { return fInspector; }

void TInspectorEditLink::SetInspector(TInspectorBar *AInspector) { fInspector = AInspector; }

void TInspectorEditLink::SetProperties(const QRect &R, TInspectorItem *Item) {
  if (fOnSetProperties) fOnSetProperties(this, R, Item);
}

void TInspectorEditLink::EditKeyDown(QObject *, uint16_t &Key, TShiftState Shift) {
  // Skipped when no inspector is set or it is gone.
  if (fInspector) fInspector->EditKeyDown(this, Key, Shift);
}

void TInspectorEditLink::FormExit() {
  if (fInspector) fInspector->PopupExit(this);
}

} // namespace kel
