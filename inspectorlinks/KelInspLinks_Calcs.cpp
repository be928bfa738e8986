#include "inspectorlinks/KelInspLinks_Calcs.h"

#include <algorithm>

namespace kel {

uint8_t EditorDecimals(int Value) { return uint8_t(std::clamp(Value, 0, 255)); }

void TKelInspPosEditLink::SetProperties(const QRect &R, TInspectorItem *Item) {
  TKelInspNumberLinkOf::SetProperties(R, Item);
  if (TKelPosEdit *edit = Edit()) ApplyUISettings(edit);
}

TKelBaseEdit *TKelInspPercentEditLink::CreateEditControl(QWidget *AOwner) {
  fShowPercent = true;
  return new TKelPercentEdit(AOwner);
}

void TKelInspPercentEditLink::SetProperties(const QRect &R, TInspectorItem *Item) {
  TKelInspNumberLinkOf::SetProperties(R, Item);
  TKelPercentEdit *edit = Edit();
  if (!edit) return;
  edit->SetCustomDecimal(fCustomDecimal);
  edit->SetDecimalPlaces(EditorDecimals(fDecimalPlaces));
  edit->SetShowPercent(fShowPercent);
  ApplyUISettings(edit);
}

void TKelInspSciFloatEditLink::SetProperties(const QRect &R, TInspectorItem *Item) {
  TKelInspEditLinkOf::SetProperties(R, Item);
  TKelSciFloatEdit *edit = Edit();
  if (!edit) return;
  edit->SetDecimalPlaces(EditorDecimals(fDecimalPlaces));
  edit->SetShowThousandSeparators(fShowThousandSeparators);
}

void TKelInspHexEditLink::SetProperties(const QRect &R, TInspectorItem *Item) {
  TKelInspBoundsLinkOf::SetProperties(R, Item);
  if (TKelHexEdit *edit = Edit()) ApplyUISettings(edit);
}

// ---- TKelInspEMUComboBoxEditLink

TKelInspEMUComboBoxEditLink::TKelInspEMUComboBoxEditLink(QObject *AOwner)
    : TKelInspListLink(AOwner, 5) {}

void TKelInspEMUComboBoxEditLink::LoadRow(TInspectorItem *Item) {
  const QString text = Item->TextValue();
  fEdit->EnsureItemsLoaded();
  const int entry = fEdit->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  fEdit->SetEMU(entry + 1);
  if (entry < 0) fEdit->SetText(text);
}

} // namespace kel
