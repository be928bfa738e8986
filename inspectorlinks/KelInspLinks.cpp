#include "inspectorlinks/KelInspLinks.h"

#include "inspector/InspectorBar.h"

#include <QApplication>

#include <algorithm>

namespace kel {

QRect PlaceEditor(const QRect &R, TKelInspPlacement Placement) {
  const int l = R.x(), t = R.y(), w = R.width(), h = R.height();
  switch (Placement) {
  case eipInset: return QRect(l + 2, t + 1, w - 4, h - 2);
  case eipSpinInset: return QRect(l + 1, t, w - 1, h - 2);
  case eipInsetButtonRoom: return QRect(l + 2, t + 1, w - 24, h - 2);
  case eipCell: return R;
  case eipSpinOutset: return QRect(l - 1, t - 1, w + 3, h);
  }
  return R;
}

uint8_t EditorDecimals(int Value) { return uint8_t(std::clamp(Value, 0, 255)); }

// ---- TKelStartInspectorLink

TKelStartInspectorLink::TKelStartInspectorLink(QObject *AOwner) : TInspectorEditLink(AOwner) {
  SetWantKeyUpDown(true);
  SetWantKeyPriorNext(true);
  SetWantKeyHomeEnd(true);
}

TKeyEvent TKelStartInspectorLink::KeyDownToInspector() {
  return [link = QPointer<TKelStartInspectorLink>(this)](QObject *Sender, uint16_t &Key,
                                                         TShiftState Shift) {
    if (link) link->EditKeyDown(Sender, Key, Shift);
  };
}

void TKelStartInspectorLink::DestroyEditor() {
  TInspectorEditLink::DestroyEditor();
  fEdit.Free();
}

bool TKelStartInspectorLink::EndEntry() {
  auto *entry = dynamic_cast<TKelEntry *>(GetEditor());
  return !entry || entry->EndEntry();
}

void TKelStartInspectorLink::LeaveEditor(QWidget *Editor) const {
  const QWidget *focused = QApplication::focusWidget();
  // A composite editor holds the focus in one of its parts.
  if (!Editor || !focused || (focused != Editor && !Editor->isAncestorOf(focused))) return;
  // The focus goes to the inspector (or whatever holds the editor and takes the
  // focus), so the keyboard stays there; the editor sees an ordinary focus-out.
  QWidget *heir = Editor->parentWidget();
  if (Inspector() && Inspector()->isAncestorOf(Editor)) heir = Inspector();
  if (heir && heir->focusPolicy() != Qt::NoFocus && heir->isVisible())
    heir->setFocus(Qt::OtherFocusReason);
  else
    Editor->clearFocus();
}

// ---- TKelInspEditorSlot

TKelInspEditorSlot::~TKelInspEditorSlot() {
  if (fEditor) fEditor->deleteLater();
}

void TKelInspEditorSlot::Place(const QRect &R, TInspectorItem *Item,
                               TKelInspPlacement Placement) const {
  fEditor->setGeometry(PlaceEditor(R, Placement));
  SetPanelFont(Item);
}

void TKelInspEditorSlot::Fit(const QRect &R, TInspectorItem *Item,
                             TKelInspPlacement Placement) const {
  SetPanelFont(Item);
  fEditor->setGeometry(PlaceEditor(R, Placement));
}

void TKelInspEditorSlot::SetPanelFont(TInspectorItem *Item) const {
  if (const TInspectorPanel *panel = Item->InspectorPanel())
    fEditor->setFont(panel->Font().ToQFont());
}

void TKelInspEditorSlot::Show() const {
  fEditor->show();
  fEditor->setFocus(Qt::OtherFocusReason);
}

void TKelInspEditorSlot::Free() {
  if (!fEditor) return;
  fEditor->hide();
  // Later, not now: DestroyEditor may be reached from inside the editor's own key
  // handling (a popup edit ended by a key).
  fEditor->deleteLater();
  fEditor = nullptr;
}

// ---- TKelInspBaseEditLink: the text-box pattern

void TKelInspBaseEditLink::CreateEditor(QWidget *AParent) {
  TKelStartNInspectorLink::CreateEditor(AParent);
  fEdit.Prepare(*this, AParent, InitialSize(), [this](QWidget *P) { return NewEditor(P); });
}

void TKelInspBaseEditLink::SetProperties(const QRect &R, TInspectorItem *Item) {
  TKelStartNInspectorLink::SetProperties(R, Item);
  if (!fEdit) return;
  // The height the font gives an editor that sizes itself stays only with the inset;
  // any other rule of the link has the last word.
  if (Placement() == eipInset)
    fEdit.Place(R, Item, eipInset);
  else
    fEdit.Fit(R, Item, Placement());
  CopySettings();
  ApplyUISettings(Edit());
}

void TKelInspBaseEditLink::StartEdit(TInspectorItem *Item) {
  TKelStartNInspectorLink::StartEdit(Item);
  if (!fEdit) return;
  fEdit.Load(Item, fOrigValue, [this](const QString &Text) {
    if (LoadsEmptyText() || !Text.isEmpty()) Edit()->SetText(Text);
  });
}

void TKelInspBaseEditLink::StopEdit(TInspectorItem *Item) {
  TKelStartNInspectorLink::StopEdit(Item);
  if (fEdit) fEdit.Store(*this, [&] { Item->SetTextValue(Edit()->Text()); });
}

void TKelInspBaseEditLink::SetOriginalValue() {
  TKelStartNInspectorLink::SetOriginalValue();
  if (fEdit && (RestoresEmptyText() || !fOrigValue.isEmpty())) Edit()->SetText(fOrigValue);
}

} // namespace kel
