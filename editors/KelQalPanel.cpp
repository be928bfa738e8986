/*
 * Implements the composite-control bases: a panel that behaves as one focus unit, the button panel
 * that forwards the editor interface to InnerEdit(), the parts panel that copies settings and
 * mouse events to every part, and the two-part panel whose null state combines both parts. One
 * application-wide focusChanged connection feeds FocusMoved, which gathers the panels the focus
 * may be leaving (FocusedPanels) and those it may be entering (ancestors of the new focus widget),
 * then lets each decide in FocusChanged. FocusChanged keeps the chrome's focused flag and
 * FocusedPanels in step before firing OnEnter or OnExit. Inner editors' events are hooked to panel
 * handlers that refire them with the panel as sender unless the form is loading.
 */
#include "editors/KelQalPanel.h"

#include "editors/KelQalChrome_p.h"
#include "editors/KelQalComboBox.h"
#include "editors/KelQalEdit.h"
#include "editors/KelQalLine.h"
#include "platform/ui/KelMessages.h"
#include "uisettings/KelQalUICtrl.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QVarLengthArray>

#include <algorithm>
#include <vector>

namespace kel {

// ---- TKelCustomPanel --------------------------------------------------------------

namespace {

// The panels the focus is in. Besides the panels around the widget that gets the
// focus, they are the only ones a focus change can enter or leave.
std::vector<TKelCustomPanel *> &FocusedPanels() {
  // Holds each panel whose chrome flag says focused: FocusChanged pushes on entering and erases on
  // leaving, and the destructor erases, so FocusMoved never reaches a destroyed panel through it.
  static std::vector<TKelCustomPanel *> panels;
  return panels;
}

// Pre-incremented in the constructor, so the first panel made gets order 1 and each later one a
// higher number.
uint64_t PanelsMade = 0;

} // namespace

TKelCustomPanel::TKelCustomPanel(QWidget *parent)
    : QWidget(parent), fChrome(std::make_unique<TKelControlChrome>(*this, nullptr)),
      fOrder(++PanelsMade) {
  // Not a tab stop of its own: Tab goes straight to the inner controls. A click on
  // the panel between them still enters it.
  setFocusPolicy(Qt::ClickFocus);
  // Called by every constructor, but it connects only once per application object.
  WatchFocus();
}

// A panel going away while the focus is inside moves the focus on; by then it is
// no panel any more to be told.
TKelCustomPanel::~TKelCustomPanel() { std::erase(FocusedPanels(), this); }

// The chrome's flag is set only in FocusChanged, so it follows Qt's focus only after the
// focusChanged signal has been handled.
bool TKelCustomPanel::FocusWithin() const { return fChrome->Focused(); }
KEL_CHROME_EVENT(TKelCustomPanel, TNotifyEvent, OnEnter)
KEL_CHROME_EVENT(TKelCustomPanel, TNotifyEvent, OnExit)

// One watch of the application's focus serves every panel, so that a program of
// many panels neither pays a connection per panel nor asks each panel at every
// focus change.
void TKelCustomPanel::WatchFocus() {
  // A QPointer turns null when the application object is destroyed, so a later application gets a
  // connection of its own.
  static QPointer<QApplication> watched;
  if (!qApp || watched == qApp) return;
  watched = qApp;
  // The application is the context object, so the connection lasts exactly as long as the
  // application.
  connect(qApp, &QApplication::focusChanged, qApp,
          [](QWidget *, QWidget *now) { FocusMoved(now); });
}

// Panels already focused may be left; unfocused panels around the new focus widget may be entered.
// The !FocusWithin test keeps an already focused ancestor from being added a second time.
void TKelCustomPanel::FocusMoved(QWidget *Now) {
  QVarLengthArray<TKelCustomPanel *, 8> concerned(FocusedPanels().begin(), FocusedPanels().end());
  for (QWidget *w = Now; w; w = w->parentWidget()) {
    if (auto *panel = qobject_cast<TKelCustomPanel *>(w); panel && !panel->FocusWithin())
      concerned.append(panel);
    // The walk stops at the window, so panels of an owning window are never entered.
    if (w->isWindow()) break;
  }
  // Orders by creation, whatever the order of the list and the walk: a panel made earlier is told
  // first.
  std::sort(
      concerned.begin(), concerned.end(),
      [](const TKelCustomPanel *a, const TKelCustomPanel *b) { return a->fOrder < b->fOrder; });
  // A panel's OnEnter or OnExit may delete another panel.
  QVarLengthArray<QPointer<TKelCustomPanel>, 8> guarded(concerned.begin(), concerned.end());
  for (const QPointer<TKelCustomPanel> &panel : guarded)
    if (panel) CallGuarded([&] { panel->FocusChanged(Now); }, panel.data());
}

void TKelCustomPanel::SetCaption(const QString &Value) {
  if (fCaption == Value) return;
  fCaption = Value;
  // The caption is drawn by paintEvent, so a repaint is all a change needs.
  update();
}

// The inner controls that take Tab, in the order of the focus chain.
QList<QWidget *> TKelCustomPanel::InnerTabControls() const {
  QList<QWidget *> controls;
  // Walks the focus chain from the panel and stops when it returns to the panel or reaches a
  // widget outside it, so only inner controls that follow the panel without a break in the chain
  // are found.
  for (QWidget *w = nextInFocusChain(); w && w != this && isAncestorOf(w);
       w = w->nextInFocusChain())
    if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
        !w->focusProxy())
      controls << w;
  return controls;
}

QWidget *TKelCustomPanel::FirstInnerControl() const {
  const QList<QWidget *> controls = InnerTabControls();
  return controls.isEmpty() ? nullptr : controls.front();
}

QWidget *TKelCustomPanel::LastInnerControl() const {
  const QList<QWidget *> controls = InnerTabControls();
  return controls.isEmpty() ? nullptr : controls.back();
}

void TKelCustomPanel::focusInEvent(QFocusEvent *event) {
  QWidget::focusInEvent(event);
  // Shift+Tab arriving lands on the last inner control; any other reason, a click on the panel
  // included, lands on the first.
  QWidget *inner =
      event->reason() == Qt::BacktabFocusReason ? LastInnerControl() : FirstInnerControl();
  // With no inner control that takes Tab, the focus stays on the panel itself.
  if (inner) inner->setFocus(event->reason());
}

bool TKelCustomPanel::focusNextPrevChild(bool next) {
  const QList<QWidget *> controls = InnerTabControls();
  const qsizetype at = controls.indexOf(QApplication::focusWidget());
  // A focus widget not in the list (the panel itself, or a child that does not take Tab) leaves
  // the move to Qt.
  const qsizetype to = at < 0 ? -1 : at + (next ? 1 : -1);
  // With three controls and the focus on index 2, Tab gives 3, which is out of range, so Qt moves
  // the focus out of the panel; Shift+Tab at index 0 gives -1 and leaves backwards the same way.
  if (to < 0 || to >= controls.size()) return QWidget::focusNextPrevChild(next);
  controls[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

// The panel is entered when the focus comes to it or into it from outside, and left
// when the focus goes to another control of the window. A popup, a message box or
// another window taking the focus for a while leaves nothing.
void TKelCustomPanel::FocusChanged(QWidget *Now) {
  // The panel itself counts as inside, so a click on the panel between its controls enters it.
  const bool inside = Now && (Now == this || isAncestorOf(Now));
  if (inside == FocusWithin()) return;
  // Focus going to nothing or to another window is ignored: a message box opens and the panel
  // stays entered, and when the focus comes back inside, inside equals FocusWithin and no second
  // OnEnter fires.
  if (!inside && (!Now || Now->window() != window())) return;
  // The flag is set before the handlers run, so FocusWithin already gives the new state inside
  // OnEnter and OnExit.
  fChrome->SetFocused(inside);
  if (inside) {
    FocusedPanels().push_back(this);
    DoEnter();
  } else {
    std::erase(FocusedPanels(), this);
    DoExit();
  }
}

void TKelCustomPanel::DoEnter() { fChrome->Enter(); }
void TKelCustomPanel::DoExit() { fChrome->Exit(); }

void TKelCustomPanel::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  // Only a font change reaches FontChanged; other change events go to QWidget alone.
  if (event->type() == QEvent::FontChange) CallGuarded([this] { FontChanged(); }, this);
}

// The windowless controls stand on the caption.
void TKelCustomPanel::paintEvent(QPaintEvent *event) {
  // The default caption is one blank, which trims to empty, so a new panel draws no caption.
  const bool caption = !fCaption.trimmed().isEmpty();
  if (!caption && !fGraphics.HasControls()) return;
  QPainter painter(this);
  if (caption) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, fCaption);
  }
  // Painted after the caption, so the windowless controls lie over it.
  fGraphics.Paint(painter, event->rect());
}

bool TKelCustomPanel::event(QEvent *event) {
  // The graphics host sees every event first; an event it takes never reaches QWidget's handling.
  if (fGraphics.Event(event)) return true;
  return QWidget::event(event);
}

// ---- TKelCustomBtnPanel -----------------------------------------------------------

TKelCustomBtnPanel::TKelCustomBtnPanel(QWidget *parent) : TKelCustomPanel(parent) {}

TKelCustomBtnPanel::~TKelCustomBtnPanel() = default;

TKelUICtrl *TKelCustomBtnPanel::UICtrl() const { return fChrome->UICtrl(); }

void TKelCustomBtnPanel::SetUICtrl(TKelUICtrl *Value) {
  // The controller and usage are handed on only when the chrome reports a change.
  if (fChrome->SetUICtrl(Value, {})) HandOnUISettings();
}

TKelUIUsageTypes TKelCustomBtnPanel::UIUsage() const { return fChrome->UIUsage(); }

void TKelCustomBtnPanel::SetUIUsage(TKelUIUsageTypes Value) {
  if (fChrome->SetUIUsage(Value)) HandOnUISettings();
}

KEL_CHROME_EVENT(TKelCustomBtnPanel, TNotifyEvent, OnColorSetChange)

// Inner editors and lists register with the controller themselves, after the
// panel, so each gets the controller's pushes meant for its own kind.
void TKelCustomBtnPanel::HandOnUISettings() {
  // findChildren searches recursively, so editors and lists nested inside other inner widgets get
  // the controller too.
  const QList<QWidget *> inner = findChildren<QWidget *>();
  for (QWidget *w : inner) {
    if (auto *edit = qobject_cast<TKelCustomStartEdit *>(w)) {
      edit->SetUICtrl(UICtrl());
      edit->SetUIUsage(UIUsage());
    } else if (auto *list = qobject_cast<TKelCustomComboBox *>(w)) {
      list->SetUICtrl(UICtrl());
      list->SetUIUsage(UIUsage());
    }
  }
}

TKelEditColorSet *TKelCustomBtnPanel::ColorSet() const {
  const TKelCustomEdit *edit = InnerEdit();
  return edit ? edit->ColorSet() : nullptr;
}

void TKelCustomBtnPanel::SetColorSet(const TKelEditColorSet *Value) {
  if (TKelCustomEdit *edit = InnerEdit()) edit->SetColorSet(Value);
}

int TKelCustomBtnPanel::SelStart() const {
  const TKelCustomEdit *edit = InnerEdit();
  if (!edit) return 0;
  // With no selection SelStart is the cursor position, which SetSelLength then uses as its start.
  return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void TKelCustomBtnPanel::SetSelStart(int Value) {
  if (TKelCustomEdit *edit = InnerEdit()) edit->setCursorPosition(Value);
}

int TKelCustomBtnPanel::SelLength() const {
  const TKelCustomEdit *edit = InnerEdit();
  return edit ? edit->selectionLength() : 0;
}

void TKelCustomBtnPanel::SetSelLength(int Value) {
  // With the cursor at 4, SetSelLength(3) selects characters 4 to 6.
  if (TKelCustomEdit *edit = InnerEdit()) edit->setSelection(SelStart(), Value);
}

QString TKelCustomBtnPanel::SelText() const {
  const TKelCustomEdit *edit = InnerEdit();
  return edit ? edit->selectedText() : QString();
}

void TKelCustomBtnPanel::SetSelText(const QString &Value) {
  if (TKelCustomEdit *edit = InnerEdit()) edit->insert(Value);
}

bool TKelCustomBtnPanel::Modified() const {
  const TKelCustomEdit *edit = InnerEdit();
  return edit && edit->Modified();
}

void TKelCustomBtnPanel::SetModified(bool Value) {
  if (TKelCustomEdit *edit = InnerEdit()) edit->SetModified(Value);
}

QString TKelCustomBtnPanel::Text() const {
  const TKelCustomEdit *edit = InnerEdit();
  // Without an inner editor the text is the caption, one blank by default.
  return edit ? edit->Text() : Caption();
}

void TKelCustomBtnPanel::SetText(const QString &Value) {
  if (TKelCustomEdit *edit = InnerEdit())
    edit->SetText(Value);
  else
    SetCaption(Value);
}

void TKelCustomBtnPanel::Clear() {
  if (TKelCustomEdit *edit = InnerEdit()) edit->Clear();
}

void TKelCustomBtnPanel::ClearSelection() {
  TKelCustomEdit *edit = InnerEdit();
  // QLineEdit::del removes the character right of the cursor when nothing is selected, so the
  // selection check keeps ClearSelection from deleting text.
  if (edit && !edit->ReadOnly() && edit->hasSelectedText()) edit->del();
}

void TKelCustomBtnPanel::CopyToClipboard() {
  if (TKelCustomEdit *edit = InnerEdit()) edit->copy();
}

void TKelCustomBtnPanel::CutToClipboard() {
  if (TKelCustomEdit *edit = InnerEdit()) edit->CutToClipboard();
}

void TKelCustomBtnPanel::PasteFromClipboard() {
  if (TKelCustomEdit *edit = InnerEdit()) edit->PasteFromClipboard();
}

void TKelCustomBtnPanel::Undo() {
  if (TKelCustomEdit *edit = InnerEdit()) edit->undo();
}

void TKelCustomBtnPanel::ClearUndo() {
  TKelCustomEdit *edit = InnerEdit();
  if (!edit) return;
  // Setting a line edit's text starts a fresh undo history; the text is its own.
  const int cursor = edit->cursorPosition();
  const bool modified = edit->isModified();
  // The base QLineEdit setter is called directly, not the editor's SetText; it clears the undo
  // history but also moves the cursor to the end and resets the modified flag, which the
  // surrounding lines save and restore.
  edit->QLineEdit::setText(edit->QLineEdit::text());
  edit->setCursorPosition(cursor);
  edit->setModified(modified);
}

int TKelCustomBtnPanel::GetSelTextBuf(QChar *Buffer, int BufSize) const {
  if (!Buffer || BufSize <= 0) return 0;
  const QString text = SelText();
  // Leaves room for the terminator: selection "abcdef" with BufSize 4 gives n = 3, Buffer "abc"
  // plus 0, and returns 3; BufSize 1 writes only the terminator.
  const int n = std::min(int(text.size()), BufSize - 1);
  std::copy_n(text.constData(), n, Buffer);
  Buffer[n] = QChar();
  return n;
}

void TKelCustomBtnPanel::SelectAll() {
  if (TKelCustomEdit *edit = InnerEdit()) edit->selectAll();
}

void TKelCustomBtnPanel::SetSelTextBuf(const QChar *Buffer) {
  if (!Buffer) return;
  qsizetype n = 0;
  // Buffer must end with a 0 character; the length is counted up to the first one.
  while (!Buffer[n].isNull())
    ++n;
  SetSelText(QString(Buffer, n));
}

void TKelCustomBtnPanel::RelayEditEvents(TKelCustomEdit *Edit) {
  // The lambdas capture this; TKelTwoPartPanel's destructor clears them on its parts.
  Edit->SetOnColorSetChange([this](QObject *Sender) { EditColorSetChange(Sender); });
  Edit->SetOnNullChange([this](QObject *Sender) { EditNullChange(Sender); });
  // Only editors derived from TKelBaseEdit have a sign event to hook.
  if (auto *typed = qobject_cast<TKelBaseEdit *>(Edit))
    typed->SetOnSignChange([this](QObject *Sender) { EditSignChange(Sender); });
}

void TKelCustomBtnPanel::EditColorSetChange(QObject *) {
  // A colour-set change is handed to the chrome with the loading flag rather than fired here.
  fChrome->ColorSetChanged(IsLoading());
}

void TKelCustomBtnPanel::EditSignChange(QObject *) {
  if (!IsLoading() && fOnSignChange) fOnSignChange(this);
}

void TKelCustomBtnPanel::EditNullChange(QObject *) {
  if (!IsLoading() && fOnNullChange) fOnNullChange(this);
}

bool TKelCustomBtnPanel::EndEntry() {
  TKelCustomEdit *edit = InnerEdit();
  return !edit || edit->EndEntry();
}

void TKelCustomBtnPanel::keyPressEvent(QKeyEvent *event) {
  CallGuarded(
      [&] {
        const TKeyStroke stroke = KeyStrokeOf(event);
        // A copy of the key, so the handler can zero it and the original still tells whether there
        // was a key.
        uint16_t key = stroke.Key;
        if (key != 0 && fOnCNKeyDown) fOnCNKeyDown(this, key, stroke.Shift);
        // A nonzero key that the handler set to 0 is used up: the event is accepted and the
        // panel's own handling is skipped. A key of 0 never reaches the handler.
        if (stroke.Key != 0 && key == 0) return event->accept();
        TKelCustomPanel::keyPressEvent(event);
      },
      this);
}

// ---- TKelPartsPanel ---------------------------------------------------------------

TKelPartsPanel::TKelPartsPanel(QWidget *parent) : TKelCustomBtnPanel(parent) {}

void TKelPartsPanel::mousePressEvent(QMouseEvent *event) {
  // The shared mouse handlers run before the base handling of the same event.
  CallGuarded([&] { fOtherMouse.MousePress(this, event); }, this);
  TKelCustomBtnPanel::mousePressEvent(event);
}

void TKelPartsPanel::mouseMoveEvent(QMouseEvent *event) {
  CallGuarded([&] { fOtherMouse.MouseMove(this, event); }, this);
  TKelCustomBtnPanel::mouseMoveEvent(event);
}

void TKelPartsPanel::mouseReleaseEvent(QMouseEvent *event) {
  CallGuarded([&] { fOtherMouse.MouseRelease(this, event); }, this);
  TKelCustomBtnPanel::mouseReleaseEvent(event);
}

void TKelPartsPanel::mouseDoubleClickEvent(QMouseEvent *event) {
  CallGuarded([&] { fOtherMouse.MouseDoubleClick(this, event); }, this);
  TKelCustomBtnPanel::mouseDoubleClickEvent(event);
}

void TKelPartsPanel::SetAlignment(TAlignment Value) {
  if (fAlignment == Value) return;
  fAlignment = Value;
  // The panel keeps the value and copies it into each part; an equal value returns at once and
  // leaves the parts untouched.
  ForParts([Value](TKelCustomEdit *e) { e->SetAlignment(Value); });
}

void TKelPartsPanel::SetReadOnly(bool Value) {
  if (fReadOnly == Value) return;
  fReadOnly = Value;
  ForParts([Value](TKelCustomEdit *e) { e->SetReadOnly(Value); });
}

void TKelPartsPanel::SetTabStop(bool Value) {
  if (fTabStop == Value) return;
  fTabStop = Value;
  ForParts([Value](TKelCustomEdit *e) { e->SetTabStop(Value); });
}

void TKelPartsPanel::SetAutoSize(bool Value) {
  if (fAutoSize == Value) return;
  fAutoSize = Value;
  ForParts([Value](TKelCustomEdit *e) { e->SetAutoSize(Value); });
  // Switching AutoSize on re-fits at once through the same path as a font change.
  if (Value) FontChanged();
}

void TKelPartsPanel::FitAutoHeight() {
  if (!fAutoSize) return;
  const int h = AutoHeight();
  // A height of 0 from AutoHeight means the parts give none, so nothing is resized; the width
  // always stays.
  if (h > 0 && h != height()) resize(width(), h);
}

// FirstPart takes fParts.front(), so these getters need at least one part added first.
bool TKelPartsPanel::AllowKbdNull() const { return FirstPart()->AllowKbdNull(); }
void TKelPartsPanel::SetAllowKbdNull(bool Value) {
  ForParts([Value](TKelCustomEdit *e) { e->SetAllowKbdNull(Value); });
}

bool TKelPartsPanel::AutoSelect() const { return FirstPart()->AutoSelect(); }
void TKelPartsPanel::SetAutoSelect(bool Value) {
  ForParts([Value](TKelCustomEdit *e) { e->SetAutoSelect(Value); });
}

bool TKelPartsPanel::AutoSelectClick() const { return FirstPart()->AutoSelectClick(); }
void TKelPartsPanel::SetAutoSelectClick(bool Value) {
  ForParts([Value](TKelCustomEdit *e) { e->SetAutoSelectClick(Value); });
}

bool TKelPartsPanel::BlankWhenNull() const { return FirstPart()->BlankWhenNull(); }
void TKelPartsPanel::SetBlankWhenNull(bool Value) {
  ForParts([Value](TKelCustomEdit *e) { e->SetBlankWhenNull(Value); });
}

bool TKelPartsPanel::BlankWhenZero() const { return FirstPart()->BlankWhenZero(); }
void TKelPartsPanel::SetBlankWhenZero(bool Value) {
  ForParts([Value](TKelCustomEdit *e) { e->SetBlankWhenZero(Value); });
}

bool TKelPartsPanel::BlankIsNull() const { return FirstPart()->BlankIsNull(); }
void TKelPartsPanel::SetBlankIsNull(bool Value) {
  ForParts([Value](TKelCustomEdit *e) { e->SetBlankIsNull(Value); });
}

QString TKelPartsPanel::NullStr() const { return FirstPart()->NullStr(); }
void TKelPartsPanel::SetNullStr(const QString &Value) {
  ForParts([&Value](TKelCustomEdit *e) { e->SetNullStr(Value); });
}

const TKelSpecialColorEvent &TKelPartsPanel::OnSpecialColor() const {
  return FirstPart()->OnSpecialColor();
}
void TKelPartsPanel::SetOnSpecialColor(const TKelSpecialColorEvent &Value) {
  ForParts([&Value](TKelCustomEdit *e) { e->SetOnSpecialColor(Value); });
}

const TKeyEvent &TKelPartsPanel::OnKeyUp() const { return FirstPart()->OnKeyUp(); }
void TKelPartsPanel::SetOnKeyUp(const TKeyEvent &Value) {
  ForParts([&Value](TKelCustomEdit *e) { e->SetOnKeyUp(Value); });
}

void TKelPartsPanel::RelayMouse(TGraphicControl *Child) { Child->SetMouseEvents(&fOtherMouse); }

void TKelPartsPanel::RelayMouse(TKelHLine *Child) {
  // The child's mouse events stay off the panel's own handlers, which would fire the same shared
  // events a second time.
  Child->setAttribute(Qt::WA_NoMousePropagation);
  Child->SetAlsoMouseEvents(&fOtherMouse);
}

void TKelPartsPanel::RelayMouse(QWidget *Child) {
  Child->setAttribute(Qt::WA_NoMousePropagation);
  // The relay object is made once, by the first plain widget relayed, as a child of the panel, and
  // then watches every further such widget.
  if (!fMouseRelay) fMouseRelay = new TMouseRelay(fOtherMouse, this);
  fMouseRelay->Watch(Child);
}

const TMouseNotifyEvent &TKelPartsPanel::OnClick() const { return FirstPart()->OnClick(); }
void TKelPartsPanel::SetOnClick(const TMouseNotifyEvent &Value) {
  ForParts([&Value](TKelCustomEdit *e) { e->SetOnClick(Value); });
  // The panel's own mouse handler gets the same event, so a click on the panel or a relayed child
  // fires what a click on a part fires.
  fOtherMouse.SetOnClick(Value);
}

const TMouseNotifyEvent &TKelPartsPanel::OnDblClick() const { return FirstPart()->OnDblClick(); }
void TKelPartsPanel::SetOnDblClick(const TMouseNotifyEvent &Value) {
  ForParts([&Value](TKelCustomEdit *e) { e->SetOnDblClick(Value); });
  fOtherMouse.SetOnDblClick(Value);
}

const TMouseEvent &TKelPartsPanel::OnMouseDown() const { return FirstPart()->OnMouseDown(); }
void TKelPartsPanel::SetOnMouseDown(const TMouseEvent &Value) {
  ForParts([&Value](TKelCustomEdit *e) { e->SetOnMouseDown(Value); });
  fOtherMouse.SetOnMouseDown(Value);
}

const TMouseMoveEvent &TKelPartsPanel::OnMouseMove() const { return FirstPart()->OnMouseMove(); }
void TKelPartsPanel::SetOnMouseMove(const TMouseMoveEvent &Value) {
  ForParts([&Value](TKelCustomEdit *e) { e->SetOnMouseMove(Value); });
  fOtherMouse.SetOnMouseMove(Value);
}

const TMouseEvent &TKelPartsPanel::OnMouseUp() const { return FirstPart()->OnMouseUp(); }
void TKelPartsPanel::SetOnMouseUp(const TMouseEvent &Value) {
  ForParts([&Value](TKelCustomEdit *e) { e->SetOnMouseUp(Value); });
  fOtherMouse.SetOnMouseUp(Value);
}

// ---- TKelTwoPartPanel -------------------------------------------------------------

TKelTwoPartPanel::TKelTwoPartPanel(QWidget *parent) : TKelPartsPanel(parent) {}

void TKelTwoPartPanel::SetParts(TKelCustomEdit *First, TKelCustomEdit *Second) {
  fFirst = First;
  fSecond = Second;
  AddPart(First);
  AddPart(Second);
  // Captured by value before the increment: the first part's OnChange reports element 0, the
  // second's element 1.
  int element = 0;
  ForParts([this, &element](TKelCustomEdit *e) {
    e->SetAlignment(fAlignment);
    e->SetOnChange([this, element](QObject *) {
      if (fOnChange) fOnChange(this, element);
    });
    ++element;
    // Each part's null change goes to the virtual EditNullChange, which this class turns into
    // SyncNullState.
    e->SetOnNullChange([this](QObject *Sender) { EditNullChange(Sender); });
    e->SetOnNull([this](QObject *) {
      if (fOnNull) fOnNull(this);
    });
  });
  // Only the first part's colour-set and sign changes reach the panel; its null-change hook is set
  // again, to the same handler.
  RelayEditEvents(First);
}

// The parts outlive the panel's own fields for a moment: they must not call back.
TKelTwoPartPanel::~TKelTwoPartPanel() {
  // A panel whose SetParts never ran has no hooks to remove.
  if (!fFirst) return;
  ForParts([](TKelCustomEdit *e) {
    e->SetOnChange({});
    e->SetOnNull({});
    e->SetOnNullChange({});
    e->SetOnColorSetChange({});
    if (auto *typed = qobject_cast<TKelBaseEdit *>(e)) typed->SetOnSignChange({});
  });
}

TKelCustomEdit *TKelTwoPartPanel::InnerEdit() const {
  // When neither part has the focus the first one answers.
  return fSecond && fSecond->hasFocus() ? fSecond : fFirst;
}

bool TKelTwoPartPanel::EndEntry() {
  if (!fFirst) return true;
  TKelCustomEdit *first = InnerEdit();
  // The other part; with the focus on the second, the second ends its entry first, then the first.
  TKelCustomEdit *second = first == fSecond ? fFirst : fSecond;
  // If the first fails, && skips the second, and the panel's entry fails.
  return first->EndEntry() && second->EndEntry();
}

// Both parts are dereferenced, so this needs SetParts to have run.
bool TKelTwoPartPanel::Focused() const { return fFirst->hasFocus() || fSecond->hasFocus(); }

void TKelTwoPartPanel::SetNull(bool Value) {
  // Setting the parts one by one fires their null changes; with this flag SyncNullState ignores
  // the mixed state between them, so one change is reported at most, after the loop.
  fSettingNull = true;
  ForParts([Value](TKelCustomEdit *e) { e->SetNull(Value); });
  fSettingNull = false;
  if (fNull != Value) {
    fNull = Value;
    // The base handler fires OnNullChange directly; the override would only resync.
    TKelCustomBtnPanel::EditNullChange(this);
  }
}

void TKelTwoPartPanel::SyncNullState() {
  if (fSettingNull) return;
  // Either part null makes the panel null: first null and second not gives true.
  const bool null = fFirst->Null() || fSecond->Null();
  if (fNull == null) return;
  fNull = null;
  TKelCustomBtnPanel::EditNullChange(this);
}

void TKelTwoPartPanel::EditColorSetChange(QObject *Sender) {
  TKelCustomBtnPanel::EditColorSetChange(Sender);
  // Each time the first part's colour set changes, the second part takes it, so both look alike.
  fSecond->SetColorSet(fFirst->ColorSet());
}

void TKelTwoPartPanel::SetColorSet(const TKelEditColorSet *Value) {
  // Both parts get the value, unlike the base class, which sets only the editor InnerEdit names.
  ForParts([Value](TKelCustomEdit *e) { e->SetColorSet(Value); });
}

const TKeyEvent &TKelTwoPartPanel::OnKeyDown() const { return fFirst->OnKeyDown(); }
void TKelTwoPartPanel::SetOnKeyDown(const TKeyEvent &Value) {
  ForParts([&Value](TKelCustomEdit *e) { e->SetOnKeyDown(Value); });
}

const TKeyPressEvent &TKelTwoPartPanel::OnKeyPress() const { return fFirst->OnKeyPress(); }
void TKelTwoPartPanel::SetOnKeyPress(const TKeyPressEvent &Value) {
  ForParts([&Value](TKelCustomEdit *e) { e->SetOnKeyPress(Value); });
}

void TKelTwoPartPanel::Clear() {
  ForParts([](TKelCustomEdit *e) { e->Clear(); });
}

void TKelTwoPartPanel::Redraw() {
  ForParts([](TKelCustomEdit *e) { e->Redraw(); });
}

} // namespace kel
