#include "inspectorlinks/KelInspLinks_Dates.h"

namespace kel {

void TKelInspTZComboBoxEditLink::LoadRow(TInspectorItem *Item) {
  const QString text = Item->TextValue();
  // An empty row holds no zone: nothing is chosen, and no entry loses its name.
  const int entry =
      text.isEmpty() ? -1 : fEdit->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (entry >= 0 || text.isEmpty()) {
    fEdit->SetItemIndex(entry);
    return;
  }
  const int chosen = fEdit->ItemIndex();
  if (chosen >= 0) fEdit->setItemText(chosen, text);
  fEdit->SetText(text);
}

} // namespace kel
