#include "inspector/InspectorPanel.h"

#include "inspector/InspectorBar.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KEL_ROW_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define KEL_ROW_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define KEL_ROW_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define KEL_ROW_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#endif
#endif
#ifndef KEL_ROW_POISON
#define KEL_ROW_POISON(p, n) ((void)(p), (void)(n))
#define KEL_ROW_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace kel {

namespace {

// ---- Blocks of rows
// Deleting a panel of a hundred thousand rows spent most of its time in the C
// library's heap, each row one more allocation of its own between its texts and
// its object data, scattered over the heap once rows had come and gone. Rows come
// from blocks of RowsPerBlock instead, handed out in order: a panel's rows lie
// together in the order they were made, a hundred thousand rows are a few hundred
// allocations, and a block goes back to the heap when its last row has gone.
class TRowBlocks {
public:
  void *Take();
  void Give(void *Row) noexcept;

private:
  static constexpr int RowsPerBlock = 240;
  struct TBlock;
  // A slot names its block, so that a row finds its way back from any thread.
  struct TSlot {
    TBlock *Block;
    union {
      TSlot *NextFree;
      alignas(TInspectorItem) unsigned char Row[sizeof(TInspectorItem)];
    };
  };
  struct TBlock {
    int Used = 0;  // rows alive
    int Fresh = 0; // slots never handed out start here
    TSlot *Free = nullptr;
    TBlock *Prev = nullptr, *Next = nullptr; // the list of blocks with room
    TSlot Slots[RowsPerBlock];
  };
  static TSlot *SlotOf(void *Row) {
    return reinterpret_cast<TSlot *>(static_cast<unsigned char *>(Row) - offsetof(TSlot, Row));
  }
  void Link(TBlock *b);
  void Unlink(TBlock *b);
  void Lock() noexcept {
    while (fLock.test_and_set(std::memory_order_acquire)) {
    }
  }
  void Unlock() noexcept { fLock.clear(std::memory_order_release); }

  std::atomic_flag fLock = ATOMIC_FLAG_INIT;
  TBlock *fRoom = nullptr;  // blocks with room, the one rows come from first
  TBlock *fSpare = nullptr; // one empty block kept, so that a row made and freed
                            // again and again does not allocate a block each time
};

void TRowBlocks::Link(TBlock *b) {
  b->Prev = nullptr;
  b->Next = fRoom;
  if (fRoom) fRoom->Prev = b;
  fRoom = b;
}

void TRowBlocks::Unlink(TBlock *b) {
  (b->Prev ? b->Prev->Next : fRoom) = b->Next;
  if (b->Next) b->Next->Prev = b->Prev;
  b->Prev = b->Next = nullptr;
}

void *TRowBlocks::Take() {
  Lock();
  TBlock *b = fRoom;
  if (!b) {
    b = std::exchange(fSpare, nullptr);
    if (!b) {
      try {
        b = new TBlock;
      } catch (...) {
        Unlock();
        throw;
      }
      KEL_ROW_POISON(b->Slots, sizeof b->Slots);
    }
    Link(b);
  }
  TSlot *slot;
  if (b->Free) {
    slot = b->Free;
    KEL_ROW_UNPOISON(slot, sizeof *slot);
    b->Free = slot->NextFree;
  } else {
    slot = &b->Slots[b->Fresh++];
    KEL_ROW_UNPOISON(slot, sizeof *slot);
  }
  slot->Block = b;
  if (++b->Used == RowsPerBlock) Unlink(b);
  Unlock();
  return slot->Row;
}

void TRowBlocks::Give(void *Row) noexcept {
  TSlot *slot = SlotOf(Row);
  Lock();
  TBlock *b = slot->Block;
  const bool wasFull = b->Used == RowsPerBlock;
  slot->NextFree = b->Free;
  b->Free = slot;
  KEL_ROW_POISON(slot, sizeof *slot);
  TBlock *freed = nullptr;
  if (--b->Used == 0) {
    if (!wasFull) Unlink(b);
    // Empty: its slots start again from the first.
    b->Free = nullptr;
    b->Fresh = 0;
    freed = std::exchange(fSpare, b);
  } else if (wasFull) {
    Link(b);
  }
  Unlock();
  if (freed) {
    KEL_ROW_UNPOISON(freed->Slots, sizeof freed->Slots);
    delete freed;
  }
}

TRowBlocks &RowBlocks() {
  // Never destroyed: rows may outlive every other static.
  static TRowBlocks *blocks = new TRowBlocks;
  return *blocks;
}

} // namespace

// ---- TInspectorItem

void *TInspectorItem::operator new(std::size_t Size) {
  return Size == sizeof(TInspectorItem) ? RowBlocks().Take() : ::operator new(Size);
}

void TInspectorItem::operator delete(void *Row, std::size_t Size) noexcept {
  if (!Row) return;
  if (Size == sizeof(TInspectorItem))
    RowBlocks().Give(Row);
  else
    ::operator delete(Row, Size);
}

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

void TInspectorItem::SetValues(int IntValue, const QString &TextValue) {
  const bool changed = fIntValue != IntValue || fTextValue != TextValue;
  if (!changed) return;
  fIntValue = IntValue;
  fTextValue = TextValue;
  Changed(false);
  Q_EMIT valueChanged();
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
