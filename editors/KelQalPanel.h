#pragma once
// The bases of the composite editors: one control built of several.
//
//   TKelCustomPanel     a panel that is one focusable unit from the outside. Focus
//                       given to the panel goes on to its first inner control (to
//                       its last when coming back with Shift+Tab); Tab walks through
//                       the inner controls and leaves after the last; OnEnter and
//                       OnExit fire once as the focus enters and leaves the whole.
//   TKelCustomBtnPanel  adds the UI controller, which it hands on to its inner
//                       editors, the inner editors' colour-set, sign and null events
//                       relayed with the panel as sender, and the editor interface
//                       (Text, selection, Modified, clipboard, undo) that reaches
//                       the editor InnerEdit() names.
//   TKelPartsPanel      its editors (its parts) share the editor settings, read from
//                       the first part and written to all, and the mouse events of
//                       the parts, the panel and the children that show the value
//   TKelTwoPartPanel    a value in two editors that look and behave as one (the
//                       fraction and complex edits): settings read from the first
//                       part and written to both, the first part's colour set
//                       shared, null while either part is.
//
// A composite descendant creates its inner controls as children, in tab order,
// hooks each inner editor's events with RelayEditEvents, and overrides InnerEdit()
// (the one editor, or the part that has the focus). What it overrides beyond that
// is its own: layout, value, and a Text made of several parts.

#include "common/KelQalGlobals.h"
#include "editors/KelEditorsExport.h"
#include "editors/KelQalChromeNames.h"
#include "editors/KelQalDesignable.h"
#include "editors/KelQalEntry.h"
#include "platform/KelComponents.h"
#include "platform/ui/KelAlignment.h"
#include "platform/ui/KelGraphicControl.h"
#include "platform/ui/KelKeys.h"
#include "platform/ui/KelMouse.h"
#include "uisettings/KelQalUIClient.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace kel {

class TKelControlChrome;
class TKelCustomEdit;
class TKelEditColorSet;
class TKelHLine;
class TKelUICtrl;

/// The base of the composite controls: one focusable unit from the outside. The focus goes on to
/// its first inner control, Tab walks through them and leaves after the last, and OnEnter and
/// OnExit fire once as the focus enters and leaves the whole.
class KEL_EDITORS_EXPORT TKelCustomPanel : public QWidget,
                                           public TComponentState,
                                           public TKelUIClient {
  Q_OBJECT
public:
  explicit TKelCustomPanel(QWidget *parent = nullptr);
  ~TKelCustomPanel() override;

  KEL_FAR_EDGES
  /// Drawn in the middle of the panel where no inner control covers it; one blank
  /// at first.
  const QString &Caption() const { return fCaption; }
  void SetCaption(const QString &Value);
  /// Whether the focus is on the panel or one of its inner controls.
  bool FocusWithin() const;
  /// The labels and buttons that stand on the panel without a widget of their own.
  TGraphicHost &Graphics() { return fGraphics; }

  /// The focus entered the panel from outside, and left it for good.
  const TNotifyEvent &OnEnter() const;
  void SetOnEnter(TNotifyEvent Value);
  const TNotifyEvent &OnExit() const;
  void SetOnExit(TNotifyEvent Value);

  /// The controller serves a plain panel nothing: its inner editors register
  /// themselves.
  TKelUIClientKind UIClientKind() const override { return eckPanel; }
  void UpdateColorSet() override {}
  void Redraw() override {}
  void Display() override {}

protected:
  /// The panel's font changed (Qt keeps a font set on the panel from then on, and
  /// hands it to the inner controls): descendants re-fit here.
  virtual void FontChanged() {}
  virtual void DoEnter();
  virtual void DoExit();
  /// The inner control focus goes to first (Last: coming back with Shift+Tab).
  QWidget *FirstInnerControl() const;
  QWidget *LastInnerControl() const;

  void focusInEvent(QFocusEvent *event) override;
  /// Tab and Shift+Tab walk through the inner controls themselves: a container
  /// that takes Tab for its own purposes (the inspector leaves with it) sees only
  /// the Tab that leaves the panel.
  bool focusNextPrevChild(bool next) override;
  void changeEvent(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  /// The windowless controls take the mouse over them first.
  bool event(QEvent *event) override;

  /// What the panel shares with the editors and lists: the controller link, the
  /// focus state, the events.
  const std::unique_ptr<TKelControlChrome> fChrome;

private:
  static void WatchFocus();
  static void FocusMoved(QWidget *Now);
  void FocusChanged(QWidget *Now);
  QList<QWidget *> InnerTabControls() const;

  QString fCaption = QStringLiteral(" ");
  /// The order panels were made in, which is the order a focus change reaches them.
  uint64_t fOrder = 0;
  TGraphicHost fGraphics{this};
};

/// A composite control with the UI controller, which it hands on to its inner editors, their events
/// relayed with the panel as sender, and the editor interface (Text, selection, clipboard, undo) of
/// the inner editor that has the focus; its end of an entry is that editor's.
class KEL_EDITORS_EXPORT TKelCustomBtnPanel : public TKelCustomPanel, public TKelEntry {
  Q_OBJECT
public:
  explicit TKelCustomBtnPanel(QWidget *parent = nullptr);
  ~TKelCustomBtnPanel() override;

  TKelUICtrl *UICtrl() const;
  /// The panel registers with the controller and hands it, with UIUsage, to every
  /// editor and list inside it.
  virtual void SetUICtrl(TKelUICtrl *Value);
  TKelUIUsageTypes UIUsage() const;
  virtual void SetUIUsage(TKelUIUsageTypes Value);
  /// The inner editor's colour set (none without one); setting copies into it.
  virtual TKelEditColorSet *ColorSet() const;
  virtual void SetColorSet(const TKelEditColorSet *Value);

  /// The inner editor's, or 0 / empty / false without one; Text is then the caption.
  virtual int SelStart() const;
  virtual void SetSelStart(int Value);
  virtual int SelLength() const;
  virtual void SetSelLength(int Value);
  virtual QString SelText() const;
  virtual void SetSelText(const QString &Value);
  virtual bool Modified() const;
  virtual void SetModified(bool Value);
  virtual QString Text() const;
  virtual void SetText(const QString &Value);

  /// The controller's push of a flat change reaches button panels only.
  TKelUIClientKind UIClientKind() const override { return eckBtnPanel; }
  void Redraw() override {}
  virtual void RedrawGlyph() {}
  /// The editor commands, on the inner editor; nothing without one.
  virtual void Clear();
  virtual void ClearSelection();
  virtual void CopyToClipboard();
  virtual void CutToClipboard();
  virtual void PasteFromClipboard();
  virtual void Undo();
  virtual void ClearUndo();
  /// Copies at most BufSize - 1 characters of the selection and a terminating 0 into
  /// Buffer; returns how many characters were copied.
  virtual int GetSelTextBuf(QChar *Buffer, int BufSize) const;
  virtual void SelectAll();
  /// Replaces the selection with the 0-terminated text in Buffer.
  virtual void SetSelTextBuf(const QChar *Buffer);
  /// The end of the entry of the part that has the focus (InnerEdit); passes
  /// without one.
  bool EndEntry() override;

  const TNotifyEvent &OnColorSetChange() const;
  void SetOnColorSetChange(TNotifyEvent Value);
  const TNotifyEvent &OnSignChange() const { return fOnSignChange; }
  void SetOnSignChange(TNotifyEvent Value) { fOnSignChange = std::move(Value); }
  const TNotifyEvent &OnNullChange() const { return fOnNullChange; }
  void SetOnNullChange(TNotifyEvent Value) { fOnNullChange = std::move(Value); }
  /// A key the panel itself receives, before its own handling; Key = 0 uses it up.
  const TKeyEvent &OnCNKeyDown() const { return fOnCNKeyDown; }
  void SetOnCNKeyDown(TKeyEvent Value) { fOnCNKeyDown = std::move(Value); }

protected:
  /// The editor that text, selection, clipboard and undo calls reach: the one inner
  /// editor, or the part that has the focus. None here.
  virtual TKelCustomEdit *InnerEdit() const { return nullptr; }
  /// Hooks an inner editor's OnColorSetChange, OnSignChange (typed editors) and
  /// OnNullChange to the three handlers below.
  void RelayEditEvents(TKelCustomEdit *Edit);
  /// Fire the panel's own event of that name, with the panel as sender, unless the
  /// panel is being loaded from its form.
  virtual void EditColorSetChange(QObject *Sender);
  virtual void EditSignChange(QObject *Sender);
  virtual void EditNullChange(QObject *Sender);

  void keyPressEvent(QKeyEvent *event) override;

private:
  void HandOnUISettings();

  TKeyEvent fOnCNKeyDown;
  TNotifyEvent fOnSignChange;
  TNotifyEvent fOnNullChange;
};

/// A composite control whose editors, its parts, share the editor settings (read from the first
/// part, written to all) and the mouse events.
class KEL_EDITORS_EXPORT TKelPartsPanel : public TKelCustomBtnPanel {
  Q_OBJECT
  KEL_DESIGNABLE(QString, NullStr)
  KEL_DESIGNABLE(bool, BlankWhenNull)
  KEL_DESIGNABLE(bool, BlankWhenZero)
  KEL_DESIGNABLE(bool, ReadOnly)
  KEL_DESIGNABLE(bool, AllowKbdNull)
public:
  /// Kept by the panel and copied into every part.
  TAlignment Alignment() const { return fAlignment; }
  void SetAlignment(TAlignment Value);
  bool ReadOnly() const { return fReadOnly; }
  void SetReadOnly(bool Value);
  bool TabStop() const { return fTabStop; }
  void SetTabStop(bool Value);
  /// The height follows the parts' at every font change and, where a descendant
  /// says so (AutoHeight, FitAutoHeight), at every resize; a height given to the
  /// panel otherwise is shared out to them.
  bool AutoSize() const { return fAutoSize; }
  void SetAutoSize(bool Value);
  bool StoreValue() const { return fStoreValue; }
  void SetStoreValue(bool Value) { fStoreValue = Value; }
  bool ValueStored() const { return fStoreValue; }

  /// Read from the first part, written to all.
  bool AllowKbdNull() const;
  void SetAllowKbdNull(bool Value);
  bool AutoSelect() const;
  void SetAutoSelect(bool Value);
  bool AutoSelectClick() const;
  void SetAutoSelectClick(bool Value);
  bool BlankWhenNull() const;
  void SetBlankWhenNull(bool Value);
  bool BlankWhenZero() const;
  void SetBlankWhenZero(bool Value);
  bool BlankIsNull() const;
  void SetBlankIsNull(bool Value);
  QString NullStr() const;
  void SetNullStr(const QString &Value);
  const TKelSpecialColorEvent &OnSpecialColor() const;
  void SetOnSpecialColor(const TKelSpecialColorEvent &Value);
  const TKeyEvent &OnKeyUp() const;
  void SetOnKeyUp(const TKeyEvent &Value);
  /// The mouse events: read from the first part, written to every part, to the
  /// panel's other children that show the value (labels, a line) and to the panel
  /// itself; the sender is the control the mouse is over.
  const TMouseNotifyEvent &OnClick() const;
  void SetOnClick(const TMouseNotifyEvent &Value);
  const TMouseNotifyEvent &OnDblClick() const;
  void SetOnDblClick(const TMouseNotifyEvent &Value);
  const TMouseEvent &OnMouseDown() const;
  void SetOnMouseDown(const TMouseEvent &Value);
  const TMouseMoveEvent &OnMouseMove() const;
  void SetOnMouseMove(const TMouseMoveEvent &Value);
  const TMouseEvent &OnMouseUp() const;
  void SetOnMouseUp(const TMouseEvent &Value);

protected:
  explicit TKelPartsPanel(QWidget *parent = nullptr);
  /// The descendant's constructor adds its parts, in tab order.
  void AddPart(TKelCustomEdit *Part) { fParts.append(Part); }
  /// The height the parts give the panel with AutoSize; 0 while they give none.
  virtual int AutoHeight() const { return 0; }
  /// With AutoSize, makes the panel as high as its parts give: called first by the
  /// descendants' resize and font handling, so that no height given from outside
  /// stretches the parts.
  void FitAutoHeight();
  TKelCustomEdit *FirstPart() const { return fParts.front(); }
  template <typename Set> void ForParts(Set set) {
    for (TKelCustomEdit *part : fParts)
      set(part);
  }
  /// A child other than the parts that reports the panel's mouse events (and does
  /// not hand them on to the panel as well).
  void RelayMouse(TGraphicControl *Child);
  /// A line reports through the panel itself, with no filter object to make.
  void RelayMouse(TKelHLine *Child);
  void RelayMouse(QWidget *Child);
  /// The panel's own mouse events reach its mouse handlers here, not through a
  /// filter object: most panels relay no other child, and such an object would be
  /// made, watched and destroyed with every panel.
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;

  TAlignment fAlignment = taRightJustify;
  bool fReadOnly = false;
  bool fTabStop = true;
  bool fStoreValue = true;
  bool fAutoSize = true;

private:
  QList<TKelCustomEdit *> fParts;
  /// The mouse events of the panel and its children other than the parts.
  TMouseEvents fOtherMouse;
  /// Made by the first RelayMouse.
  TMouseRelay *fMouseRelay = nullptr;
};

/// A value in two editors that look and behave as one (the fraction and complex editors): the first
/// part's colour set shared, null while either part is.
class KEL_EDITORS_EXPORT TKelTwoPartPanel : public TKelPartsPanel {
  Q_OBJECT
public:
  ~TKelTwoPartPanel() override;

  /// Null while either part is; setting it sets both.
  bool Null() const { return fNull; }
  void SetNull(bool Value);

  /// Assigned into each part's own colour set.
  void SetColorSet(const TKelEditColorSet *Value) override;
  /// An inspector link hooks its key handling here: it reaches both parts.
  const TKeyEvent &OnKeyDown() const;
  void SetOnKeyDown(const TKeyEvent &Value);
  const TKeyPressEvent &OnKeyPress() const;
  void SetOnKeyPress(const TKeyPressEvent &Value);

  /// A text change of a part: ElementNo 0 for the first, 1 for the second.
  const TKelChangeEvent &OnChange() const { return fOnChange; }
  void SetOnChange(TKelChangeEvent Value) { fOnChange = std::move(Value); }
  /// The user made a part null with the keyboard.
  const TNotifyEvent &OnNull() const { return fOnNull; }
  void SetOnNull(TNotifyEvent Value) { fOnNull = std::move(Value); }

  /// Empties both parts.
  void Clear() override;
  void Redraw() override;
  bool Focused() const;
  /// The part with the focus ends its entry first, then the other: a part that
  /// failed and lost the focus since (to the message box, to a click elsewhere)
  /// still answers for the value.
  bool EndEntry() override;
  /// Each part registers with the controller itself and gets its pushes.
  TKelUIClientKind UIClientKind() const override { return eckPanel; }

protected:
  explicit TKelTwoPartPanel(QWidget *parent = nullptr);
  /// The descendant's constructor makes its two parts, in tab order, and hooks
  /// them here.
  void SetParts(TKelCustomEdit *First, TKelCustomEdit *Second);
  /// Sets the panel's null state from its parts' and reports a change.
  virtual void SyncNullState();
  /// The part with the focus, else the first.
  TKelCustomEdit *InnerEdit() const override;
  /// The second part takes the first part's colour set.
  void EditColorSetChange(QObject *Sender) override;
  void EditNullChange(QObject * /*Sender*/) override { SyncNullState(); }

  bool fNull = false;

private:
  TKelCustomEdit *fFirst = nullptr;
  TKelCustomEdit *fSecond = nullptr;
  TKelChangeEvent fOnChange;
  TNotifyEvent fOnNull;
  /// SetNull sets the parts one by one; the state between them is no change.
  bool fSettingNull = false;
};

} // namespace kel
