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

void TKelStartInspectorLink::FreeEditor(QWidget *Editor) {
  if (!Editor) return;
  Editor->hide();
  Editor->deleteLater();
}

// ---- TKelStartNInspectorLink: the text-box pattern

void TKelStartNInspectorLink::PlaceTextEditor(TKelCustomEdit *Editor, const QRect &R,
                                              TInspectorItem *Item) const {
  Editor->setGeometry(PlaceEditor(R, eipInset));
  if (const TInspectorPanel *panel = Item->InspectorPanel())
    Editor->setFont(panel->Font().ToQFont());
}

void TKelStartNInspectorLink::LoadTextEditor(TKelCustomEdit *Editor, TInspectorItem *Item,
                                             QString &OrigValue) const {
  OrigValue = Item->TextValue();
  Editor->SetText(OrigValue);
  Editor->show();
  Editor->setFocus(Qt::OtherFocusReason);
}

void TKelStartNInspectorLink::StoreTextEditor(TKelCustomEdit *Editor, TInspectorItem *Item) const {
  // Asked again after the inspector's EndEntry, it answers without a second run.
  const bool passed = Editor->EndEntry();
  LeaveEditor(Editor);
  if (passed) Item->SetTextValue(Editor->Text());
  Editor->hide();
}

// ---- TKelInspQalEditLink

void TKelInspQalEditLink::SetOriginalValue() {
  TKelStartNInspectorLink::SetOriginalValue();
  if (fEdit && !fOrigValue.isEmpty()) fEdit->SetText(fOrigValue);
}

} // namespace kel
