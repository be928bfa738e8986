#include "inspectorlinks/KelInspLinks_xtras.h"

#include "inspectorlinks/KelInspLinks_Calcs.h"

namespace kel {

// ---- TKelInspFractEditLink

void TKelInspFractEditLink::SetProperties(const QRect &R, TInspectorItem *Item) {
  TKelInspTextBoxLink::SetProperties(R, Item);
  TKelFractEdit *edit = Edit();
  if (!edit) return;
  edit->SetTrimTrailingZeroes(fTrimZeroes);
  edit->SetDecimalPlaces(EditorDecimals(fDecimalPlaces));
  edit->SetDecimalsFract(EditorDecimals(fDecimalsFract));
  edit->SetBoundLower(fBoundLower);
  edit->SetBoundUpper(fBoundUpper);
  edit->SetBoundsEnabled(fBoundsEnabled);
  ApplyUISettings(edit);
}

void TKelInspFractEditLink::StartEdit(TInspectorItem *Item) {
  TKelStartNInspectorLink::StartEdit(Item);
  TKelFractEdit *edit = Edit();
  if (!edit) return;
  fOrigValue = Item->TextValue();
  if (!fOrigValue.isEmpty()) edit->SetText(fOrigValue);
  edit->show();
  edit->setFocus(Qt::OtherFocusReason);
}

void TKelInspFractEditLink::SetOriginalValue() {
  TKelStartNInspectorLink::SetOriginalValue();
  if (Edit() && !fOrigValue.isEmpty()) Edit()->SetText(fOrigValue);
}

// ---- TKelInspSuperEditLink

TKelInspSuperEditLink::TKelInspSuperEditLink(QObject *AOwner) : TKelInspTextBoxLink(AOwner) {
  fUIUsage = {};
}

void TKelInspSuperEditLink::SetProperties(const QRect &R, TInspectorItem *Item) {
  TKelInspTextBoxLink::SetProperties(R, Item);
  TKelSuperEdit *edit = Edit();
  if (!edit) return;
  // Room at the right for an edit button; no frame of its own in the cell.
  edit->setGeometry(PlaceEditor(R, eipInsetButtonRoom));
  edit->setFrame(false);
  edit->SetTrimLeading(fTrimLeading);
  edit->SetTrimTrailing(fTrimTrailing);
  ApplyUISettings(edit);
}

void TKelInspSuperEditLink::SetOriginalValue() {
  TKelStartNInspectorLink::SetOriginalValue();
  if (Edit() && !fOrigValue.isEmpty()) Edit()->SetText(fOrigValue);
}

} // namespace kel
