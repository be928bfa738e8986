#include "inspectorlinks/KelInspLinks_Dates.h"

#include <algorithm>

namespace kel {

uint16_t EditorBound(int32_t Value) { return uint16_t(std::clamp<int32_t>(Value, 0, 0xFFFF)); }

void TKelInspYearEditLink::SetProperties(const QRect &R, TInspectorItem *Item) {
  TKelInspEditLinkOf::SetProperties(R, Item);
  if (TKelYearEdit *edit = Edit()) {
    edit->SetBoundLowerYear(EditorBound(fBoundLowerYear));
    edit->SetBoundUpperYear(EditorBound(fBoundUpperYear));
    edit->SetBoundsEnabled(fBoundsEnabled);
  }
}

void TKelInspDateEditLink::SetProperties(const QRect &R, TInspectorItem *Item) {
  TKelInspEditLinkOf::SetProperties(R, Item);
  if (TKelDateEdit *edit = Edit()) {
    edit->SetBoundLowerYear(EditorBound(fBoundLowerYear));
    edit->SetBoundUpperYear(EditorBound(fBoundUpperYear));
    edit->SetBoundLower(fBoundLower);
    edit->SetBoundUpper(fBoundUpper);
    edit->SetBoundsEnabled(fBoundsEnabled);
    edit->SetBoundsYearEnable(fBoundsYearEnable);
    edit->SetFormatType(fFormatDateType);
    edit->SetFormat(fFormatDate);
  }
}

void TKelInspTimeEditLink::SetProperties(const QRect &R, TInspectorItem *Item) {
  TKelInspEditLinkOf::SetProperties(R, Item);
  if (TKelTimeEdit *edit = Edit()) {
    edit->SetBoundLower(fBoundLower);
    edit->SetBoundUpper(fBoundUpper);
    edit->SetBoundsEnabled(fBoundsEnabled);
    edit->SetFormatType(fFormatTimeType);
    edit->SetFormat(fFormatTime);
  }
}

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
