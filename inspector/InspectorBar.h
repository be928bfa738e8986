#pragma once
// The property inspector: a vertical bar of panels whose captions open and close
// them. The captions of the panels up to the open one sit at the top, those after it
// at the bottom, and the open panel's caption/value rows fill the room between,
// with a scroll bar when they do not fit. Only what is visible is laid out and
// painted, so a panel of ten thousand rows costs what a panel of ten does.
//
// Rows of type ptCustom are edited through their edit link, in the order of calls
// described in InspectorEditLink.h.
//
// The keyboard reaches everything. Without an edit, Up and Down walk the bar as it
// shows, each panel's caption and then the open panel's rows; Enter or Space on a
// caption opens or closes its panel, Enter or F2 on a row edits it. During an edit
// Tab and Shift+Tab move the edit to the next and previous row, committing it as
// Enter does, and leave the inspector past the last row. Ctrl+Page Up and Ctrl+Page
// Down open the previous and next panel, an edit going on in its first row. The
// user ends an edit by clicking another row, elsewhere in the inspector or on a
// panel caption, by turning the mouse wheel, by moving the focus to another control
// of the window, or with a navigation key that the link does not want; such an end
// waits for the editor's entry to pass (a failed one keeps the row in edit, with the
// typed text and the focus). An edit also ends, whatever its entry holds, when its
// cell moves or goes: the inspector is resized or scrolled, the row is destroyed or
// its panel closed.

#include "inspector/InspectorEditLink.h"
#include "inspector/InspectorPanel.h"
#include "inspector/KelInspectorExport.h"
#include "platform/KelComponents.h"
#include "platform/ui/KelAlignment.h"
#include "platform/ui/KelColors.h"
#include "platform/ui/KelFonts.h"

#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QScrollBar;

namespace kel {

/// The button a row shows at the right of its value: none, a drop-down arrow or a
/// "more" button.
enum TEditButton { ebNone, ebDropDown, ebMore };
/// The shading of the panel captions: none, or brushed metal.
enum TShadeType { stNone, stRMetal };

using TCustomEditButtonEvent =
    std::function<void(QObject *Sender, TInspectorItem *AInspectorItem, TEditButton &AEditButton)>;
using TInspectorEditEvent = std::function<void(QObject *Sender, TInspectorPanel *AInspectorPanel,
                                               TInspectorItem *AInspectorItem)>;

class TInspectorBar;

/// How the panel captions look; shared by all panels of a bar.
class KEL_INSPECTOR_EXPORT TInspectorCaption {
public:
  TAlignment Alignment() const { return fAlignment; }
  void SetAlignment(TAlignment Value) {
    if (SetIfChanged(fAlignment, Value)) Changed();
  }
  TVAlignment VAlignment() const { return fVAlignment; }
  void SetVAlignment(TVAlignment Value) {
    if (SetIfChanged(fVAlignment, Value)) Changed();
  }
  TColor Color() const { return fColor; }
  void SetColor(TColor Value) {
    if (SetIfChanged(fColor, Value)) Changed();
  }
  /// The caption of a closed panel, and of the open one.
  const TFont &Font() const { return fFont; }
  void SetFont(const TFont &Value) {
    if (SetIfChanged(fFont, Value)) Changed();
  }
  const TFont &ActiveFont() const { return fActiveFont; }
  void SetActiveFont(const TFont &Value) {
    if (SetIfChanged(fActiveFont, Value)) Changed();
  }
  /// stRMetal: brushed metal from Color, darkened so that light text reads on it,
  /// with ShadeGrain levels of random grain.
  TShadeType ShadeType() const { return fShadeType; }
  void SetShadeType(TShadeType Value) {
    if (SetIfChanged(fShadeType, Value)) Changed();
  }
  int ShadeGrain() const { return fShadeGrain; }
  void SetShadeGrain(int Value) {
    if (SetIfChanged(fShadeGrain, Value)) Changed();
  }
  int Height() const { return fHeight; }
  void SetHeight(int Value) {
    if (SetIfChanged(fHeight, Value)) Changed();
  }

private:
  friend class TInspectorBar;
  explicit TInspectorCaption(TInspectorBar *bar) : fBar(bar) {}
  void Changed();

  TInspectorBar *fBar;
  TAlignment fAlignment = taLeftJustify;
  TVAlignment fVAlignment = vaCenter;
  TColor fColor = clBtnFace;
  TFont fFont;
  TFont fActiveFont;
  TShadeType fShadeType = stNone;
  int fShadeGrain = 0;
  int fHeight = 22;
};

/// The property inspector: a vertical bar of collapsible panels of caption/value rows, edited in
/// place through edit links, walked with the keyboard.
class KEL_INSPECTOR_EXPORT TInspectorBar : public QWidget, public TComponentState {
  Q_OBJECT
public:
  explicit TInspectorBar(QWidget *AParent = nullptr);
  ~TInspectorBar() override;

  int PanelCount() const { return int(fPanels.size()); }
  TInspectorPanel *Panel(int Index) const { return fPanels.at(Index); }
  TInspectorPanel *AddPanel() { return new TInspectorPanel(this); }
  /// The panel whose rows show, or nullptr when all are closed.
  TInspectorPanel *OpenPanel() const;

  TInspectorCaption &PanelCaption() { return fPanelCaption; }
  const TInspectorCaption &PanelCaption() const { return fPanelCaption; }

  /// Enter moves the edit to the next row of the panel.
  bool AutoAdvance() const { return fAutoAdvance; }
  void SetAutoAdvance(bool Value) { fAutoAdvance = Value; }
  /// Flat panel captions instead of raised ones.
  bool Flat() const { return fFlat; }
  void SetFlat(bool Value);
  /// Values too long for their cell end in "..." instead of being cut off.
  bool Ellipsis() const { return fEllipsis; }
  void SetEllipsis(bool Value);
  bool TabStop() const { return fTabStop; }
  void SetTabStop(bool Value);
  /// The gradient direction new panels start with.
  TGradientDirection DefaultGradientDirection() const { return fDefaultGradientDirection; }
  void SetDefaultGradientDirection(TGradientDirection Value) { fDefaultGradientDirection = Value; }

  /// Asked while painting each custom row, with ebNone preset: which button to draw
  /// at the right of its value cell.
  const TCustomEditButtonEvent &OnCustomEditButton() const { return fOnCustomEditButton; }
  void SetOnCustomEditButton(TCustomEditButtonEvent Value);
  const TInspectorEditEvent &OnEditStart() const { return fOnEditStart; }
  void SetOnEditStart(TInspectorEditEvent Value) { fOnEditStart = std::move(Value); }
  const TInspectorEditEvent &OnEditStop() const { return fOnEditStop; }
  void SetOnEditStop(TInspectorEditEvent Value) { fOnEditStop = std::move(Value); }

  /// Editing.
  bool IsEditing() const { return fEditing; }
  TInspectorItem *EditedItem() const { return fEditing ? fEditItem.data() : nullptr; }
  /// Starts editing a row of the open panel (stopping any other edit first); does
  /// nothing for a row that cannot be edited, or when the running edit does not end.
  void StartEditing(TInspectorItem *Item);
  /// Ends the running edit once its entry has passed; false when it failed and the
  /// edit goes on.
  bool StopEditing();
  /// The row the keyboard works on when no edit runs.
  TInspectorItem *SelectedItem() const { return fSelected; }
  void SetSelectedItem(TInspectorItem *Item);
  /// The panel caption the keyboard works on instead of a row, if any.
  TInspectorPanel *SelectedCaption() const { return fSelectedCaption; }
  void SetSelectedCaption(TInspectorPanel *Panel);
  /// Opens the panel Step places after (before, when negative) the open one. A
  /// running edit ends first, and goes on in the new panel's first editable row;
  /// otherwise the new panel's caption gets the keyboard.
  void StepPanel(int Step);
  /// Opens a closed panel or closes the open one, as a click on its caption does: a
  /// running edit ends first, and while its entry fails the panels stay as they are.
  void TogglePanel(TInspectorPanel *Panel);
  /// The popup form of a running popup edit.
  QWidget *PopupForm() const { return fPopup; }

  /// Geometry, in the bar's coordinates. Rows of a closed panel have none.
  QRect PanelCaptionRect(const TInspectorPanel *Panel) const;
  QRect RowsArea() const;
  QRect ItemRect(const TInspectorItem *Item) const;
  /// The value cell handed to an edit link (R).
  QRect ValueRect(const TInspectorItem *Item) const;
  TInspectorItem *ItemAt(const QPoint &Pos) const;
  TInspectorPanel *PanelCaptionAt(const QPoint &Pos) const;
  /// Scrolls the open panel so that the row is fully in view.
  void EnsureVisible(const TInspectorItem *Item);
  /// Brought up to date with the rows first.
  QScrollBar *ScrollBar() const;

  void Loaded() override;
  QSize sizeHint() const override;

  /// Called by TInspectorEditLink.
  void EditKeyDown(TInspectorEditLink *Link, uint16_t &Key, TShiftState Shift);
  void PopupExit(TInspectorEditLink *Link);

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void changeEvent(QEvent *event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  friend class TInspectorPanel;
  friend class TInspectorItem;
  friend class TInspectorCaption;

  /// Notifications from panels, rows and the caption settings.
  void PanelAdded(TInspectorPanel *panel);
  void PanelRemoved(TInspectorPanel *panel);
  void PanelOpened(TInspectorPanel *panel);
  void ItemRemoving(TInspectorItem *item);
  /// All rows of the panel are about to go.
  void ItemsRemoving(TInspectorPanel *panel);
  /// panel: the panel whose rows changed, nullptr for the whole bar. A change to the
  /// rows' layout is applied once for however many changes come before the bar is
  /// next painted or asked for its geometry.
  void ContentChanged(TInspectorPanel *panel, bool layout);
  void FlushLayout() const;

  struct Layout;
  Layout ComputeLayout() const;
  void UpdateScrollBar() const;
  int ScrollOffset() const;
  int OpenPanelIndex() const;
  /// Ends the running edit whatever its entry holds; a failed entry leaves the row
  /// as it was.
  void CloseEdit();
  /// The next (step > 0) or previous editable row of the edited row's panel.
  void MoveEdit(int step);
  /// Ends the running edit; once its entry passed, edits target.
  void MoveEditTo(TInspectorItem *target);
  /// The first editable row after index from (before it, for a negative step).
  static TInspectorItem *NextEditable(const TInspectorPanel *panel, int from, int step);
  /// The edit the keyboard starts in the open panel: the selected row if it can be
  /// edited, else the first (last, for a negative step) that can.
  void StartKeyboardEdit(int step);
  /// Up and Down without an edit: the next stop of captions and rows.
  void StepKeyboard(int step);
  /// Moves the focus to the next control of the window beyond the bar; false when
  /// there is none.
  bool FocusBeyond(bool next);
  void MoveSelection(TInspectorPanel *panel, int index);
  int PageRows(const TInspectorPanel *panel, int from, int direction) const;
  void EditorFocusChanged(QWidget *now);
  /// Whether o is the running edit's editor or lies within it, its drop-down lists
  /// included.
  bool InEditor(const QObject *o) const;
  /// Keeps the placed editor on the bar's rows and centres it in a taller cell, as the
  /// caption and the edit box are: a link places it by its own rules from the cell.
  void FitEditor();
  /// Escape on an editor that holds the row's value as the edit found it: the edit
  /// ends, and the keyboard stays on the row.
  void LeaveEdit();

  void PaintCaption(QPainter &p, const TInspectorPanel *panel, const QRect &rect, bool open);
  void PaintRows(QPainter &p, const TInspectorPanel *panel, const QRect &area, const QRect &dirty);
  /// BoxHeight: the height of the edit box, with the panel's EditBox.
  void PaintRow(QPainter &p, const TInspectorPanel *panel, const TInspectorItem *item,
                const QRect &row, int BoxHeight);
  TEditButton EditButtonOf(TInspectorItem *item) const;
  QColor Resolve(TColor color, const QColor &fallback) const;
  /// The height a line editor gives itself for a font, which the edit box matches.
  int LineEditorHeight(const QFont &font);
  /// Whether a style sheet reaches the bar's editors: the application's, the bar's
  /// or one of its ancestors'.
  bool StyleSheetApplies() const;

  QList<TInspectorPanel *> fPanels;
  TInspectorCaption fPanelCaption{this};
  QScrollBar *fScrollBar;
  bool fAutoAdvance = false;
  bool fFlat = false;
  bool fEllipsis = false;
  bool fTabStop = true;
  TGradientDirection fDefaultGradientDirection = gdVertical;
  TCustomEditButtonEvent fOnCustomEditButton;
  TInspectorEditEvent fOnEditStart;
  TInspectorEditEvent fOnEditStop;

  bool fEditing = false;
  bool fDestroying = false;
  QPointer<TInspectorItem> fEditItem;
  QPointer<TInspectorEditLink> fEditLink;
  QPointer<TInspectorItem> fSelected;
  QPointer<TInspectorPanel> fSelectedCaption;
  QPointer<QWidget> fPopup;
  QRect fEditRect; ///< the value cell the running edit was placed in
  /// Nothing has changed in the editor since the edit started or Escape restored it:
  /// another Escape leaves the edit.
  bool fEscapeLeaves = false;
  /// The running edit's editor, as a widget: the bar watches its events while it is
  /// being destroyed too, when asking the link for it would cast a half-destroyed
  /// object to the link's editor class.
  QPointer<QWidget> fEditor;
  mutable bool fLayoutPending = false;
  bool fRepaintRequested = false; ///< by ContentChanged, since the last paint
  QMetaObject::Connection fFocusWatch;

  /// Painted once per size and setting, then only copied.
  /// The caption shades in use, one per size and text colour (open and closed
  /// captions may write in different colours, and each shade is fitted to its text).
  struct CaptionShade {
    QSize size;
    QRgb text;
    QPixmap pixmap;
  };
  QList<CaptionShade> fCaptionShades;
  /// Line editor heights under a style sheet, per font, until the style changes.
  QList<std::pair<QFont, int>> fStyledEditorHeights;
};

} // namespace kel
