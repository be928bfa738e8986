#pragma once
// The single-line editors every typed editor of the suite grows from.
//
//   TKelCustomStartEdit  colours by state, flat drawing, the UI controller link,
//                        the key model, focus entry and exit
//   TKelCustomEdit       the null model, Enter/Escape/arrow navigation, Ctrl+N,
//                        read-only behaviour, window style
//   TKelQalEdit          the plain-text editor: trims and proper-cases on exit
//   TKelBaseEdit         the base of the typed editors: the exit sequence that
//                        converts, redisplays and checks bounds
//
// Keys follow one model (see the design guide): each Qt key event becomes
// KeyDown(Key, Shift), then KeyPress(Ch) when the key types a character, then the
// line edit's own editing; a handler that sets Key or Ch to 0 uses the key up.

#include "common/KelQalGlobals.h"
#include "platform/KelComponents.h"
#include "platform/ui/KelAlignment.h"
#include "platform/ui/KelKeys.h"
#include "platform/ui/KelPopupMenu.h"
#include "uisettings/KelQalColorSets.h"
#include "uisettings/KelQalUIClient.h"

#include <QLineEdit>
#include <QPointer>
#include <memory>

namespace kel {

class TKelUICtrl;

// Modal boxes with one OK button and the arrow cursor while they show.
void ShowErrorBox(const QString &Text);
void ShowWarningBox(const QString &Text);

class TKelCustomStartEdit : public QLineEdit, public TComponentState, public TKelUIClient {
  Q_OBJECT
public:
  explicit TKelCustomStartEdit(QWidget *parent = nullptr);
  ~TKelCustomStartEdit() override;

  // The height follows the font while on; switching it on ends MultiLine.
  bool AutoSize() const { return fAutoSize; }
  void SetAutoSize(bool Value);
  bool MultiLine() const { return fMultiLine; }
  virtual void SetMultiLine(bool Value);
  // Moving by the far edges keeps the size.
  int Right() const { return x() + width(); }
  void SetRight(int Value) { move(Value - width(), y()); }
  int Bottom() const { return y() + height(); }
  void SetBottom(int Value) { move(x(), Value - height()); }

  TKelUICtrl *UICtrl() const { return fUICtrl; }
  void SetUICtrl(TKelUICtrl *Value);
  TKelUIUsageTypes UIUsage() const { return fUIUsage; }
  void SetUIUsage(TKelUIUsageTypes Value);
  TKelEditColorSet *ColorSet() const { return fColorSet.get(); }
  // Copies Value's settings into the editor's own set.
  void SetColorSet(const TKelEditColorSet *Value);
  // The colour set that decides: the controller's under eutColorSet, else the own.
  TKelEditColorSet *UsedColorSet() const;

  // The text a null editor shows: the controller's under eutBlank_Null.
  QString NullStr() const;
  void SetNullStr(const QString &Value);
  bool StoreNullStr() const { return !fNullStr.isEmpty() && !fBlankWhenNull; }
  virtual bool BlankWhenNull() const;
  virtual void SetBlankWhenNull(bool Value);
  virtual bool BlankWhenZero() const;
  virtual void SetBlankWhenZero(bool Value);
  QString Version() const { return KelQalVersion; }

  bool ReadOnly() const { return fReadOnly; }
  // Also takes a read-only editor out of the tab order (see NoTabStopOnReadOnly).
  virtual void SetReadOnly(bool Value);
  bool TabStop() const { return focusPolicy() & Qt::TabFocus; }
  void SetTabStop(bool Value);
  bool AutoSelect() const { return fAutoSelect; }
  void SetAutoSelect(bool Value) { fAutoSelect = Value; }
  // The first left click after entering selects all.
  bool AutoSelectClick() const { return fAutoSelectClick; }
  void SetAutoSelectClick(bool Value) { fAutoSelectClick = Value; }
  // 0: no limit.
  int MaxLength() const;
  virtual void SetMaxLength(int Value);
  // Not QChar(): the editor hides what is typed.
  QChar PasswordChar() const { return fPasswordChar; }
  void SetPasswordChar(QChar Value);
  TPopupMenu *PopupMenu() const { return fPopupMenu; }
  void SetPopupMenu(TPopupMenu *Value);
  bool Modified() const { return isModified(); }
  void SetModified(bool Value) { setModified(Value); }

  // The colours in use, as the colour sets speak of them.
  TColor Color() const { return fColor; }
  void SetColor(TColor Value);
  TColor FontColor() const { return fFontColor; }
  void SetFontColor(TColor Value);
  // Takes the parent's background afresh.
  void SetParentColor();
  // Drops the editor's own font for its parent's.
  void SetParentFont();
  // The sign of the current value (-1, 0, 1) that number colours go by.
  int Sign() const { return fSign; }

  const TNotifyEvent &OnColorSetChange() const { return fOnColorSetChange; }
  void SetOnColorSetChange(TNotifyEvent Value) { fOnColorSetChange = std::move(Value); }
  const TNotifyEvent &OnMouseEnter() const { return fOnMouseEnter; }
  void SetOnMouseEnter(TNotifyEvent Value) { fOnMouseEnter = std::move(Value); }
  const TNotifyEvent &OnMouseExit() const { return fOnMouseExit; }
  void SetOnMouseExit(TNotifyEvent Value) { fOnMouseExit = std::move(Value); }
  const TNotifyEvent &OnEnter() const { return fOnEnter; }
  void SetOnEnter(TNotifyEvent Value) { fOnEnter = std::move(Value); }
  const TNotifyEvent &OnExit() const { return fOnExit; }
  void SetOnExit(TNotifyEvent Value) { fOnExit = std::move(Value); }
  const TNotifyEvent &AfterContextMenu() const { return fAfterContextMenu; }
  void SetAfterContextMenu(TNotifyEvent Value) { fAfterContextMenu = std::move(Value); }
  const TKelSpecialColorEvent &OnSpecialColor() const { return fOnSpecialColor; }
  void SetOnSpecialColor(TKelSpecialColorEvent Value) { fOnSpecialColor = std::move(Value); }
  // The hooks of the key model; the inspector links listen on OnKeyDown.
  const TKeyEvent &OnKeyDown() const { return fOnKeyDown; }
  void SetOnKeyDown(TKeyEvent Value) { fOnKeyDown = std::move(Value); }
  const TKeyEvent &OnKeyUp() const { return fOnKeyUp; }
  void SetOnKeyUp(TKeyEvent Value) { fOnKeyUp = std::move(Value); }
  // Any change of the text, typed or set.
  const TNotifyEvent &OnChange() const { return fOnChange; }
  void SetOnChange(TNotifyEvent Value) { fOnChange = std::move(Value); }

  // The controller's pushes.
  TKelUIClientKind UIClientKind() const override { return eckEditor; }
  void UpdateColorSet() override { UpdateColors(true); }
  void Redraw() override;
  void Display() override { DoDisplay(); }

  // Whether the special colours apply now.
  bool DecideSpecial();
  // Colour updates wait until EndUpdate.
  void BeginUpdate() { fInUpdate = true; }
  void EndUpdate();
  void Loaded() override;

  // Clipboard commands as the keys and the context menu give them.
  virtual void PasteFromClipboard();
  virtual void CutToClipboard();
  // False while the text on show is no value (a null editor's null text).
  virtual bool HoldsContent() const { return true; }

protected:
  virtual void ColorSetChange(QObject *Sender);
  virtual void ColorSetFlatChange(QObject *Sender);
  virtual void ColorSetParentColor(QObject *Sender);
  virtual void ColorSetParentFont(QObject *Sender);
  // The value as text; nothing here.
  virtual void DoDisplay() {}
  virtual void DoSignChange() {}
  void SetSign(int Sign);

  // The key model's three steps, and the notification key-down before them.
  virtual void CNKeyDown(uint16_t &Key, TShiftState Shift) {}
  virtual void KeyDown(uint16_t &Key, TShiftState Shift);
  virtual void KeyPress(QChar &Key) {}
  virtual void KeyUp(uint16_t &Key, TShiftState Shift);
  // Focus entry and exit of the suite, not run for window switches and popups.
  virtual void DoEnter();
  virtual void DoExit();
  // Gives the focus back once the current focus change has settled.
  void RefocusLater();

  // Recomputes colour, font colour and style for the current state.
  void UpdateColors(bool Invalidate);
  // Applies the window style afresh: what rebuilding the native control did.
  virtual void RecreateWnd();
  void ApplyReadOnlyTabStop();
  // The context menu shown when the editor has no popup menu of its own.
  std::unique_ptr<QMenu> CreateEditMenu();

  TKelUICtrl *CtrlFor(TKelUIUsageType Usage) const;
  bool EnterAsTabInForce() const;
  bool ESCAsUndoInForce() const;
  bool ArrowsAsTabInForce() const;
  bool NoTabStopOnReadOnlyInForce() const;

  // The line edit's own text, whatever the null state.
  QString ControlText() const { return QLineEdit::text(); }
  void SetControlText(const QString &Value) { QLineEdit::setText(Value); }

  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void changeEvent(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

  std::unique_ptr<TKelEditColorSet> fColorSet;
  TKelUICtrl *fUICtrl = nullptr;
  TKelUIUsageTypes fUIUsage{eutColorSet, eutBlank_Null, eutNavigation, eutFormat};
  int fSign = 0;
  bool fInUpdate = false;
  bool fBlankWhenNull = false;
  bool fBlankWhenZero = false;
  QString fNullStr;
  QString fEnterText;
  bool fVista = false;
  bool fMultiLine = false;
  bool fReadOnly = false;
  bool fFocused = false;
  bool fFirstMouseUp = false;
  bool fAutoSelectClick = false;
  bool fMouseOver = false;
  TKelBlankType fDataType = btAll;

  // How many more characters the user may type or paste under MaxLength.
  int RoomForTyping() const;
  void PasteWithinLimit();

private:
  void HandleKeyEvent(QKeyEvent *event);
  void TypeChar(QChar Ch);
  void UICtrlChanged();
  void SetMouseOver(bool Over, const TNotifyEvent &Event);
  void ApplyColors(TColor Color, TColor FontColor, TFontStyles FontStyle);

  TNotifyEvent fOnColorSetChange;
  TNotifyEvent fOnMouseEnter;
  TNotifyEvent fOnMouseExit;
  TNotifyEvent fOnEnter;
  TNotifyEvent fOnExit;
  TNotifyEvent fAfterContextMenu;
  TKelSpecialColorEvent fOnSpecialColor;
  TKeyEvent fOnKeyDown;
  TKeyEvent fOnKeyUp;
  TNotifyEvent fOnChange;
  QMetaObject::Connection fUICtrlFreed;
  QPointer<TPopupMenu> fPopupMenu;
  TColor fColor = clWindow;
  TColor fFontColor = clWindowText;
  QChar fPasswordChar;
  int fMaxLengthLimit = 0;
  bool fAutoSize = true;
  bool fAutoSelect = true;
  bool fApplyingColors = false;
};

class TKelCustomEdit : public TKelCustomStartEdit {
  Q_OBJECT
public:
  explicit TKelCustomEdit(QWidget *parent = nullptr);

  // Null model: a null editor shows the null text (or nothing, with BlankWhenNull)
  // and its Text reads as empty.
  bool Null() const { return fNull; }
  virtual void SetNull(bool Value);
  virtual QString Text() const;
  virtual void SetText(const QString &Value);
  QString AsString() const { return Text(); }
  void SetAsString(const QString &Value) { SetText(Value); }
  // Empties the text and leaves the null state, without events.
  void Clear();
  bool IsClear() const { return fNull || ControlText().isEmpty(); }
  void SelectNone() { setSelection(0, 0); }

  virtual bool BlankIsNull() const;
  virtual void SetBlankIsNull(bool Value) { fBlankIsNull = Value; }
  // Ctrl+N makes the editor null.
  virtual bool AllowKbdNull() const;
  virtual void SetAllowKbdNull(bool Value) { fAllowKbdNull = Value; }
  TAlignment Alignment() const { return fAlignment; }
  void SetAlignment(TAlignment Value);
  // Filling the field to MaxLength moves the focus on.
  bool AutoAdvance() const { return fAutoAdvance; }
  void SetAutoAdvance(bool Value) { fAutoAdvance = Value; }
  bool StoreValue() const { return fStoreValue; }
  void SetStoreValue(bool Value) { fStoreValue = Value; }
  bool ValueStored() const { return fStoreValue; }
  // The keypad's decimal key types the locale's decimal separator.
  bool NumPadDecimal() const { return fNumPadDecimal; }
  void SetNumPadDecimal(bool Value) { fNumPadDecimal = Value; }

  const TKeyPressEvent &OnKeyPress() const { return fOnKeyPress; }
  void SetOnKeyPress(TKeyPressEvent Value) { fOnKeyPress = std::move(Value); }
  // Ctrl+N made the editor null.
  const TNotifyEvent &OnNull() const { return fOnNull; }
  void SetOnNull(TNotifyEvent Value) { fOnNull = std::move(Value); }
  const TNotifyEvent &OnNullChange() const { return fOnNullChange; }
  void SetOnNullChange(TNotifyEvent Value) { fOnNullChange = std::move(Value); }
  const TKeyEvent &OnCNKeyDown() const { return fOnCNKeyDown; }
  void SetOnCNKeyDown(TKeyEvent Value) { fOnCNKeyDown = std::move(Value); }

  void PasteFromClipboard() override;
  void CutToClipboard() override;
  bool HoldsContent() const override { return !fNull; }

protected:
  void DoDisplay() override;
  // Text to value; descendants parse here.
  virtual void ConvertText() {}
  virtual bool IsValidChar(QChar Key) { return Key.unicode() > 31; }
  // Whether a typed character skips IsValidChar.
  virtual bool AllowsAnyChar() const { return false; }
  virtual void HandleKeyPress(QChar &Key);
  void CNKeyDown(uint16_t &Key, TShiftState Shift) override;
  void KeyDown(uint16_t &Key, TShiftState Shift) override;
  void KeyPress(QChar &Key) override;
  void KeyUp(uint16_t &Key, TShiftState Shift) override;
  void RecreateWnd() override;
  // Leaves the null state with an empty field, as typing or pasting into it does.
  void LeaveNullCleared();
  // Marks the editor null without events and shows it so.
  void MarkNull();

  TAlignment fAlignment = taLeftJustify;
  bool fAllowKbdNull = true;
  bool fBlankIsNull = false;
  bool fNull = false;
  bool fStoreValue = true;
  bool fNumPadDecimal = false;
  bool fAutoAdvance = false;
  bool fNumPadPressed = false;
  bool fNoDisplayUpdate = false;
  // The text last seen or set; reading Text refreshes it.
  mutable QString fStrValue;

private:
  TKeyPressEvent fOnKeyPress;
  TNotifyEvent fOnNull;
  TNotifyEvent fOnNullChange;
  TKeyEvent fOnCNKeyDown;
};

class TKelQalEdit : public TKelCustomEdit {
  Q_OBJECT
public:
  explicit TKelQalEdit(QWidget *parent = nullptr);

  bool TrimTrailing() const { return fTrimTrailing; }
  void SetTrimTrailing(bool Value) { fTrimTrailing = Value; }
  bool TrimLeading() const { return fTrimLeading; }
  void SetTrimLeading(bool Value) { fTrimLeading = Value; }
  // Leaving the field puts the text into proper case.
  bool ProperAdjust() const { return fProperAdjust; }
  void SetProperAdjust(bool Value) { fProperAdjust = Value; }

  QString TrimmedText() const;
  QString LowerText() const;
  QString UpperText() const;
  QString ProperText() const;

protected:
  void DoExit() override;

  bool fProperAdjust = false;
  bool fTrimTrailing = true;
  bool fTrimLeading = false;
};

class TKelBaseEdit : public TKelCustomEdit {
  Q_OBJECT
public:
  explicit TKelBaseEdit(QWidget *parent = nullptr);

  void SetMaxLength(int Value) override;
  bool BoundsEnabled() const { return fBoundsValidation; }
  virtual void SetBoundsEnabled(bool Value) { fBoundsValidation = Value; }
  // Key filter off: every character is typed.
  bool AllowAllChars() const { return fAllowAllChars; }
  virtual void SetAllowAllChars(bool Value) { fAllowAllChars = Value; }
  // False from focus entry until the exit sequence has converted the text.
  bool ConvertOK() const { return fConvertOK; }

  const TKelBoundsValidationEvent &OnBoundsError() const { return fOnBoundsError; }
  void SetOnBoundsError(TKelBoundsValidationEvent Value) { fOnBoundsError = std::move(Value); }
  const TKelExitStartEvent &OnExitStart() const { return fOnExitStart; }
  void SetOnExitStart(TKelExitStartEvent Value) { fOnExitStart = std::move(Value); }
  const TKelConvertErrorEvent &OnConvertError() const { return fOnConvertError; }
  void SetOnConvertError(TKelConvertErrorEvent Value) { fOnConvertError = std::move(Value); }
  const TNotifyEvent &OnSignChange() const { return fOnSignChange; }
  void SetOnSignChange(TNotifyEvent Value) { fOnSignChange = std::move(Value); }

protected:
  void DoDisplay() override;
  void DoSignChange() override;
  bool AllowsAnyChar() const override { return fAllowAllChars; }
  void DoEnter() override;
  // Converts, redisplays and checks bounds; a conversion error with a handler
  // keeps the focus in the field.
  void DoExit() override;
  // Reports a bounds failure; descendants compare against their limits.
  virtual void ValidateBounds();

  int fMaxLength = 0;
  bool fBoundsValidation = false;
  TKelBoundsValidationtype fBoundsValidationtype = evtNone;
  bool fCheckforErrors = false;
  bool fConvertOK = true;
  bool fIgnoreConvertError = false;
  bool fYearValidation = false;
  bool fAllowAllChars = false;

private:
  TKelBoundsValidationEvent fOnBoundsError;
  TNotifyEvent fOnSignChange;
  TKelConvertErrorEvent fOnConvertError;
  TKelExitStartEvent fOnExitStart;
};

} // namespace kel
