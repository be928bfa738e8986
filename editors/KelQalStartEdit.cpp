// TKelCustomStartEdit: colours, flat drawing, the controller link, the key model
// and focus entry and exit of every single-line editor.

#include "editors/KelQalStartEdit.h"

#include "editors/KelQalChrome_p.h"
#include "editors/KelQalControlLook.h"
#include "platform/KelFormatSettings.h"
#include "platform/ui/KelMessages.h"
#include "platform/ui/KelOSInfo.h"
#include "uisettings/KelQalUICtrl.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace kel {

namespace {

void ShowBox(const QString &Text, TMsgDlgType Type) {
  QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  struct RestoreCursor {
    ~RestoreCursor() { QGuiApplication::restoreOverrideCursor(); }
  } restore;
  MessageDlg(Text, Type);
}

} // namespace

void ShowErrorBox(const QString &Text) { ShowBox(Text, mtError); }
void ShowWarningBox(const QString &Text) { ShowBox(Text, mtWarning); }

TKelCustomStartEdit::TKelCustomStartEdit(QWidget *parent)
    : QLineEdit(parent), fColorSet(std::make_unique<TKelEditColorSet>()),
      fVista(IsWinVistaOrLater()),
      fChrome(std::make_unique<TKelControlChrome>(
          *this, [this](bool Invalidate) { UpdateColors(Invalidate); })) {
  fChrome->HookColorSet(
      *fColorSet, [this](QObject *Sender) { ColorSetChange(Sender); },
      [this](QObject *Sender) { ColorSetFlatChange(Sender); },
      [this](QObject *Sender) { ColorSetParentColor(Sender); },
      [this](QObject *Sender) { ColorSetParentFont(Sender); });
  connect(this, &QLineEdit::textChanged, this, [this] {
    // What an end of entry decided holds for the text it left, its own redisplay
    // included.
    if (!fEndingEntry) fEntryState = eesOpen;
    if (fChangeHold > 0) {
      fChangePending = true;
      return;
    }
    TextChanged();
  });
  UpdateColors(false);
}

void TKelCustomStartEdit::TextChanged() {
  if (fOnChange) CallGuarded([this] { fOnChange(this); }, this);
  if (fFollowText && !IsLoading() && ControlText() != fFollowedText) CallGuarded(fFollowText, this);
}

TKelCustomStartEdit::TChangeBatch::~TChangeBatch() {
  if (--fEdit.fChangeHold > 0) return;
  if (std::exchange(fEdit.fChangePending, false)) fEdit.TextChanged();
  fEdit.fFollowedText.clear();
}

TKelCustomStartEdit::~TKelCustomStartEdit() = default;

KEL_CHROME_FORWARDS(TKelCustomStartEdit)

// ---- Properties -------------------------------------------------------------------

void TKelCustomStartEdit::SetAutoSize(bool Value) {
  if (fAutoSize == Value) return;
  fAutoSize = Value;
  if (Value) {
    fMultiLine = false;
    resize(width(), sizeHint().height());
  }
}

void TKelCustomStartEdit::SetMultiLine(bool Value) {
  if (fMultiLine == Value) return;
  fMultiLine = Value;
  if (Value) fAutoSize = false;
  update();
}

void TKelCustomStartEdit::SetUICtrl(TKelUICtrl *Value) {
  if (fChrome->SetUICtrl(Value, [this] { UICtrlChanged(); })) UICtrlChanged();
}

void TKelCustomStartEdit::UICtrlChanged() {
  ReapplyStyle();
  ApplyReadOnlyTabStop();
}

void TKelCustomStartEdit::SetUIUsage(TKelUIUsageTypes Value) {
  if (!fChrome->SetUIUsage(Value)) return;
  ReapplyStyle();
  ApplyReadOnlyTabStop();
  DoDisplay();
}

void TKelCustomStartEdit::SetColorSet(const TKelEditColorSet *Value) {
  if (Value != fColorSet.get()) fColorSet->Assign(Value);
}

// The controller's complete set is an edit colour set too.
TKelEditColorSet *TKelCustomStartEdit::UsedColorSet() const {
  return static_cast<TKelEditColorSet *>(
      const_cast<TKelBaseEditColorSet *>(fChrome->UsedColorSet()));
}

QString TKelCustomStartEdit::NullStr() const {
  if (TKelUICtrl *ctrl = CtrlFor(eutBlank_Null)) return ctrl->NullStr();
  return fNullStr;
}

void TKelCustomStartEdit::SetNullStr(const QString &Value) {
  if (SetIfChanged(fNullStr, Value)) DoDisplay();
}

bool TKelCustomStartEdit::BlankWhenNull() const {
  if (TKelUICtrl *ctrl = CtrlFor(eutBlank_Null)) return ctrl->BlankWhenNullFor(fDataType);
  return fBlankWhenNull;
}

void TKelCustomStartEdit::SetBlankWhenNull(bool Value) {
  if (SetIfChanged(fBlankWhenNull, Value)) DoDisplay();
}

bool TKelCustomStartEdit::BlankWhenZero() const {
  if (TKelUICtrl *ctrl = CtrlFor(eutBlank_Null)) return ctrl->BlankWhenZeroFor(fDataType);
  return fBlankWhenZero;
}

void TKelCustomStartEdit::SetBlankWhenZero(bool Value) {
  if (SetIfChanged(fBlankWhenZero, Value)) DoDisplay();
}

void TKelCustomStartEdit::SetReadOnly(bool Value) {
  if (fReadOnly == Value) return;
  fReadOnly = Value;
  setReadOnly(Value);
  SetTabStop(fChrome->TabStopFor(Value));
  UpdateColors(true);
}

void TKelCustomStartEdit::SetTabStop(bool Value) {
  setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus);
}

void TKelCustomStartEdit::ApplyReadOnlyTabStop() {
  if (TKelUICtrl *ctrl = CtrlFor(eutNavigation); ctrl && fReadOnly)
    SetTabStop(!ctrl->NoTabStopOnReadOnly());
}

int TKelCustomStartEdit::MaxLength() const { return fMaxLengthLimit; }

// The limit holds for what the user types or pastes, never for text set from code:
// QLineEdit::setMaxLength would cut a value the program puts in (a float editor
// limited to 6 characters would turn 1234567.5 into 1234).
void TKelCustomStartEdit::SetMaxLength(int Value) { fMaxLengthLimit = Value > 0 ? Value : 0; }

int TKelCustomStartEdit::RoomForTyping() const {
  if (fMaxLengthLimit <= 0) return std::numeric_limits<int>::max();
  return std::max(0, fMaxLengthLimit - int(text().size() - selectedText().size()));
}

void TKelCustomStartEdit::PasteWithinLimit() {
  const QClipboard *clipboard = QGuiApplication::clipboard();
  QString pasted = clipboard ? clipboard->text() : QString();
  // A single-line field takes the first line, as QLineEdit's own paste does.
  if (const auto eol = pasted.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]"))); eol >= 0)
    pasted.truncate(eol);
  insert(ApplyCharCase(pasted, fCharCase).left(RoomForTyping()));
}

void TKelCustomStartEdit::SetPasswordChar(QChar Value) {
  if (fPasswordChar == Value) return;
  fPasswordChar = Value;
  ReapplyStyle();
}

void TKelCustomStartEdit::SetPopupMenu(TPopupMenu *Value) {
  if (fPopupMenu == Value) return;
  fPopupMenu = Value;
  UpdateColors(true);
}

// ---- Colours ----------------------------------------------------------------------

void TKelCustomStartEdit::ApplyColors(TColor Color, TColor FontColor, TFontStyles FontStyle) {
  fChrome->SetColors(Color, FontColor);
  fChrome->ApplyFontStyle(FontStyle);
  // Nothing shows a hidden editor's palette: it takes the colours as it shows (or
  // is painted while hidden), so that making an editor, or changing the colours
  // of one out of sight, costs no palette of its own and no propagation.
  if (isVisible())
    ApplyPalette();
  else
    fPaletteDue = true;
}

void TKelCustomStartEdit::ApplyPalette() {
  fPaletteDue = false;
  fChrome->ApplyPalette();
}

void TKelCustomStartEdit::SetColor(TColor Value) {
  ApplyColors(Value, FontColor(), FontStylesOf(font()));
}

void TKelCustomStartEdit::SetFontColor(TColor Value) {
  ApplyColors(Color(), Value, FontStylesOf(font()));
}

void TKelCustomStartEdit::SetParentColor() { SetColor(ParentColorOf(*this)); }

void TKelCustomStartEdit::SetParentFont() {
  // A font with nothing set of its own inherits the parent's.
  setFont(QFont());
}

void TKelCustomStartEdit::UpdateColors(bool Invalidate) {
  if (fChrome->ColorsHeld()) return;
  const TKelEditColorSet *set = UsedColorSet();
  if (set->RWColor() == clNone) SetParentColor();
  TColor color = Color(), fontColor = FontColor();
  TFontStyles fontStyle = FontStylesOf(font());
  set->GetNumericColorStates(isEnabled(), fReadOnly, fChrome->Focused(), fChrome->MouseOver(),
                             DecideSpecial(), fSign, color, fontColor, fontStyle);
  ApplyColors(color, fontColor, fontStyle);
  // The flat frame is painted with the rest of the control.
  if (Invalidate || set->Flat()) update();
}

void TKelCustomStartEdit::SetSign(int Sign) {
  if (fSign == Sign) return;
  fSign = Sign;
  DoSignChange();
}

void TKelCustomStartEdit::ColorSetChange(QObject *) { fChrome->ColorSetChanged(IsLoading()); }

void TKelCustomStartEdit::ColorSetFlatChange(QObject *) { Redraw(); }

void TKelCustomStartEdit::ColorSetParentColor(QObject *) {
  if (!IsLoading()) SetParentColor();
}

void TKelCustomStartEdit::ColorSetParentFont(QObject *) {
  if (!IsLoading()) SetParentFont();
}

void TKelCustomStartEdit::Redraw() {
  if (fColorSet->Flat())
    UpdateColors(true);
  else
    ReapplyStyle();
}

void TKelCustomStartEdit::EndUpdate() { fChrome->EndUpdate(); }

void TKelCustomStartEdit::Loaded() {
  TComponentState::Loaded();
  UpdateColors(true);
}

void TKelCustomStartEdit::ReapplyStyle() {
  setReadOnly(fReadOnly);
  setEchoMode(fPasswordChar.isNull() ? QLineEdit::Normal : QLineEdit::Password);
  UpdateColors(true);
}

// ---- Controller settings ----------------------------------------------------------

bool TKelCustomStartEdit::ESCAsUndoInForce() const { return fChrome->ESCAsUndo(); }

bool TKelCustomStartEdit::ArrowsAsTabInForce() const {
  return !fArrowsStep && fChrome->ArrowsAsTab();
}

// ---- Keys -------------------------------------------------------------------------

void TKelCustomStartEdit::KeyDown(uint16_t &Key, TShiftState Shift) {
  if (fOnKeyDown) fOnKeyDown(this, Key, Shift);
}

void TKelCustomStartEdit::KeyUp(uint16_t &Key, TShiftState Shift) {
  if (fOnKeyUp) fOnKeyUp(this, Key, Shift);
}

void TKelCustomStartEdit::keyPressEvent(QKeyEvent *event) {
  TChangeBatch change(*this);
  CallGuarded(
      [&] {
        HandleKeyEvent(event);
        ShapeKeyedText();
      },
      this);
}

void TKelCustomStartEdit::HandleKeyEvent(QKeyEvent *event) {
  // Every key asks the end of the entry afresh: Enter pressed again after a failed
  // check checks again.
  fEntryState = eesOpen;
  const TKeyPressOutcome key = RunKeyPress(*this, event);
  if (key.Used) return event->accept();
  if (!key.Char.isNull()) {
    if (key.Char.unicode() >= 32 && RoomForTyping() == 0) return event->accept();
    if (fCharCase != ecNormal && key.Char.unicode() >= 32) {
      // One key may give two letters ("ß" upper-cased is "SS").
      const QString cased = ApplyCharCase(QString(key.Char), fCharCase);
      if (cased != QString(key.Char)) {
        insert(cased.left(RoomForTyping()));
        return event->accept();
      }
    }
    if (key.Changed) {
      TypeChar(key.Char);
      return event->accept();
    }
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (plain && key.Char.unicode() >= 32 && TypeShaped(key.Char)) return event->accept();
  }
  if (event->matches(QKeySequence::Paste)) {
    PasteFromClipboard();
    return event->accept();
  }
  if (event->matches(QKeySequence::Cut)) {
    CutToClipboard();
    return event->accept();
  }
  QLineEdit::keyPressEvent(event);
}

// A key handler may type another character than the key's own.
void TKelCustomStartEdit::TypeChar(QChar Ch) {
  if (Ch.unicode() == 8) {
    backspace();
  } else if (Ch.unicode() >= 32) {
    insert(QString(Ch));
  }
}

void TKelCustomStartEdit::keyReleaseEvent(QKeyEvent *event) {
  CallGuarded(
      [&] {
        if (RunKeyRelease(*this, event)) return event->accept();
        QLineEdit::keyReleaseEvent(event);
      },
      this);
}

void TKelCustomStartEdit::PasteFromClipboard() {
  if (fReadOnly) return;
  TChangeBatch change(*this);
  PasteWithinLimit();
}

void TKelCustomStartEdit::CutToClipboard() {
  if (!fReadOnly) cut();
}

// ---- Focus and mouse --------------------------------------------------------------

void TKelCustomStartEdit::focusInEvent(QFocusEvent *event) {
  QLineEdit::focusInEvent(event);
  // Focus given to the field while its window was inactive (a click that both
  // activates the window and starts an inspector edit) arrives with the window's
  // activation: that is the real entry, not a return to a field already entered.
  if (EntersOrLeaves(event, *this) || !fChrome->Focused())
    CallGuarded([this] { DoEnter(); }, this);
}

void TKelCustomStartEdit::focusOutEvent(QFocusEvent *event) {
  // QLineEdit drops the selection when the focus goes; without HideSelection it
  // stays where the user left it.
  const int start = selectionStart();
  const int length = selectedText().size();
  QLineEdit::focusOutEvent(event);
  if (!fHideSelection && start >= 0 && !hasSelectedText()) setSelection(start, length);
  if (EntersOrLeaves(event, *this)) CallGuarded([this] { DoExit(); }, this);
}

void TKelCustomStartEdit::DoEnter() {
  fEntryState = eesOpen;
  fEnterText = ControlText();
  setModified(false);
  fChrome->SetFocused(true);
  if (fAutoSelect) selectAll();
  if (fChrome->OnEnter) fChrome->OnEnter(this);
}

bool TKelCustomStartEdit::EndEntry() {
  if (fEntryState == eesOpen) {
    TValueGuard ending(fEndingEntry, true);
    fEntryState = DoEndEntry();
  }
  return fEntryState == eesPassed;
}

void TKelCustomStartEdit::DoExit() {
  EndEntry();
  if (fEntryState == eesStopped) return;
  fFirstMouseUp = false;
  fChrome->SetFocused(false);
  if (!fReadOnly && ControlText() != fEnterText) setModified(true);
  if (fChrome->OnExit) fChrome->OnExit(this);
}

// Not into a field that has been hidden meanwhile (an inspector edit that ended):
// it would take the focus the next time it shows.
void TKelCustomStartEdit::RefocusLater() {
  QTimer::singleShot(0, this, [this] {
    if (isVisible()) setFocus(Qt::OtherFocusReason);
  });
}

void TKelCustomStartEdit::enterEvent(QEnterEvent *event) {
  QLineEdit::enterEvent(event);
  CallGuarded([this] { fChrome->SetMouseOver(true); }, this);
}

void TKelCustomStartEdit::leaveEvent(QEvent *event) {
  QLineEdit::leaveEvent(event);
  CallGuarded([this] { fChrome->SetMouseOver(false); }, this);
}

void TKelCustomStartEdit::mousePressEvent(QMouseEvent *event) {
  QLineEdit::mousePressEvent(event);
  CallGuarded([&] { MousePress(this, event); }, this);
}

void TKelCustomStartEdit::mouseMoveEvent(QMouseEvent *event) {
  QLineEdit::mouseMoveEvent(event);
  CallGuarded([&] { MouseMove(this, event); }, this);
}

void TKelCustomStartEdit::mouseReleaseEvent(QMouseEvent *event) {
  QLineEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && !fFirstMouseUp) {
    fFirstMouseUp = true;
    if (fAutoSelectClick) selectAll();
  }
  CallGuarded([&] { MouseRelease(this, event); }, this);
}

void TKelCustomStartEdit::mouseDoubleClickEvent(QMouseEvent *event) {
  QLineEdit::mouseDoubleClickEvent(event);
  CallGuarded([&] { MouseDoubleClick(this, event); }, this);
}

void TKelCustomStartEdit::contextMenuEvent(QContextMenuEvent *event) {
  if (fPopupMenu) {
    if (fPopupMenu->AutoPopup()) fPopupMenu->exec(event->globalPos());
  } else {
    CreateEditMenu()->exec(event->globalPos());
  }
  if (fAfterContextMenu) CallGuarded([this] { fAfterContextMenu(this); }, this);
}

// The line edit's usual commands, with cut and paste going through the editor's
// rules and nothing offered that would take a null text apart.
std::unique_ptr<QMenu> TKelCustomStartEdit::CreateEditMenu() {
  auto menu = std::make_unique<QMenu>();
  const bool writable = !fReadOnly;
  const bool selection = hasSelectedText() && HoldsContent();
  const bool visible = echoMode() == QLineEdit::Normal;
  auto add = [&](const QString &text, const QKeySequence &keys, bool enabled,
                 std::function<void()> command) {
    QAction *action = menu->addAction(text);
    action->setShortcut(keys);
    action->setEnabled(enabled);
    connect(action, &QAction::triggered, this,
            [this, command = std::move(command)] { CallGuarded(command, this); });
  };
  add(tr("&Undo"), QKeySequence::Undo, writable && isUndoAvailable(), [this] { undo(); });
  add(tr("&Redo"), QKeySequence::Redo, writable && isRedoAvailable(), [this] { redo(); });
  menu->addSeparator();
  add(tr("Cu&t"), QKeySequence::Cut, writable && visible && selection,
      [this] { CutToClipboard(); });
  add(tr("&Copy"), QKeySequence::Copy, visible && selection, [this] { copy(); });
  const QClipboard *clipboard = QGuiApplication::clipboard();
  add(tr("&Paste"), QKeySequence::Paste, writable && clipboard && !clipboard->text().isEmpty(),
      [this] { PasteFromClipboard(); });
  add(tr("Delete"), QKeySequence(), writable && selection, [this] { del(); });
  menu->addSeparator();
  add(tr("Select All"), QKeySequence::SelectAll, !ControlText().isEmpty(), [this] { selectAll(); });
  return menu;
}

// ---- Painting and state changes ---------------------------------------------------

void TKelCustomStartEdit::changeEvent(QEvent *event) {
  QLineEdit::changeEvent(event);
  if (fChrome->ApplyingColors()) return;
  switch (event->type()) {
  case QEvent::EnabledChange: CallGuarded([this] { UpdateColors(true); }, this); break;
  case QEvent::FontChange:
    if (fAutoSize) resize(width(), sizeHint().height());
    CallGuarded([this] { UpdateColors(true); }, this);
    break;
  default: break;
  }
}

void TKelCustomStartEdit::showEvent(QShowEvent *event) {
  if (fPaletteDue) ApplyPalette();
  QLineEdit::showEvent(event);
}

void TKelCustomStartEdit::paintEvent(QPaintEvent *event) {
  if (fPaletteDue) ApplyPalette();
  QLineEdit::paintEvent(event);
  const TKelEditColorSet *set = UsedColorSet();
  if (!set->Flat()) return;
  QPainter painter(this);
  set->FlattenControl(painter, rect(), SystemPaletteOf(*this), fReadOnly, isEnabled(),
                      fChrome->Focused(), fChrome->MouseOver(), Color());
}

} // namespace kel
