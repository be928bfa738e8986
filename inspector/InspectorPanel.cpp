#include "inspector/InspectorPanel.h"

#include "inspector/InspectorBar.h"

#include <algorithm>

namespace kel {

// ---- TInspectorItem

TInspectorItem::TInspectorItem(TInspectorPanel *APanel) : QObject(APanel), fPanel(APanel) {
  if (fPanel) fPanel->AttachItem(this);
}

TInspectorItem::~TInspectorItem() {
  if (fPanel) fPanel->DetachItem(this);
}

int TInspectorItem::Index() const { return fPanel ? int(fPanel->fItems.indexOf(this)) : -1; }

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
  // From the end, so that each row finds the list as it expects while it leaves.
  while (!fItems.isEmpty())
    delete fItems.last();
}

void TInspectorPanel::AttachItem(TInspectorItem *item) {
  item->fHeight = fItemHeight;
  fItems.append(item);
  Changed(true);
}

void TInspectorPanel::DetachItem(TInspectorItem *item) {
  if (fBar) fBar->ItemRemoving(item);
  item->fPanel = nullptr;
  fItems.removeOne(item);
  Changed(true);
}

void TInspectorPanel::ItemChanged(TInspectorItem *, bool layout) { Changed(layout); }

void TInspectorPanel::Changed(bool layout) {
  if (layout) fOffsetsValid = false;
  // While loading, rows arrive one by one; the bar hears of them once, at Loaded().
  if (fBar && !IsLoading()) fBar->ContentChanged(this, layout);
}

void TInspectorPanel::Loaded() {
  TComponentState::Loaded();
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
