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

void TInspectorItem::SetCaption(const QString &Value) {
  if (fCaption == Value) return;
  fCaption = Value;
  Changed(false);
}

void TInspectorItem::SetTextValue(const QString &Value) {
  if (fTextValue == Value) return;
  fTextValue = Value;
  Changed(false);
}

void TInspectorItem::SetIntValue(int Value) {
  fIntValue = Value;
  SetTextValue(QString::number(Value));
}

void TInspectorItem::SetPropertyType(TPropertyType Value) {
  if (fPropertyType == Value) return;
  fPropertyType = Value;
  Changed(false);
}

void TInspectorItem::SetReadOnly(bool Value) {
  if (fReadOnly == Value) return;
  fReadOnly = Value;
  Changed(false);
}

void TInspectorItem::SetVisible(bool Value) {
  if (fVisible == Value) return;
  fVisible = Value;
  Changed(true);
}

void TInspectorItem::SetHeight(int Value) {
  Value = std::max(0, Value);
  if (fHeight == Value) return;
  fHeight = Value;
  Changed(true);
}

void TInspectorItem::SetLevel(int Value) {
  if (fLevel == Value) return;
  fLevel = Value;
  Changed(false);
}

void TInspectorItem::SetIndent(int Value) {
  if (fIndent == Value) return;
  fIndent = Value;
  Changed(false);
}

void TInspectorItem::SetModified(bool Value) {
  if (fModified == Value) return;
  fModified = Value;
  Changed(false);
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

void TInspectorPanel::SetCaption(const QString &Value) {
  if (fCaption == Value) return;
  fCaption = Value;
  Changed(false);
}

void TInspectorPanel::SetState(TMenuPanelState Value) {
  if (fState == Value) return;
  fState = Value;
  if (fBar) {
    if (fState == mpsOpen) fBar->PanelOpened(this);
    fBar->ContentChanged(nullptr, true);
  }
}

#define KEL_PANEL_SETTER(Name, Type, layout)                                                       \
  void TInspectorPanel::Set##Name(Type Value) {                                                    \
    if (f##Name == Value) return;                                                                  \
    f##Name = Value;                                                                               \
    Changed(layout);                                                                               \
  }

KEL_PANEL_SETTER(Background, TPanelBackground, false)
KEL_PANEL_SETTER(GradientStart, TColor, false)
KEL_PANEL_SETTER(GradientEnd, TColor, false)
KEL_PANEL_SETTER(GradientSteps, int, false)
KEL_PANEL_SETTER(GradientDirection, TGradientDirection, false)
KEL_PANEL_SETTER(Color, TColor, false)
KEL_PANEL_SETTER(CaptionWidth, int, false)
KEL_PANEL_SETTER(CaptionColor, TColor, false)
KEL_PANEL_SETTER(CaptionFont, const TFont &, false)
KEL_PANEL_SETTER(Font, const TFont &, false)
KEL_PANEL_SETTER(ModifiedFont, const TFont &, false)
KEL_PANEL_SETTER(ShowModified, bool, false)
KEL_PANEL_SETTER(EditBox, bool, false)
KEL_PANEL_SETTER(EditBorderColor, TColor, false)
KEL_PANEL_SETTER(GridLines, bool, false)
KEL_PANEL_SETTER(GridLineColor, TColor, false)
KEL_PANEL_SETTER(VariableItemHeight, bool, true)

#undef KEL_PANEL_SETTER

void TInspectorPanel::SetItemHeight(int Value) {
  Value = std::max(1, Value);
  if (fItemHeight == Value) return;
  fItemHeight = Value;
  Changed(true);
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
