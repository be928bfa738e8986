#pragma once
// The drop-down lists of the suite.
//
//   TKelCustomComboBox   the base of every list: colours by state from its own
//                        colour set or the controller's, flat drawing, the list's
//                        items drawn in the list colours, Enter as Tab, read-only
//                        with its tab-stop rule, items loaded once on first use
//   TKelLookUpComboBox   a list of free items, each with an optional value
//
// A descendant list fills itself in LoadItems. That runs exactly once, the first
// time the list gets a parent, is shown, finishes loading from its form or is told
// an item index (EnsureItemsLoaded), never from a constructor: there the
// descendant's own data does not exist yet.
//
// Keys follow the editors' model (KelQalKeyModel.h): KeyDown (OnKeyDown, where the
// inspector links listen), then KeyPress for a typed character (OnKeyPress, then
// HandleKeyPress), then QComboBox's own handling for what is left.

#include "common/KelQalGlobals.h"
#include "editors/KelEditorsExport.h"
#include "editors/KelQalChromeNames.h"
#include "editors/KelQalDesignable.h"
#include "editors/KelQalEntry.h"
#include "editors/KelQalKeyModel.h"
#include "platform/KelComponents.h"
#include "platform/ui/KelEditInput.h"
#include "platform/ui/KelKeys.h"
#include "platform/ui/KelPopupMenu.h"
#include "uisettings/KelQalColorSets.h"
#include "uisettings/KelQalUIClient.h"

#include <QComboBox>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <functional>
#include <memory>

class QPainter;

namespace kel {

class TKelControlChrome;
class TKelUICtrl;

/// The base of the drop-down lists: colours by state, flat drawing, the UI controller link and the
/// key model of the editors. A list has nothing to check when an entry ends: it always passes.
class KEL_EDITORS_EXPORT TKelCustomComboBox : public QComboBox,
                                              public TComponentState,
                                              public TKelUIClient,
                                              public TKelKeySteps,
                                              public TKelEntry {
  Q_OBJECT
  KEL_DESIGNABLE(int, ItemIndex)
  KEL_DESIGNABLE(int, DropDownCount)
  KEL_CHROME_NAMES
  explicit TKelCustomComboBox(QWidget *parent = nullptr);
  ~TKelCustomComboBox() override;

  /// The controller's pushes. Redraw applies the style afresh unless the list is
  /// flat; Display repaints.
  TKelUIClientKind UIClientKind() const override { return eckComboBox; }
  void UpdateColorSet() override { UpdateColors(true); }
  void Redraw() override;
  void Display() override { update(); }

  TKelComboColorSet *ColorSet() const { return fColorSet.get(); }
  /// Copies Value's settings into the list's own set.
  void SetColorSet(const TKelComboColorSet *Value);
  /// The colour set that decides: the controller's whenever the list has a controller
  /// with a colour set, whatever UIUsage says; else the list's own.
  const TKelBaseEditColorSet *UsedColorSet() const;

  bool StoreValue() const { return fStoreValue; }
  void SetStoreValue(bool Value) { fStoreValue = Value; }
  bool ValueStored() const { return fStoreValue; }
  /// A read-only list still drops down, but takes back any choice the user makes.
  bool ReadOnly() const { return fReadOnly; }
  virtual void SetReadOnly(bool Value);
  bool TabStop() const { return focusPolicy() & Qt::TabFocus; }
  void SetTabStop(bool Value);
  /// Whether assigning ItemIndex in code fires OnChange.
  bool ItemIndexChange() const { return fItemIndexChange; }
  void SetItemIndexChange(bool Value) { fItemIndexChange = Value; }
  /// The item chosen, -1 for none. In a list that takes typed text it is the item
  /// whose text is shown: typing an item's text chooses it, typing anything else
  /// chooses none.
  int ItemIndex() const;
  void SetItemIndex(int Value);

  /// csDropDown and csSimple take typed text; csDropDownList and the owner-drawn
  /// styles only choose. (The list of csSimple drops down like csDropDown's.)
  TComboBoxStyle Style() const { return fStyle; }
  void SetStyle(TComboBoxStyle Value);
  /// Typed and pasted text follows it.
  TEditCharCase CharCase() const { return fCharCase; }
  void SetCharCase(TEditCharCase Value);
  /// The least height of a row of the drop-down list; a taller font wins.
  int ItemHeight() const { return fItemHeight; }
  void SetItemHeight(int Value);
  /// How many rows the drop-down list shows before it scrolls.
  int DropDownCount() const { return maxVisibleItems(); }
  void SetDropDownCount(int Value) { setMaxVisibleItems(Value); }
  /// Typing completes the text from the items.
  bool AutoComplete() const { return fAutoComplete; }
  void SetAutoComplete(bool Value);
  /// 0: no limit. Limits what the user types, as in the editors.
  int MaxLength() const { return fMaxLength; }
  void SetMaxLength(int Value);
  QStringList Items() const;
  /// Replaces the items. Nothing is chosen afterwards; a typed text stays.
  void SetItems(const QStringList &Value);
  /// The text shown: the typed text, or the chosen item's.
  QString Text() const { return currentText(); }
  /// Shows Value; a list that takes no typed text chooses the item Value names.
  void SetText(const QString &Value);
  /// Empties the list and its text.
  virtual void Clear();

  KEL_FAR_EDGES
  TPopupMenu *PopupMenu() const { return fPopupMenu; }
  void SetPopupMenu(TPopupMenu *Value);

  /// The text without leading and trailing blanks, and in lower, upper or proper case.
  QString TrimmedText() const;
  QString LowerText() const;
  QString UpperText() const;
  QString ProperText() const;

  /// The user changed the choice or the text (and code, with ItemIndexChange).
  const TNotifyEvent &OnChange() const { return fOnChange; }
  void SetOnChange(TNotifyEvent Value) { fOnChange = std::move(Value); }
  /// The user chose an item of the list (also the one already chosen).
  const TNotifyEvent &OnSelect() const { return fOnSelect; }
  void SetOnSelect(TNotifyEvent Value) { fOnSelect = std::move(Value); }
  const TNotifyEvent &OnDropDown() const { return fOnDropDown; }
  void SetOnDropDown(TNotifyEvent Value) { fOnDropDown = std::move(Value); }
  const TNotifyEvent &OnCloseUp() const { return fOnCloseUp; }
  void SetOnCloseUp(TNotifyEvent Value) { fOnCloseUp = std::move(Value); }
  const TKeyEvent &OnKeyDown() const { return fOnKeyDown; }
  void SetOnKeyDown(TKeyEvent Value) { fOnKeyDown = std::move(Value); }
  const TKeyPressEvent &OnKeyPress() const { return fOnKeyPress; }
  void SetOnKeyPress(TKeyPressEvent Value) { fOnKeyPress = std::move(Value); }
  const TKeyEvent &OnKeyUp() const { return fOnKeyUp; }
  void SetOnKeyUp(TKeyEvent Value) { fOnKeyUp = std::move(Value); }

  void Loaded() override;
  /// Fills the list the first time only; see the top of this file.
  void EnsureItemsLoaded();

  /// The colours of an item of the drop-down list: false when the platform's stay.
  bool ListItemColors(bool Selected, TColor &Color, TColor &FontColor) const;
  /// A row of the drop-down list drawn by the list itself: false when the platform
  /// draws it. Height: the row's height, which the list may change.
  virtual bool DrawListItem(QPainter & /*Canvas*/, int /*Index*/, const QRect & /*Rect*/,
                            bool /*Selected*/) {
    return false;
  }
  virtual void MeasureListItem(int /*Index*/, int & /*Height*/) {}

  void showPopup() override;
  /// Opens the list; while the click that asked for it is still held, once the
  /// button is up, since the release would close a list opened under it.
  void DropDown();
  /// An open list as wide as its longest entry needs, within the screen.
  void WidenDropDown();
  void hidePopup() override;

  /// A list has nothing to convert or check when it is left: its entry passes.
  bool EndEntry() override { return true; }

protected:
  virtual void ColorSetChange(QObject *Sender);
  virtual void ColorSetFlatChange(QObject *Sender);
  virtual void ColorSetParentColor(QObject *Sender);
  virtual void ColorSetParentFont(QObject *Sender);
  /// The character filter of a list that takes typed text.
  virtual bool IsValidChar(QChar Key) { return Key.unicode() > 31; }
  /// Enter as Tab, and what a read-only or filtered list swallows.
  virtual void HandleKeyPress(QChar &Key);
  /// Fills the list from the descendant's data; nothing here.
  virtual void LoadItems() {}
  /// The key model's steps (TKelKeySteps).
  void KeyDown(uint16_t &Key, TShiftState Shift) override;
  void KeyPress(QChar &Key) override;
  void KeyUp(uint16_t &Key, TShiftState Shift) override;
  /// The user changed the choice or the text: a read-only list takes it back, then
  /// OnChange fires.
  virtual void Change();
  virtual void DoEnter();
  virtual void DoExit();
  /// Applies the typing settings and the colours afresh, after a change of the
  /// controller, its usage or the flat look.
  virtual void ReapplyStyle();
  /// Recomputes colour, font colour and style for the current state.
  void UpdateColors(bool Invalidate);
  void SetParentColor();
  /// Sets the item index without running the change handling: Qt signals every
  /// index change, the list reacts only to the user's.
  void SetIndexQuietly(int Index);

  bool event(QEvent *event) override;
  void changeEvent(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;

  std::unique_ptr<TKelComboColorSet> fColorSet;
  bool fReadOnly = false;
  /// The item index a read-only list returns to: the last one it accepted.
  int fOldItemIndex = -1;
  bool fItemIndexChange = false;
  bool fStoreValue = true;
  bool fLoaded = false;

private:
  void HandleKeyEvent(QKeyEvent *event);
  void ApplyColors(TColor Color, TColor FontColor, TFontStyles FontStyle);
  void ApplyEditFeatures();

  TNotifyEvent fOnChange;
  TNotifyEvent fOnSelect;
  TNotifyEvent fOnDropDown;
  TNotifyEvent fOnCloseUp;
  TKeyEvent fOnKeyDown;
  TKeyPressEvent fOnKeyPress;
  TKeyEvent fOnKeyUp;
  QPointer<TPopupMenu> fPopupMenu;
  TComboBoxStyle fStyle = csDropDown;
  TEditCharCase fCharCase = ecNormal;
  int fItemHeight = 15;
  int fMaxLength = 0;
  bool fAutoComplete = true;
  bool fQuiet = false; ///< while code changes the index or the items
  bool fInChange = false;
  QPointer<QLineEdit> fHookedEdit;
  /// Colours, controller and events as every control of the suite has them
  /// (KelQalChrome_p.h). Declared after fColorSet, so it goes first and unhooks it.
  std::unique_ptr<TKelControlChrome> fChrome;
};

/// An owner-drawn row of the drop-down list, drawn on Canvas within Rect; and the
/// height of a row of a csOwnerDrawVariable list.
using TDrawItemEvent = std::function<void(QObject *Control, QPainter &Canvas, int Index,
                                          const QRect &Rect, bool Selected)>;
using TMeasureItemEvent = std::function<void(QObject *Control, int Index, int &Height)>;

/// A drop-down list of free items, each with an optional value at the same position in Values.
class KEL_EDITORS_EXPORT TKelLookUpComboBox : public TKelCustomComboBox {
  Q_OBJECT
  KEL_DESIGNABLE(QStringList, Items)
  KEL_DESIGNABLE(QStringList, Values)
public:
  explicit TKelLookUpComboBox(QWidget *parent = nullptr);

  /// The text shown. Setting a text chooses the item of that text (none when it is
  /// not one of the items) and shows it.
  QString AsItem() const { return Text(); }
  void SetAsItem(const QString &Value);
  const QStringList &Values() const { return fValues; }
  virtual void SetValues(const QStringList &Value) { fValues = Value; }
  /// The chosen item's value; empty with nothing chosen or no value at its place.
  virtual QString AsValue() const;
  /// Chooses the item whose value is Value (none when no item has it).
  virtual void SetAsValue(const QString &Value);
  /// Empties Values, then the list.
  void Clear() override;

  /// Typing a character drops the list down.
  bool AutoDropDown() const { return fAutoDropDown; }
  void SetAutoDropDown(bool Value) { fAutoDropDown = Value; }
  /// With csOwnerDrawFixed or csOwnerDrawVariable the rows are drawn by OnDrawItem
  /// (the platform draws them while it is unassigned); csOwnerDrawVariable asks
  /// OnMeasureItem for each row's height, which starts as ItemHeight.
  const TDrawItemEvent &OnDrawItem() const { return fOnDrawItem; }
  void SetOnDrawItem(TDrawItemEvent Value) { fOnDrawItem = std::move(Value); }
  const TMeasureItemEvent &OnMeasureItem() const { return fOnMeasureItem; }
  void SetOnMeasureItem(TMeasureItemEvent Value) { fOnMeasureItem = std::move(Value); }
  bool DrawListItem(QPainter &Canvas, int Index, const QRect &Rect, bool Selected) override;
  void MeasureListItem(int Index, int &Height) override;

protected:
  void KeyPress(QChar &Key) override;

  QStringList fValues;

private:
  bool fAutoDropDown = false;
  TDrawItemEvent fOnDrawItem;
  TMeasureItemEvent fOnMeasureItem;
};

} // namespace kel
