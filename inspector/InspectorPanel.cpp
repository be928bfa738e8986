#include "inspector/InspectorPanel.h"

#include "inspector/InspectorBar.h"

#include <algorithm>
#include <utility>

namespace kel {

// ---- TInspectorItem

TInspectorItem::TInspectorItem(TInspectorPanel *APanel) : fPanel(APanel) {
  if (fPanel) fPanel->AttachItem(this);
}

TInspectorItem::~TInspectorItem() {
  if (fPanel) fPanel->DetachItem(this);
}

int TInspectorItem::Index() const { return fPanel ? fIndex : -1; }

bool TInspectorItem::CanEdit() const {
  return fVisible && !fReadOnly && fPropertyType == ptCustom && fEditLink;
}

void TInspectorItem::Changed(bool layout) {
  if (fPanel) fPanel->ItemChanged(this, layout);
}

void TInspectorItem::SetIntValue(int Value) {
  fIntValue = Value;
  SetTextValue(QString::number(Value));
}

void TInspectorItem::SetHeight(int Value) {
  if (SetIfChanged(fHeight, std::max(0, Value))) Changed(true);
}

// ---- TInspectorPanel

TInspectorPanel::TInspectorPanel(TInspectorBar *ABar) : QObject(ABar), fBar(ABar) {
  if (fBar) {
    fGradientDirection = fBar->DefaultGradientDirection();
    fBar->PanelAdded(this);
  }
}

TInspectorPanel::~TInspectorPanel() {
  ClearItems();
  if (fBar) fBar->PanelRemoved(this);
}

int TInspectorPanel::Index() const { return fBar ? int(fBar->fPanels.indexOf(this)) : -1; }

void TInspectorPanel::ClearItems() {
  if (fItems.isEmpty()) return;
  // The bar lets go of the rows while the panel is still whole; then they go in
  // one pass, none of them looking for itself in any list.
  if (fBar) fBar->ItemsRemoving(this);
  const QList<TInspectorItem *> items = std::exchange(fItems, {});
  fOffsetsValid = false;
  for (TInspectorItem *item : items) {
    item->fPanel = nullptr;
    delete item;
  }
  Notify(true);
}

void TInspectorPanel::AttachItem(TInspectorItem *item) {
  item->fHeight = fItemHeight;
  item->fIndex = int(fItems.size());
  fItems.append(item);
  if (fOffsetsValid) fOffsets.push_back(fOffsets.back() + RowHeight(item->fIndex));
  Notify(true);
}

void TInspectorPanel::DetachItem(TInspectorItem *item) {
  if (fBar) fBar->ItemRemoving(item);
  const int index = item->fIndex;
  item->fPanel = nullptr;
  fItems.removeAt(index);
  for (int i = index; i < fItems.size(); ++i)
    fItems.at(i)->fIndex = i;
  // The last row leaves the running sums as they were before it came.
  if (fOffsetsValid && index == fItems.size())
    fOffsets.pop_back();
  else
    fOffsetsValid = false;
  Notify(true);
}

void TInspectorPanel::ItemChanged(TInspectorItem *, bool layout) { Changed(layout); }

void TInspectorPanel::Changed(bool layout) {
  if (layout) fOffsetsValid = false;
  Notify(layout);
}

void TInspectorPanel::Notify(bool layout) {
  // While loading, rows arrive one by one; the bar hears of them once, at Loaded().
  if (fBar && !IsLoading()) fBar->ContentChanged(this, layout);
}

void TInspectorPanel::Loaded() {
  TComponentState::Loaded();
  for (TInspectorItem *item : std::as_const(fItems))
    if (item->IsLoading()) item->Loaded();
  Changed(true);
}

void TInspectorPanel::SetState(TMenuPanelState Value) {
  if (fState == Value) return;
  fState = Value;
  if (fBar) {
    if (fState == mpsOpen) fBar->PanelOpened(this);
    fBar->ContentChanged(nullptr, true);
  }
}

void TInspectorPanel::SetItemHeight(int Value) {
  if (SetIfChanged(fItemHeight, std::max(1, Value))) Changed(true);
}

int TInspectorPanel::RowHeight(int Index) const {
  const TInspectorItem *item = fItems.at(Index);
  if (!item->Visible()) return 0;
  return fVariableItemHeight ? item->Height() : fItemHeight;
}

void TInspectorPanel::EnsureOffsets() const {
  if (fOffsetsValid) return;
  fOffsets.resize(size_t(fItems.size()) + 1);
  int top = 0;
  for (int i = 0; i < fItems.size(); ++i) {
    fOffsets[size_t(i)] = top;
    top += RowHeight(i);
  }
  fOffsets.back() = top;
  fOffsetsValid = true;
}

int TInspectorPanel::RowTop(int Index) const {
  EnsureOffsets();
  return fOffsets.at(size_t(Index));
}

int TInspectorPanel::TotalHeight() const {
  EnsureOffsets();
  return fOffsets.back();
}

int TInspectorPanel::RowAt(int y) const {
  EnsureOffsets();
  if (y < 0 || y >= fOffsets.back()) return -1;
  // The last row starting at or above y; hidden rows share their top with the next
  // row, and upper_bound skips past them to the one that has the room.
  const auto it = std::upper_bound(fOffsets.begin(), fOffsets.end() - 1, y);
  return int(it - fOffsets.begin()) - 1;
}

} // namespace kel
