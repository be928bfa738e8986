#pragma once
// TKelCustomStartEdit: what every single-line editor of the suite has, typed or
// not: colours by visual state, flat drawing, the UI controller link, the key
// model (KelQalKeyModel.h), focus entry and exit, and the end of entry
// (KelQalEntry.h) that leaving the field runs.

#include "common/KelQalGlobals.h"
#include "common/KelQalSetters.h"
#include "editors/KelEditorsExport.h"
#include "editors/KelQalChromeNames.h"
#include "editors/KelQalDesignable.h"
#include "editors/KelQalEntry.h"
#include "editors/KelQalKeyModel.h"
#include "platform/KelComponents.h"
#include "platform/ui/KelAlignment.h"
#include "platform/ui/KelEditInput.h"
#include "platform/ui/KelKeys.h"
#include "platform/ui/KelMouse.h"
#include "platform/ui/KelPopupMenu.h"
#include "uisettings/KelQalColorSets.h"
#include "uisettings/KelQalUIClient.h"

#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <memory>

namespace kel {

class TKelControlChrome;
class TKelCustomEdit;
class TKelUICtrl;

/// Modal boxes with one OK button and the arrow cursor while they show.
KEL_EDITORS_EXPORT void ShowErrorBox(const QString &Text);
KEL_EDITORS_EXPORT void ShowWarningBox(const QString &Text);

/// The line editor every editor of the suite grows from: colours by state, flat drawing, the UI
/// controller link, the key model, focus entry and exit.
class KEL_EDITORS_EXPORT TKelCustomStartEdit : public QLineEdit,
                                               public TComponentState,
                                               public TKelUIClient,
                                               public TKelKeySteps,
                                               public TKelEntry,
                                               public TMouseEvents {
  Q_OBJECT
  KEL_DESIGNABLE(QString, NullStr)
  KEL_DESIGNABLE(bool, BlankWhenNull)
  KEL_DESIGNABLE(bool, BlankWhenZero)
  KEL_DESIGNABLE(bool, AutoSelect)
  KEL_CHROME_NAMES
  explicit TKelCustomStartEdit(QWidget *parent = nullptr);
  ~TKelCustomStartEdit() override;

  /// The height follows the font while on; switching it on ends MultiLine.
  bool AutoSize() const { return fAutoSize; }
  void SetAutoSize(bool Value);
  bool MultiLine() const { return fMultiLine; }
  virtual void SetMultiLine(bool Value);
  KEL_FAR_EDGES

  TKelEditColorSet *ColorSet() const { return fColorSet.get(); }
  /// Copies Value's settings into the editor's own set.
  void SetColorSet(const TKelEditColorSet *Value);
  /// The colour set that decides: the controller's under eutColorSet, else the own.
  TKelEditColorSet *UsedColorSet() const;

  /// The text a null editor shows: the controller's under eutBlank_Null.
  QString NullStr() const;
  void SetNullStr(const QString &Value);
  bool StoreNullStr() const { return !fNullStr.isEmpty() && !fBlankWhenNull; }
  virtual bool BlankWhenNull() const;
  virtual void SetBlankWhenNull(bool Value);
  virtual bool BlankWhenZero() const;
  virtual void SetBlankWhenZero(bool Value);

  bool ReadOnly() const { return fReadOnly; }
  /// Up and Down step the value of a spin edit's value editor: there they never move
  /// to another control, whatever the controller's arrows-as-Tab rule.
  void SetArrowsStep(bool Value) { fArrowsStep = Value; }
  /// Also takes a read-only editor out of the tab order (see NoTabStopOnReadOnly).
  virtual void SetReadOnly(bool Value);
  bool TabStop() const { return focusPolicy() & Qt::TabFocus; }
  void SetTabStop(bool Value);
  bool AutoSelect() const { return fAutoSelect; }
  void SetAutoSelect(bool Value) { fAutoSelect = Value; }
  /// The first left click after entering selects all.
  bool AutoSelectClick() const { return fAutoSelectClick; }
  void SetAutoSelectClick(bool Value) { fAutoSelectClick = Value; }
  /// 0: no limit.
  int MaxLength() const;
  virtual void SetMaxLength(int Value);
  /// Not QChar(): the editor hides what is typed.
  QChar PasswordChar() const { return fPasswordChar; }
  void SetPasswordChar(QChar Value);
  /// Typed and pasted text follows it; text set from code is taken as it is, since
  /// a value's own text (a hex digit, an exponent) is the editor's to shape.
  TEditCharCase CharCase() const { return fCharCase; }
  void SetCharCase(TEditCharCase Value) { fCharCase = Value; }
  TBorderStyle BorderStyle() const { return hasFrame() ? bsSingle : bsNone; }
  void SetBorderStyle(TBorderStyle Value) { setFrame(Value != bsNone); }
  /// Off: the selection stays in sight while the focus is elsewhere.
  bool HideSelection() const { return fHideSelection; }
  void SetHideSelection(bool Value) { fHideSelection = Value; }
  /// Shown greyed while the field is empty.
  QString TextHint() const { return placeholderText(); }
  void SetTextHint(const QString &Value) { setPlaceholderText(Value); }
  TPopupMenu *PopupMenu() const { return fPopupMenu; }
  void SetPopupMenu(TPopupMenu *Value);
  bool Modified() const { return isModified(); }
  void SetModified(bool Value) { setModified(Value); }

  /// Sets the colours in use until the next colour update.
  void SetColor(TColor Value);
  void SetFontColor(TColor Value);
  /// Takes the parent's background afresh.
  void SetParentColor();
  /// Drops the editor's own font for its parent's.
  void SetParentFont();
  /// The sign of the current value (-1, 0, 1) that number colours go by.
  int Sign() const { return fSign; }

  const TNotifyEvent &AfterContextMenu() const { return fAfterContextMenu; }
  void SetAfterContextMenu(TNotifyEvent Value) { fAfterContextMenu = std::move(Value); }
  /// The hooks of the key model; the inspector links listen on OnKeyDown.
  const TKeyEvent &OnKeyDown() const { return fOnKeyDown; }
  void SetOnKeyDown(TKeyEvent Value) { fOnKeyDown = std::move(Value); }
  const TKeyEvent &OnKeyUp() const { return fOnKeyUp; }
  void SetOnKeyUp(TKeyEvent Value) { fOnKeyUp = std::move(Value); }
  /// Any change of the text, typed or set.
  const TNotifyEvent &OnChange() const { return fOnChange; }
  void SetOnChange(TNotifyEvent Value) { fOnChange = std::move(Value); }

  /// The controller's pushes.
  TKelUIClientKind UIClientKind() const override { return eckEditor; }
  void UpdateColorSet() override { UpdateColors(true); }
  void Redraw() override;
  void Display() override { DoDisplay(); }

  void Loaded() override;

  /// Clipboard commands as the keys and the context menu give them.
  virtual void PasteFromClipboard();
  virtual void CutToClipboard();
  /// False while the text on show is no value (a null editor's null text).
  virtual bool HoldsContent() const { return true; }

  /// Runs the end of the entry now, as leaving the field would: the typed editors
  /// convert, redisplay and check bounds (DoEndEntry). Asked again before the text
  /// changed, a key was pressed or the field was entered anew, it answers from the
  /// last run.
  bool EndEntry() override;

protected:
  virtual void ColorSetChange(QObject *Sender);
  virtual void ColorSetFlatChange(QObject *Sender);
  virtual void ColorSetParentColor(QObject *Sender);
  virtual void ColorSetParentFont(QObject *Sender);
  /// The value as text; nothing here.
  virtual void DoDisplay() {}
  virtual void DoSignChange() {}
  void SetSign(int Sign);

  /// The key model's steps (TKelKeySteps); OnKeyDown and OnKeyUp fire here.
  void KeyDown(uint16_t &Key, TShiftState Shift) override;
  void KeyPress(QChar & /*Key*/) override {}
  void KeyUp(uint16_t &Key, TShiftState Shift) override;
  /// Focus entry and exit of the suite, not run for window switches and popups.
  /// Exit: the end of the entry, then (unless a conversion error stopped it) the
  /// field is left: colours, Modified, OnExit.
  virtual void DoEnter();
  virtual void DoExit();
  /// Gives the focus back once the current focus change has settled.
  void RefocusLater();

  /// How an end of entry went. eesFailed: reported, and leaving the field goes on
  /// (a bounds failure); eesStopped: reported, and leaving stops before OnExit (a
  /// conversion error).
  enum TKelEntryState { eesOpen, eesPassed, eesFailed, eesStopped };
  /// The class's own end of entry; nothing to check here.
  virtual TKelEntryState DoEndEntry() { return eesPassed; }

  /// Recomputes colour, font colour and style for the current state.
  void UpdateColors(bool Invalidate);
  /// Applies read-only, the echo mode and the colours afresh, after a change that
  /// bears on all three (the controller, its usage, the password character).
  virtual void ReapplyStyle();
  void ApplyReadOnlyTabStop();
  /// The context menu shown when the editor has no popup menu of its own.
  std::unique_ptr<QMenu> CreateEditMenu();

  bool ESCAsUndoInForce() const;
  bool ArrowsAsTabInForce() const;

  /// The line edit's own text, whatever the null state.
  QString ControlText() const { return QLineEdit::text(); }
  void SetControlText(const QString &Value) { QLineEdit::setText(Value); }

  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void changeEvent(QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

  std::unique_ptr<TKelEditColorSet> fColorSet;
  /// A typed editor's value following every change of the text, after OnChange, on
  /// the same one change signal (see ConvertOnEveryChange).
  std::function<void()> fFollowText;
  friend void ConvertOnEveryChange(TKelCustomEdit *edit, std::function<void()> convert);
  int fSign = 0;
  bool fBlankWhenNull = false;
  bool fBlankWhenZero = false;
  QString fNullStr;
  QString fEnterText;
  bool fVista = false;
  bool fMultiLine = false;
  bool fReadOnly = false;
  bool fFirstMouseUp = false;
  bool fAutoSelectClick = false;
  TKelBlankType fDataType = btAll;

  /// How many more characters the user may type or paste under MaxLength.
  int RoomForTyping() const;
  void PasteWithinLimit();

  /// While one lives, changes of the text are gathered: when the last one ends,
  /// OnChange fires, and the value follows the text, once, for the final text, if
  /// the text changed at all. A key, a paste and a SetText are one change each.
  class TChangeBatch {
  public:
    explicit TChangeBatch(TKelCustomStartEdit &Edit) : fEdit(Edit) { ++fEdit.fChangeHold; }
    ~TChangeBatch();
    TChangeBatch(const TChangeBatch &) = delete;
    TChangeBatch &operator=(const TChangeBatch &) = delete;

  private:
    TKelCustomStartEdit &fEdit;
  };
  /// After the key has edited the text, inside its change: a typed editor shapes
  /// what the key left here (regrouping), so that the change it reports is the
  /// final text. Nothing here.
  virtual void ShapeKeyedText() {}
  /// A typed editor may write a character the key types together with the shaping
  /// it takes, in one write (true); false leaves the typing to the widget. No
  /// shaping here.
  virtual bool TypeShaped(QChar /*Ch*/) { return false; }
  /// The text the value last followed, by an explicit conversion inside a change:
  /// the change then need not convert it again.
  QString fFollowedText;

private:
  void TextChanged();
  void HandleKeyEvent(QKeyEvent *event);
  void TypeChar(QChar Ch);
  void UICtrlChanged();
  void ApplyColors(TColor Color, TColor FontColor, TFontStyles FontStyle);
  /// Puts the colours in use into the palette.
  void ApplyPalette();

  /// The look and behaviour this editor shares with the lists and panels; after
  /// fColorSet, so that it unhooks the set before the set goes.
  std::unique_ptr<TKelControlChrome> fChrome;
  TNotifyEvent fAfterContextMenu;
  TKeyEvent fOnKeyDown;
  TKeyEvent fOnKeyUp;
  TNotifyEvent fOnChange;
  QPointer<TPopupMenu> fPopupMenu;
  QChar fPasswordChar;
  TEditCharCase fCharCase = ecNormal;
  bool fHideSelection = true;
  bool fArrowsStep = false;
  int fMaxLengthLimit = 0;
  bool fAutoSize = true;
  bool fAutoSelect = true;
  /// The colours in use wait for the editor to show before they reach the palette.
  bool fPaletteDue = false;
  TKelEntryState fEntryState = eesOpen;
  bool fEndingEntry = false;
  int fChangeHold = 0;
  bool fChangePending = false;
};

} // namespace kel
