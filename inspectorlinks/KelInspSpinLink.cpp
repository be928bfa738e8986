/*
 * Runs each spin link's editor through the edit: made once in CreateEditor, placed and given the
 * link's settings at every SetProperties, loaded from the row at StartEdit (which also keeps the
 * start text in fOrigValue), written back as text at StopEdit, and reset to fOrigValue by
 * SetOriginalValue.
 */
#include "inspectorlinks/KelInspSpinLink.h"

namespace kel {

void TKelInspBaseSpinEditLink::CreateEditor(QWidget *AParent) {
  TKelStartNInspectorLink::CreateEditor(AParent);
  const bool made =
      fEdit.Prepare(*this, AParent, fInitialSize, [this](QWidget *P) { return NewEditor(P); });
  // Only an editor that Prepare reports as made is set flat, and only when the link asks for it.
  if (made && fFlat) Edit()->ColorSet()->SetFlat(true);
}

void TKelInspBaseSpinEditLink::SetProperties(const QRect &R, TInspectorItem *Item) {
  TKelStartNInspectorLink::SetProperties(R, Item);
  if (!fEdit) return;
  // The font first: with AutoSize a new font sets the height, and the row's height
  // is the one to keep.
  fEdit.Fit(R, Item, fPlacement);
  CopySettings();
  ApplyUISettings(Edit());
}

void TKelInspBaseSpinEditLink::StartEdit(TInspectorItem *Item) {
  TKelStartNInspectorLink::StartEdit(Item);
  if (fEdit) fEdit.Load(Item, fOrigValue, [this](const QString &Text) { ReadRowText(Text); });
}

void TKelInspBaseSpinEditLink::StopEdit(TInspectorItem *Item) {
  TKelStartNInspectorLink::StopEdit(Item);
  if (fEdit) fEdit.Store(*this, [&] { Item->SetTextValue(RowText()); });
}

void TKelInspBaseSpinEditLink::SetOriginalValue() {
  TKelStartNInspectorLink::SetOriginalValue();
  // Set as text, not as a number, so a start text no number reads comes back unchanged.
  if (fEdit) Edit()->SetText(fOrigValue);
}

bool TKelInspBaseSpinEditLink::EditorUsesKey(uint16_t Key, TShiftState Shift) const {
  if (!fEdit || Edit()->ReadOnly()) return false;
  // With Ctrl held, only Page Up/Down without Shift are claimed; Ctrl+Up is left to the inspector.
  if (Shift & ssCtrl) return !(Shift & ssShift) && (Key == VK_PRIOR || Key == VK_NEXT);
  return Key == VK_UP || Key == VK_DOWN;
}

} // namespace kel
