#include "inspector/InspectorBar.h"

#include "inspector/InspectorAccessible_p.h"
#include "inspector/InspectorPainting_p.h"
#include "platform/ui/KelMessages.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

namespace kel {

namespace {

constexpr int kCaptionIndentPerLevel = 12;
constexpr int kTextMargin = 4;
constexpr int kEditButtonWidth = 17;

} // namespace

// ---- TInspectorCaption

void TInspectorCaption::Changed() {
  fBar->fCaptionShades.clear();
  fBar->ContentChanged(nullptr, true);
}

// ---- layout

struct TInspectorBar::Layout {
  QList<QRect> captions; // one per panel
  QRect rows;            // the open panel's rows, scroll bar column excluded
  int open = -1;
};

TInspectorBar::Layout TInspectorBar::ComputeLayout() const {
  FlushLayout();
  Layout l;
  const int n = int(fPanels.size());
  const int ch = std::max(1, fPanelCaption.Height());
  l.open = OpenPanelIndex();
  l.captions.reserve(n);
  if (l.open < 0) {
    for (int i = 0; i < n; ++i)
      l.captions.append(QRect(0, i * ch, width(), ch));
    return l;
  }
  const int rowsTop = (l.open + 1) * ch;
  const int rowsBottom = std::max(rowsTop, height() - (n - 1 - l.open) * ch);
  for (int i = 0; i < n; ++i) {
    const int top = i <= l.open ? i * ch : rowsBottom + (i - l.open - 1) * ch;
    l.captions.append(QRect(0, top, width(), ch));
  }
  int rowsWidth = width();
  if (fScrollBar->isVisible()) rowsWidth -= fScrollBar->width();
  l.rows = QRect(0, rowsTop, std::max(0, rowsWidth), rowsBottom - rowsTop);
  return l;
}

// ---- TInspectorBar

TInspectorBar::TInspectorBar(QWidget *AParent) : QWidget(AParent) {
  EnsureInspectorAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  fScrollBar = new QScrollBar(Qt::Vertical, this);
  fScrollBar->setFocusPolicy(Qt::NoFocus);
  fScrollBar->hide();
  connect(fScrollBar, &QScrollBar::valueChanged, this, [this] {
    CallGuarded(
        [this] {
          CloseEdit();
          update();
        },
        this);
  });
  fFocusWatch = connect(qApp, &QApplication::focusChanged, this,
                        [this](QWidget *, QWidget *now) { EditorFocusChanged(now); });
}

TInspectorBar::~TInspectorBar() {
  fDestroying = true;
  disconnect(fFocusWatch);
  // Rows go while the bar is still whole; being destroyed, it calls no link.
  while (!fPanels.isEmpty())
    delete fPanels.last();
}

TInspectorPanel *TInspectorBar::OpenPanel() const {
  const int i = OpenPanelIndex();
  return i < 0 ? nullptr : fPanels.at(i);
}

int TInspectorBar::OpenPanelIndex() const {
  for (int i = 0; i < fPanels.size(); ++i)
    if (fPanels.at(i)->State() == mpsOpen) return i;
  return -1;
}

void TInspectorBar::SetFlat(bool Value) {
  if (fFlat == Value) return;
  fFlat = Value;
  update();
}

void TInspectorBar::SetEllipsis(bool Value) {
  if (fEllipsis == Value) return;
  fEllipsis = Value;
  update();
}

void TInspectorBar::SetTabStop(bool Value) {
  if (fTabStop == Value) return;
  fTabStop = Value;
  setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus);
}

void TInspectorBar::SetOnCustomEditButton(TCustomEditButtonEvent Value) {
  fOnCustomEditButton = std::move(Value);
  update();
}

void TInspectorBar::Loaded() {
  TComponentState::Loaded();
  UpdateScrollBar();
  update();
}

QSize TInspectorBar::sizeHint() const { return QSize(250, 300); }

// ---- notifications

void TInspectorBar::PanelAdded(TInspectorPanel *panel) {
  fPanels.append(panel);
  ContentChanged(nullptr, true);
}

void TInspectorBar::PanelRemoved(TInspectorPanel *panel) {
  fPanels.removeOne(panel);
  if (fSelectedCaption == panel) fSelectedCaption = nullptr;
  if (!fDestroying) ContentChanged(nullptr, true);
}

void TInspectorBar::PanelOpened(TInspectorPanel *panel) {
  for (TInspectorPanel *other : std::as_const(fPanels))
    if (other != panel && other->fState == mpsOpen) other->fState = mpsClose;
  if (!IsLoading()) {
    CloseEdit();
    fScrollBar->setValue(0);
  }
}

void TInspectorBar::ItemRemoving(TInspectorItem *item) {
  if (fDestroying) return;
  if (fSelected == item) fSelected = nullptr;
  TInspectorEditLink *link = item->EditLink();
  if (fEditing && (fEditItem == item || (link && fEditLink == link))) CloseEdit();
  if (link) CallGuarded([link] { link->DestroyEditor(); }, this);
}

void TInspectorBar::ItemsRemoving(TInspectorPanel *panel) {
  if (fDestroying) return;
  if (fSelected && fSelected->InspectorPanel() == panel) fSelected = nullptr;
  const int count = panel->ItemCount();
  if (fEditing) {
    bool stop = fEditItem && fEditItem->InspectorPanel() == panel;
    for (int i = 0; i < count && !stop; ++i)
      stop = fEditLink && panel->Item(i)->EditLink() == fEditLink;
    if (stop) CloseEdit();
  }
  // Rows of one link usually stand together: its editor is freed once per run.
  TInspectorEditLink *freed = nullptr;
  for (int i = 0; i < count; ++i) {
    TInspectorEditLink *link = panel->Item(i)->EditLink();
    if (!link || link == freed) continue;
    freed = link;
    CallGuarded([link] { link->DestroyEditor(); }, this);
  }
}

void TInspectorBar::ContentChanged(TInspectorPanel *panel, bool layout) {
  if (fDestroying || IsLoading()) return;
  if (layout && (!panel || panel->State() == mpsOpen) && !fLayoutPending) {
    fLayoutPending = true;
    // Applied before the next paint at the latest, or sooner when asked for.
    QMetaObject::invokeMethod(this, [this] { FlushLayout(); }, Qt::QueuedConnection);
  }
  // An edit lives in its cell: when the cell moved or went, the edit stops.
  if (fEditing && ValueRect(fEditItem) != fEditRect) CloseEdit();
  // Rows set up one property at a time ask once for the frame that shows them all.
  if (!fRepaintRequested || !isVisible()) {
    fRepaintRequested = true;
    update();
  }
}

void TInspectorBar::FlushLayout() const {
  if (fLayoutPending) UpdateScrollBar();
}

QScrollBar *TInspectorBar::ScrollBar() const {
  FlushLayout();
  return fScrollBar;
}

void TInspectorBar::UpdateScrollBar() const {
  if (IsLoading()) return;
  fLayoutPending = false;
  const TInspectorPanel *panel = OpenPanel();
  const int n = int(fPanels.size());
  const int ch = std::max(1, fPanelCaption.Height());
  const int open = OpenPanelIndex();
  const int rowsHeight = open < 0 ? 0 : std::max(0, height() - n * ch);
  const int total = panel ? panel->TotalHeight() : 0;
  const bool needed = panel && rowsHeight > 0 && total > rowsHeight;
  if (needed) {
    const int w = fScrollBar->sizeHint().width();
    fScrollBar->setGeometry(width() - w, (open + 1) * ch, w, rowsHeight);
    fScrollBar->setRange(0, total - rowsHeight);
    fScrollBar->setPageStep(rowsHeight);
    fScrollBar->setSingleStep(std::max(1, panel->ItemHeight()));
  } else {
    fScrollBar->setRange(0, 0);
  }
  fScrollBar->setVisible(needed);
}

int TInspectorBar::ScrollOffset() const {
  FlushLayout();
  return fScrollBar->isVisible() ? fScrollBar->value() : 0;
}

// ---- geometry

QRect TInspectorBar::PanelCaptionRect(const TInspectorPanel *Panel) const {
  const int i = int(fPanels.indexOf(Panel));
  return i < 0 ? QRect() : ComputeLayout().captions.at(i);
}

QRect TInspectorBar::RowsArea() const { return ComputeLayout().rows; }

QRect TInspectorBar::ItemRect(const TInspectorItem *Item) const {
  if (!Item || !Item->Visible()) return QRect();
  const TInspectorPanel *panel = Item->InspectorPanel();
  if (!panel || panel->InspectorBar() != this || panel->State() != mpsOpen) return QRect();
  const QRect rows = ComputeLayout().rows;
  const int i = Item->Index();
  const int top = rows.top() + panel->RowTop(i) - ScrollOffset();
  return QRect(rows.left(), top, rows.width(), panel->RowHeight(i));
}

QRect TInspectorBar::ValueRect(const TInspectorItem *Item) const {
  const QRect row = ItemRect(Item);
  if (row.isEmpty()) return QRect();
  const TInspectorPanel *panel = Item->InspectorPanel();
  const int captionWidth = std::clamp(panel->CaptionWidth(), 0, row.width());
  const int grid = panel->GridLines() ? 1 : 0;
  QRect cell(captionWidth + grid, row.top(), row.width() - captionWidth - grid,
             row.height() - grid);
  if (EditButtonOf(const_cast<TInspectorItem *>(Item)) != ebNone)
    cell.setRight(cell.right() - std::min(kEditButtonWidth, cell.width()));
  return cell;
}

TInspectorItem *TInspectorBar::ItemAt(const QPoint &Pos) const {
  const Layout l = ComputeLayout();
  if (l.open < 0 || !l.rows.contains(Pos)) return nullptr;
  const TInspectorPanel *panel = fPanels.at(l.open);
  const int i = panel->RowAt(Pos.y() - l.rows.top() + ScrollOffset());
  return i < 0 ? nullptr : panel->Item(i);
}

TInspectorPanel *TInspectorBar::PanelCaptionAt(const QPoint &Pos) const {
  const Layout l = ComputeLayout();
  for (int i = 0; i < l.captions.size(); ++i)
    if (l.captions.at(i).contains(Pos)) return fPanels.at(i);
  return nullptr;
}

void TInspectorBar::EnsureVisible(const TInspectorItem *Item) {
  if (!Item || !Item->Visible()) return;
  const TInspectorPanel *panel = Item->InspectorPanel();
  if (!panel || panel->State() != mpsOpen || !ScrollBar()->isVisible()) return;
  const int view = ComputeLayout().rows.height();
  const int i = Item->Index();
  const int top = panel->RowTop(i);
  const int bottom = top + panel->RowHeight(i);
  int value = fScrollBar->value();
  if (top < value || bottom - top > view)
    value = top;
  else if (bottom > value + view)
    value = bottom - view;
  fScrollBar->setValue(value);
}

TEditButton TInspectorBar::EditButtonOf(TInspectorItem *item) const {
  TEditButton button = ebNone;
  if (fOnCustomEditButton && item->PropertyType() == ptCustom)
    CallGuarded([&] { fOnCustomEditButton(const_cast<TInspectorBar *>(this), item, button); },
                const_cast<TInspectorBar *>(this));
  return button;
}

// ---- editing

void TInspectorBar::SetSelectedItem(TInspectorItem *Item) {
  if (fSelected == Item && (!Item || !fSelectedCaption)) return;
  fSelected = Item;
  if (Item) fSelectedCaption = nullptr;
  NotifyInspectorFocus(this, Item);
  update();
}

void TInspectorBar::SetSelectedCaption(TInspectorPanel *Panel) {
  if (fSelectedCaption == Panel && (!Panel || !fSelected)) return;
  fSelectedCaption = Panel;
  if (Panel) fSelected = nullptr;
  NotifyInspectorFocus(this, Panel);
  update();
}

void TInspectorBar::StartEditing(TInspectorItem *Item) {
  if (!Item || !Item->CanEdit()) return;
  TInspectorPanel *panel = Item->InspectorPanel();
  if (!panel || panel->InspectorBar() != this || panel->State() != mpsOpen) return;
  if (fEditing) {
    if (fEditItem == Item) return;
    QPointer<TInspectorItem> guard(Item);
    if (!StopEditing()) return;
    // OnEditStop may have removed the row or closed its panel.
    if (!guard || !guard->CanEdit() || guard->InspectorPanel()->State() != mpsOpen) return;
  }
  TInspectorEditLink *link = Item->EditLink();
  EnsureVisible(Item);
  SetSelectedItem(Item);
  if (fOnEditStart) CallGuarded([&] { fOnEditStart(this, panel, Item); }, this);

  fEditItem = Item;
  fEditLink = link;
  fEditRect = ValueRect(Item);
  QRect r = fEditRect;
  link->SetInspector(this);
  QWidget *parent = this;
  if (link->EditStyle() == esPopup) {
    auto *popup = new QWidget(this, Qt::Popup | Qt::FramelessWindowHint);
    popup->resize(std::max(1, link->PopupWidth()), std::max(1, link->PopupHeight()));
    popup->move(mapToGlobal(QPoint(r.left(), r.bottom() + 1)));
    popup->installEventFilter(this);
    fPopup = popup;
    parent = popup;
    // The editor's parent is the popup form, and R is given in its coordinates.
    r = popup->rect();
  }
  const bool ready = CallGuarded([&] { link->CreateEditor(parent); }, this) &&
                     CallGuarded([&] { link->SetProperties(r, Item); }, this);
  if (!ready) {
    fEditItem = nullptr;
    fEditLink = nullptr;
    delete fPopup.data();
    return;
  }
  if (fPopup) fPopup->show();
  fEditing = true;
  fEditor = link->GetEditor();
  // The editor is named after its row, so that a screen reader announces "Float
  // Edit" as the editor takes the focus.
  if (fEditor) fEditor->setAccessibleName(Item->Caption());
  // While the edit runs the bar watches the editor's events (and its drop-down's,
  // which are windows of their own): its size, the keys of a drop-down, the mouse.
  qApp->installEventFilter(this);
  // A failed start is reported like any other error, and the edit stays running, as
  // it would after a click.
  CallGuarded([&] { link->StartEdit(Item); }, this);
  fEscapeLeaves = true;
  FitEditor();
  update();
}

bool TInspectorBar::InEditor(const QObject *o) const {
  const QWidget *editor = fEditor;
  if (!editor) return false;
  // QObject parents, not widget ancestry, which stops at a drop-down's window.
  for (; o; o = o->parent())
    if (o == editor) return true;
  return false;
}

void TInspectorBar::FitEditor() {
  QWidget *editor = fEditor;
  if (!fEditing || fPopup || !editor || editor->parentWidget() != this) return;
  QRect g = editor->geometry();
  const QRect rows = ComputeLayout().rows;
  if (g.right() > rows.right()) g.setRight(std::max(g.left(), rows.right()));
  const int spare = fEditRect.height() - g.height();
  if (spare > 2) g.moveTop(fEditRect.top() + spare / 2);
  if (g != editor->geometry()) editor->setGeometry(g);
}

void TInspectorBar::LeaveEdit() {
  TInspectorItem *item = fEditItem;
  if (!StopEditing()) return;
  SetSelectedItem(item);
  setFocus(Qt::OtherFocusReason);
}

bool TInspectorBar::StopEditing() {
  if (!fEditing || fDestroying) return true;
  const QPointer<TInspectorEditLink> link = fEditLink;
  bool passed = true;
  if (link && !CallGuarded([&] { passed = link->EndEntry(); }, this)) passed = false;
  // A handler of the entry's report may have ended the edit itself.
  if (!fEditing) return true;
  if (passed) {
    CloseEdit();
    return true;
  }
  // The entry stays open on its row, and its editor gets the keyboard back once
  // the event that tried to end it is over: the focus may be on its way elsewhere.
  if (QWidget *editor = link ? link->GetEditor() : nullptr) {
    QTimer::singleShot(0, editor, [editor, bar = QPointer<TInspectorBar>(this)] {
      if (!bar || !bar->fEditing || !editor->isVisible()) return;
      // A composite editor whose part has the keyboard back already keeps it: the
      // panel taking it would end that part's entry once more.
      const QWidget *focused = QApplication::focusWidget();
      if (focused && (focused == editor || editor->isAncestorOf(focused))) return;
      editor->setFocus(Qt::OtherFocusReason);
    });
  }
  return false;
}

void TInspectorBar::CloseEdit() {
  if (!fEditing || fDestroying) return;
  const QPointer<TInspectorItem> item = fEditItem;
  const QPointer<TInspectorEditLink> link = fEditLink;
  const QPointer<QWidget> popup = fPopup;
  fEditing = false;
  qApp->removeEventFilter(this);
  fEditor = nullptr;
  fEditItem = nullptr;
  fEditLink = nullptr;
  fPopup = nullptr;
  if (link && item) CallGuarded([&] { link->StopEdit(item); }, this);
  if (popup) {
    if (link) CallGuarded([&] { link->DestroyEditor(); }, this);
    popup->removeEventFilter(this);
    popup->hide();
    popup->deleteLater();
  }
  if (fOnEditStop && item)
    CallGuarded([&] { fOnEditStop(this, item->InspectorPanel(), item); }, this);
  update();
}

void TInspectorBar::PopupExit(TInspectorEditLink *Link) {
  if (fEditing && fPopup && fEditLink == Link) CloseEdit();
}

void TInspectorBar::EditorFocusChanged(QWidget *now) {
  if (!fEditing || !now) return;
  if (now == this || isAncestorOf(now)) return;
  if (fPopup && (now == fPopup || fPopup->isAncestorOf(now))) return;
  // A message box or another program taking the focus is not leaving the inspector.
  if (now->window() != window()) return;
  CallGuarded([this] { StopEditing(); }, this);
}

TInspectorItem *TInspectorBar::NextEditable(const TInspectorPanel *panel, int from, int step) {
  for (int i = from + step; i >= 0 && i < panel->ItemCount(); i += step)
    if (panel->Item(i)->CanEdit()) return panel->Item(i);
  return nullptr;
}

void TInspectorBar::MoveEdit(int step) {
  TInspectorItem *item = fEditItem;
  if (!item) return;
  // With no editable row that way (the first or last row included) the same row
  // starts again: the value is committed and the edit runs on where it was.
  TInspectorItem *target = NextEditable(item->InspectorPanel(), item->Index(), step);
  MoveEditTo(target ? target : item);
}

void TInspectorBar::MoveEditTo(TInspectorItem *target) {
  QPointer<TInspectorItem> guard(target);
  if (!StopEditing()) return;
  if (guard) StartEditing(guard);
}

void TInspectorBar::StartKeyboardEdit(int step) {
  TInspectorPanel *panel = OpenPanel();
  if (!panel) return;
  TInspectorItem *item = fSelected && fSelected->InspectorPanel() == panel && fSelected->CanEdit()
                             ? fSelected.data()
                             : NextEditable(panel, step > 0 ? -1 : panel->ItemCount(), step);
  if (item) StartEditing(item);
}

void TInspectorBar::StepPanel(int Step) {
  const int open = OpenPanelIndex();
  const int to = open < 0 ? (Step > 0 ? 0 : PanelCount() - 1) : open + Step;
  if (to < 0 || to >= PanelCount()) return;
  const bool editing = fEditing;
  QWidget *focus = QApplication::focusWidget();
  const bool keyboardHere = focus && (focus == this || isAncestorOf(focus));
  if (!StopEditing()) return;
  TInspectorPanel *panel = fPanels.at(to);
  panel->SetState(mpsOpen);
  if (editing) {
    if (TInspectorItem *first = NextEditable(panel, -1, +1)) {
      StartEditing(first);
      return;
    }
  }
  SetSelectedCaption(panel);
  // The editor that had the keyboard went with its edit: the bar keeps it.
  if (keyboardHere && !hasFocus()) setFocus(Qt::OtherFocusReason);
}

void TInspectorBar::EditKeyDown(TInspectorEditLink *Link, uint16_t &Key, TShiftState Shift) {
  if (!fEditing || Link != fEditLink) return;
  if ((Key == VK_PRIOR || Key == VK_NEXT) && (Shift & ssCtrl)) {
    // Panels change whatever keys the link wants, unless the editor has a use of
    // its own for the key.
    if (Link->EditorUsesKey(Key, Shift)) return;
    const int step = Key == VK_NEXT ? +1 : -1;
    Key = 0;
    StepPanel(step);
    return;
  }
  if (Key != VK_ESCAPE && Key != VK_SHIFT && Key != VK_CONTROL && Key != VK_MENU)
    fEscapeLeaves = false;
  switch (Key) {
  case VK_ESCAPE:
    if (Link->WantKeyEscape()) return;
    if (fEscapeLeaves) {
      // Nothing left to restore: Escape leaves the edit, as in any property editor.
      Key = 0;
      LeaveEdit();
      return;
    }
    // Restores the value of the start; the key goes on to the editor and the edit
    // continues.
    CallGuarded([Link] { Link->SetOriginalValue(); }, this);
    fEscapeLeaves = true;
    return;
  case VK_RETURN:
    if (Link->WantKeyReturn() || !fAutoAdvance) return;
    MoveEdit(+1);
    Key = 0;
    return;
  case VK_UP:
    // Up goes with End to a link that wants Home and End, unless the editor steps
    // on Up and Down: then the pair stays together (a spin row whose link declines
    // Up and Down moves between rows with both).
    if (Link->WantKeyHomeEnd() && !Link->EditorUsesKey(Key, Shift)) return;
    [[fallthrough]];
  case VK_DOWN:
    if (Link->WantKeyUpDown()) return;
    MoveEdit(Key == VK_DOWN ? +1 : -1);
    Key = 0;
    return;
  default:
    // Page Up/Down, End, Left and Right are left alone; so is everything else.
    return;
  }
}

// ---- panels and keyboard selection

void TInspectorBar::TogglePanel(TInspectorPanel *panel) {
  if (!StopEditing()) return;
  panel->SetState(panel->State() == mpsOpen ? mpsClose : mpsOpen);
}

void TInspectorBar::MoveSelection(TInspectorPanel *panel, int index) {
  if (index < 0 || index >= panel->ItemCount()) return;
  TInspectorItem *item = panel->Item(index);
  SetSelectedItem(item);
  EnsureVisible(item);
}

namespace {

int NextVisible(const TInspectorPanel *panel, int from, int step) {
  for (int i = from + step; i >= 0 && i < panel->ItemCount(); i += step)
    if (panel->Item(i)->Visible()) return i;
  return -1;
}

} // namespace

int TInspectorBar::PageRows(const TInspectorPanel *panel, int from, int direction) const {
  // The row a page away: keep stepping while the rows passed still fit in the view.
  const int view = ComputeLayout().rows.height();
  int target = from;
  int used = 0;
  for (int i = NextVisible(panel, from, direction); i >= 0; i = NextVisible(panel, i, direction)) {
    used += panel->RowHeight(i);
    if (used > view && target != from) break;
    target = i;
  }
  return target;
}

void TInspectorBar::StepKeyboard(int step) {
  const int n = PanelCount();
  if (fSelectedCaption) {
    const int k = int(fPanels.indexOf(fSelectedCaption));
    TInspectorPanel *caption = fSelectedCaption;
    // Below an open panel's caption come its rows; above a caption, the rows of an
    // open panel before it.
    TInspectorPanel *rows = step > 0 ? caption : (k > 0 ? fPanels.at(k - 1) : nullptr);
    if (rows && rows->State() == mpsOpen) {
      const int r = NextVisible(rows, step > 0 ? -1 : rows->ItemCount(), step);
      if (r >= 0) return MoveSelection(rows, r);
    }
    if (k + step >= 0 && k + step < n) SetSelectedCaption(fPanels.at(k + step));
    return;
  }
  TInspectorPanel *panel = OpenPanel();
  if (!panel) {
    if (n > 0) SetSelectedCaption(fPanels.at(step > 0 ? 0 : n - 1));
    return;
  }
  const bool inPanel = fSelected && fSelected->InspectorPanel() == panel;
  if (!inPanel) {
    // Nothing chosen yet: the first row, or the last coming from below.
    const int r = NextVisible(panel, step > 0 ? -1 : panel->ItemCount(), step);
    if (r >= 0) MoveSelection(panel, r);
    else SetSelectedCaption(panel);
    return;
  }
  const int r = NextVisible(panel, fSelected->Index(), step);
  if (r >= 0) return MoveSelection(panel, r);
  const int k = int(fPanels.indexOf(panel));
  if (step < 0) SetSelectedCaption(panel);
  else if (k + 1 < n) SetSelectedCaption(fPanels.at(k + 1));
}

void TInspectorBar::keyPressEvent(QKeyEvent *event) {
  // Keys the editor of a running edit did not use come here too; they are not ours.
  if (fEditing) {
    event->ignore();
    return;
  }
  CallGuarded(
      [&] {
        const int key = event->key();
        const bool ctrl = event->modifiers() & Qt::ControlModifier;
        if (ctrl && (key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
          StepPanel(key == Qt::Key_PageDown ? +1 : -1);
          return event->accept();
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
          StepKeyboard(key == Qt::Key_Down ? +1 : -1);
          return event->accept();
        }
        if (fSelectedCaption &&
            (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
          TogglePanel(fSelectedCaption);
          return event->accept();
        }
        TInspectorPanel *panel = OpenPanel();
        if (!panel) return event->ignore();
        const int current =
            fSelected && fSelected->InspectorPanel() == panel ? fSelected->Index() : -1;
        const int count = panel->ItemCount();
        switch (key) {
        case Qt::Key_Home: MoveSelection(panel, NextVisible(panel, -1, +1)); break;
        case Qt::Key_End: MoveSelection(panel, NextVisible(panel, count, -1)); break;
        case Qt::Key_PageUp:
          MoveSelection(panel, PageRows(panel, current < 0 ? count : current, -1));
          break;
        case Qt::Key_PageDown: MoveSelection(panel, PageRows(panel, current, +1)); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
          if (fSelected) StartEditing(fSelected);
          break;
        default: return event->ignore();
        }
        event->accept();
      },
      this);
}

void TInspectorBar::focusInEvent(QFocusEvent *event) {
  QWidget::focusInEvent(event);
  update();
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return;
  const int step = reason == Qt::TabFocusReason ? +1 : -1;
  CallGuarded(
      [&] {
        if (fEditing) {
          // Only the suite's "next control" move of our own editor (Enter or an arrow
          // as Tab) lands here while an edit runs; Qt's own Tab goes through
          // focusNextPrevChild. Within the inspector the next control is the next row.
          MoveEdit(step);
          return;
        }
        StartKeyboardEdit(step);
      },
      this);
}

bool TInspectorBar::FocusBeyond(bool next) {
  QWidget *w = this;
  for (;;) {
    w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    if (!w || w == this) return false;
    if (isAncestorOf(w) || w->window() != window() || !w->isVisible() || !w->isEnabled() ||
        w->focusProxy() || (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
      continue;
    w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
}

bool TInspectorBar::focusNextPrevChild(bool next) {
  // Qt asks this for Tab and Shift+Tab in the bar and in an editor inside it, and
  // also when the widget with the focus is hidden or disabled: only a visible
  // focus of ours is a key press to act on. The rest goes beyond the bar.
  QWidget *focus = QApplication::focusWidget();
  const bool fromKey = focus && focus->isVisible() && (focus == this || isAncestorOf(focus));
  if (!fromKey) {
    // An editor of ours hidden with the focus, its edit over: the keyboard stays
    // with the inspector rather than jumping to another control.
    if (focus && focus != this && isAncestorOf(focus) && isVisible())
      setFocus(Qt::OtherFocusReason);
    else
      FocusBeyond(next);
    return true;
  }
  const int step = next ? +1 : -1;
  CallGuarded(
      [&] {
        if (fEditing && fEditItem) {
          if (TInspectorItem *target = NextEditable(fEditItem->InspectorPanel(),
                                                    fEditItem->Index(), step))
            return MoveEditTo(target);
        }
        // Past the last row the focus leaves the inspector (the focus move ends the
        // edit). With no other control to take it, it comes round to the inspector
        // again, which starts at its first row, as Tab into it does.
        if (FocusBeyond(next)) return;
        if (StopEditing()) {
          fSelected = nullptr;
          StartKeyboardEdit(step);
        }
      },
      this);
  return true;
}

// ---- mouse, wheel, size

void TInspectorBar::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  CallGuarded(
      [&] {
        const QPoint pos = event->position().toPoint();
        if (TInspectorPanel *panel = PanelCaptionAt(pos)) {
          TogglePanel(panel);
          // The keyboard goes on from the caption clicked.
          if (!fEditing) SetSelectedCaption(panel);
          return;
        }
        TInspectorItem *item = ItemAt(pos);
        if (item && item == EditedItem()) return;
        if (!StopEditing() || !item) return;
        SetSelectedItem(item);
        StartEditing(item);
      },
      this);
}

void TInspectorBar::wheelEvent(QWheelEvent *event) {
  if (!ScrollBar()->isVisible()) return QWidget::wheelEvent(event);
  CallGuarded(
      [&] {
        // Scrolling ends the edit; a failed entry keeps it, and the rows in place.
        if (!StopEditing()) return;
        const TInspectorPanel *panel = OpenPanel();
        const int rows = event->angleDelta().y() * QApplication::wheelScrollLines() / 120;
        fScrollBar->setValue(fScrollBar->value() - rows * (panel ? panel->ItemHeight() : 20));
      },
      this);
  event->accept();
}

void TInspectorBar::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  CallGuarded(
      [this] {
        CloseEdit();
        fCaptionShades.clear();
        UpdateScrollBar();
      },
      this);
}

void TInspectorBar::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  // A style sheet set or taken off anywhere above the bar, or a new parent, can
  // change what a line editor makes of a font.
  if (event->type() == QEvent::StyleChange || event->type() == QEvent::ParentChange)
    fStyledEditorHeights.clear();
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
    fCaptionShades.clear();
    update();
  }
}

bool TInspectorBar::eventFilter(QObject *watched, QEvent *event) {
  if (fEditing && InEditor(watched)) {
    switch (event->type()) {
    case QEvent::Resize:
      if (watched == fEditor) FitEditor();
      break;
    case QEvent::MouseButtonPress:
    case QEvent::Wheel: fEscapeLeaves = false; break;
    case QEvent::KeyPress: {
      // A drop-down list takes every key while it is open; the panel keys still
      // change panels, as they do from the editor itself.
      auto *key = static_cast<QKeyEvent *>(event);
      const auto *w = qobject_cast<QWidget *>(watched);
      const QWidget *editor = fEditor;
      if (w && editor && w->window() != editor->window() &&
          (key->modifiers() & Qt::ControlModifier) &&
          (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown)) {
        const int step = key->key() == Qt::Key_PageDown ? +1 : -1;
        CallGuarded([&] { StepPanel(step); }, this);
        return true;
      }
      break;
    }
    default: break;
    }
  }
  if (watched == fPopup && event->type() == QEvent::Hide && fEditing && fEditLink) {
    const QPointer<TInspectorEditLink> link = fEditLink;
    CallGuarded([&] { link->FormExit(); }, this);
  }
  return QWidget::eventFilter(watched, event);
}

// ---- painting

bool TInspectorBar::StyleSheetApplies() const {
  if (!qApp->styleSheet().isEmpty()) return true;
  for (const QWidget *w = this; w; w = w->parentWidget())
    if (!w->styleSheet().isEmpty()) return true;
  return false;
}

int TInspectorBar::LineEditorHeight(const QFont &font) {
  // Without a style sheet the style alone sizes a line edit's box; only a line edit
  // knows what a style sheet makes of it.
  if (!StyleSheetApplies()) return LineEditSizeHint(font, *QApplication::style()).height();
  for (const auto &[known, height] : std::as_const(fStyledEditorHeights))
    if (known == font) return height;
  // A line edit placed in the bar meets every style sheet its editors do: the
  // application's, the bar's and its ancestors'. It is never shown.
  QLineEdit probe(this);
  probe.setFont(font);
  const int height = probe.sizeHint().height();
  fStyledEditorHeights.append({font, height});
  return height;
}

QColor TInspectorBar::Resolve(TColor color, const QColor &fallback) const {
  const QColor c = ColorToQColor(color, palette());
  return c.isValid() ? c : fallback;
}

void TInspectorBar::paintEvent(QPaintEvent *event) {
  CallGuarded(
      [&] {
        fRepaintRequested = false;
        // Before the painter: bringing the scroll bar up to date may change it.
        FlushLayout();
        QPainter p(this);
        const QRect dirty = event->rect();
        const Layout l = ComputeLayout();
        p.fillRect(dirty, palette().color(QPalette::Window));
        for (int i = 0; i < l.captions.size(); ++i)
          if (l.captions.at(i).intersects(dirty))
            PaintCaption(p, fPanels.at(i), l.captions.at(i), i == l.open);
        if (l.open >= 0 && l.rows.intersects(dirty))
          PaintRows(p, fPanels.at(l.open), l.rows, dirty);
      },
      this);
}

void TInspectorBar::PaintCaption(QPainter &p, const TInspectorPanel *panel, const QRect &rect,
                                 bool open) {
  const QColor base = Resolve(fPanelCaption.Color(), palette().color(QPalette::Button));
  const TFont &font = open ? fPanelCaption.ActiveFont() : fPanelCaption.Font();
  const bool metal = fPanelCaption.ShadeType() == stRMetal;
  // The metal is the caption colour at 42% to 64%: a ground of its own, which a system
  // text colour is fitted to, and which is fitted in turn to a fixed text colour.
  const QColor ground = metal ? base.darker(190) : base;
  const QColor text = TextColorOn(font.Color(), ground,
                                  !metal && IsSystemColor(fPanelCaption.Color()), palette());
  if (metal) {
    const QRgb key = text.rgb();
    auto it = std::find_if(fCaptionShades.begin(), fCaptionShades.end(), [&](const auto &s) {
      return s.size == rect.size() && s.text == key;
    });
    if (it == fCaptionShades.end()) {
      QImage shade = MetalShadeImage(rect.size(), base, fPanelCaption.ShadeGrain());
      KeepTextReadable(shade, text);
      fCaptionShades.append({rect.size(), key, QPixmap::fromImage(shade)});
      it = fCaptionShades.end() - 1;
    }
    p.drawPixmap(rect.topLeft(), it->pixmap);
  } else {
    p.fillRect(rect, base);
  }
  if (!fFlat) {
    // Raised: light above and to the left, dark below and to the right.
    p.setPen(base.lighter(150));
    p.drawLine(rect.topLeft(), rect.topRight());
    p.drawLine(rect.topLeft(), rect.bottomLeft());
    p.setPen(base.darker(250));
    p.drawLine(rect.bottomLeft(), rect.bottomRight());
    p.drawLine(rect.topRight(), rect.bottomRight());
  }
  p.setFont(font.ToQFont());
  p.setPen(text);
  p.drawText(rect.adjusted(kTextMargin, 2, -kTextMargin, -2),
             QtAlignmentOf(fPanelCaption.Alignment(), fPanelCaption.VAlignment()) |
                 Qt::TextSingleLine,
             panel->Caption());
  if (panel == fSelectedCaption && hasFocus() && !fEditing) {
    // A mark of its own rather than the style's focus frame, which some styles draw
    // only after a Tab and others not at all on a shaded ground: Enter on a caption
    // opens or closes its panel, so the caption the keyboard is on must show.
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect.adjusted(2, 2, -2, -2));
  }
}

void TInspectorBar::PaintRows(QPainter &p, const TInspectorPanel *panel, const QRect &area,
                              const QRect &dirty) {
  p.save();
  const QRect clip = area & dirty;
  p.setClipRect(clip);
  if (panel->Background() == pbGradient) {
    const QColor start = Resolve(panel->GradientStart(), Qt::white);
    const QColor end = Resolve(panel->GradientEnd(), Qt::white);
    const bool horizontal = panel->GradientDirection() == gdHorizontal;
    PaintGradient(p, area, start, end, panel->GradientSteps(), horizontal);
  } else {
    p.fillRect(clip, Resolve(panel->Color(), palette().color(QPalette::Base)));
  }
  const int scroll = ScrollOffset();
  const int first = panel->RowAt(clip.top() - area.top() + scroll);
  if (first >= 0) {
    // Every row's edit box is as tall as a line editor of the panel's font: asked
    // once a paint, not once a row.
    const int boxHeight = panel->EditBox() ? LineEditorHeight(panel->Font().ToQFont()) : 0;
    for (int i = first; i < panel->ItemCount(); ++i) {
      const int top = area.top() + panel->RowTop(i) - scroll;
      if (top > clip.bottom()) break;
      const int h = panel->RowHeight(i);
      if (h > 0)
        PaintRow(p, panel, panel->Item(i), QRect(area.left(), top, area.width(), h), boxHeight);
    }
  }
  p.restore();
}

void TInspectorBar::PaintRow(QPainter &p, const TInspectorPanel *panel, const TInspectorItem *item,
                             const QRect &row, int BoxHeight) {
  const QPalette &pal = palette();
  const int captionWidth = std::clamp(panel->CaptionWidth(), 0, row.width());
  const int grid = panel->GridLines() ? 1 : 0;
  const QRect captionCell(row.left(), row.top(), captionWidth, row.height() - grid);

  const bool selected = item == fSelected && (hasFocus() || item == EditedItem());
  if (selected)
    p.fillRect(captionCell, pal.color(QPalette::Highlight));
  else if (panel->CaptionColor() != clNone)
    p.fillRect(captionCell, Resolve(panel->CaptionColor(), pal.color(QPalette::Base)));
  // Text in a system colour on a ground the panel fixed (a gradient, a caption colour)
  // would be the dark scheme's light text on white: it is fitted to that ground.
  const auto textOnGround = [&](TColor text, const QRect &cell) {
    if (panel->Background() != pbGradient)
      return TextColorOn(text, Resolve(panel->Color(), pal.color(QPalette::Base)),
                         IsSystemColor(panel->Color()), pal);
    const QColor start = Resolve(panel->GradientStart(), Qt::white);
    const QColor end = Resolve(panel->GradientEnd(), Qt::white);
    const bool fromPalette =
        IsSystemColor(panel->GradientStart()) && IsSystemColor(panel->GradientEnd());
    if (panel->GradientDirection() != gdHorizontal)
      return TextColorOn(text, start, fromPalette, pal, end);
    // Across the cell the ground runs from one band to another: the text must read on
    // the darker and the lighter end alike.
    const QColor left = GradientColorAt(start, end, panel->GradientSteps(), row.width(),
                                        cell.left() - row.left());
    const QColor right = GradientColorAt(start, end, panel->GradientSteps(), row.width(),
                                         cell.right() - row.left());
    return TextColorOn(text, left, fromPalette, pal, right);
  };

  const auto drawText = [&](const QRect &rect, const QString &text, const QFont &font) {
    p.setFont(font);
    const QString shown =
        fEllipsis ? QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width()) : text;
    p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
  };

  if (selected)
    p.setPen(pal.color(QPalette::HighlightedText));
  else if (panel->CaptionColor() != clNone)
    p.setPen(TextColorOn(panel->CaptionFont().Color(),
                         Resolve(panel->CaptionColor(), pal.color(QPalette::Base)),
                         IsSystemColor(panel->CaptionColor()), pal));
  else
    p.setPen(textOnGround(panel->CaptionFont().Color(), captionCell));
  const int indent = kTextMargin + item->Indent() + item->Level() * kCaptionIndentPerLevel;
  drawText(captionCell.adjusted(indent, 0, -2, 0), item->Caption(), panel->CaptionFont().ToQFont());

  QRect cell(captionWidth + grid, row.top(), row.width() - captionWidth - grid,
             row.height() - grid);
  const TEditButton button = EditButtonOf(const_cast<TInspectorItem *>(item));
  QRect buttonRect;
  if (button != ebNone) {
    const int w = std::min(kEditButtonWidth, cell.width());
    buttonRect = QRect(cell.right() - w + 1, cell.top(), w, cell.height());
    cell.setRight(cell.right() - w);
  }
  QRect textArea = cell;
  if (panel->EditBox()) {
    // Where the text editors sit (R shrunk by 2 on the sides and 1 above and below,
    // no taller than a line editor of the panel's font, centred in a taller row as
    // the caption is), so that starting an edit neither moves the text nor leaves the
    // box showing under the editor.
    QRect box = cell.adjusted(2, 1, -2, -1);
    if (box.height() > BoxHeight) {
      box.moveTop(box.top() + (box.height() - BoxHeight) / 2);
      box.setHeight(BoxHeight);
    }
    p.fillRect(box, pal.color(QPalette::Base));
    p.setPen(Resolve(panel->EditBorderColor(), pal.color(QPalette::Mid)));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    textArea = box;
  }
  // Under its editor a row shows no text of its own: a composite editor's gaps
  // (between a date and a time, behind a bracket) would let it show through.
  const bool underEditor = item == EditedItem() && !fPopup;
  if (!underEditor) {
    const TFont &valueFont =
        panel->ShowModified() && item->Modified() ? panel->ModifiedFont() : panel->Font();
    p.setPen(panel->EditBox() ? Resolve(valueFont.Color(), pal.color(QPalette::Text))
                              : textOnGround(valueFont.Color(), textArea));
    drawText(textArea.adjusted(kTextMargin, 0, -kTextMargin, 0), item->TextValue(),
             valueFont.ToQFont());
  }

  if (button != ebNone) {
    p.fillRect(buttonRect, pal.color(QPalette::Button));
    p.setPen(pal.color(QPalette::Dark));
    p.drawRect(buttonRect.adjusted(0, 0, -1, -1));
    p.setPen(pal.color(QPalette::ButtonText));
    const QPoint c = buttonRect.center();
    if (button == ebDropDown) {
      p.setBrush(pal.color(QPalette::ButtonText));
      p.drawPolygon(QPolygon(
          {QPoint(c.x() - 3, c.y() - 1), QPoint(c.x() + 3, c.y() - 1), QPoint(c.x(), c.y() + 2)}));
      p.setBrush(Qt::NoBrush);
    } else {
      for (int dx : {-4, 0, 4})
        p.fillRect(c.x() + dx - 1, c.y() + 2, 2, 2, pal.color(QPalette::ButtonText));
    }
  }

  if (grid) {
    p.setPen(Resolve(panel->GridLineColor(), pal.color(QPalette::Mid)));
    p.drawLine(row.left(), row.bottom(), row.right(), row.bottom());
    p.drawLine(captionWidth, row.top(), captionWidth, row.bottom());
  }
}

} // namespace kel
