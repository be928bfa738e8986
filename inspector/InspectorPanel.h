#pragma once
// The inspector's panels and their caption/value rows. A panel owns its rows; the
// bar owns its panels. Every change that shows on screen is passed up to the bar.

#include "common/KelQalSetters.h"
#include "inspector/InspectorEditLink.h"
#include "inspector/KelInspectorExport.h"
#include "platform/KelComponents.h"
#include "platform/ui/KelColors.h"
#include "platform/ui/KelFonts.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstddef>
#include <vector>

namespace kel {

class TInspectorBar;
class TInspectorPanel;

/// ptText rows show their text and are not edited; ptCustom rows are edited by
/// their EditLink.
enum TPropertyType { ptText, ptCustom };

/// One caption/value row of an inspector panel: its caption, text, integer value and edit link.
class KEL_INSPECTOR_EXPORT TInspectorItem : public QObject, public TComponentState {
  Q_OBJECT
public:
  /// Appends the new row to the panel, which owns it. A row is not among the panel's
  /// QObject children: rows come and go by the thousand, and Qt would look each one
  /// up in the child list; the panel keeps each row's place itself.
  explicit TInspectorItem(TInspectorPanel *APanel);
  /// Stops an edit of this row and frees the editor of its link before it goes.
  ~TInspectorItem() override;

  TInspectorPanel *InspectorPanel() const { return fPanel; }
  int Index() const;

  const QString &Caption() const { return fCaption; }
  void SetCaption(const QString &Value) {
    if (SetIfChanged(fCaption, Value)) Changed(false);
  }
  const QString &TextValue() const { return fTextValue; }
  void SetTextValue(const QString &Value) { SetValues(fIntValue, Value); }
  int IntValue() const { return fIntValue; }
  /// Also sets TextValue to the number as text.
  void SetIntValue(int Value) { SetValues(Value, QString::number(Value)); }
  /// Both values in one step, which the bar (and valueChanged) hears of once: a list
  /// row's chosen index and that item's text.
  void SetValues(int IntValue, const QString &TextValue);
  bool BoolValue() const { return fBoolValue; }
  void SetBoolValue(bool Value) { fBoolValue = Value; }
  TColor ColorValue() const { return fColorValue; }
  void SetColorValue(TColor Value) { fColorValue = Value; }

  TPropertyType PropertyType() const { return fPropertyType; }
  void SetPropertyType(TPropertyType Value) {
    if (SetIfChanged(fPropertyType, Value)) Changed(false);
  }
  TInspectorEditLink *EditLink() const { return fEditLink; }
  void SetEditLink(TInspectorEditLink *Value) { fEditLink = Value; }
  bool ReadOnly() const { return fReadOnly; }
  void SetReadOnly(bool Value) {
    if (SetIfChanged(fReadOnly, Value)) Changed(false);
  }
  bool Visible() const { return fVisible; }
  void SetVisible(bool Value) {
    if (SetIfChanged(fVisible, Value)) Changed(true);
  }
  /// The row's own height, used when its panel has VariableItemHeight.
  int Height() const { return fHeight; }
  void SetHeight(int Value);
  int Level() const { return fLevel; }
  void SetLevel(int Value) {
    if (SetIfChanged(fLevel, Value)) Changed(false);
  }
  int Indent() const { return fIndent; }
  void SetIndent(int Value) {
    if (SetIfChanged(fIndent, Value)) Changed(false);
  }
  bool Modified() const { return fModified; }
  void SetModified(bool Value) {
    if (SetIfChanged(fModified, Value)) Changed(false);
  }
  int Tag() const { return fTag; }
  void SetTag(int Value) { fTag = Value; }

  /// Visible, not read-only, and has a link to edit it with.
  bool CanEdit() const;

  /// Rows are allocated in blocks (see TRowBlocks); a class derived from this one
  /// gets the ordinary heap.
  static void *operator new(std::size_t Size);
  static void operator delete(void *Row, std::size_t Size) noexcept;

Q_SIGNALS:
  /// TextValue or IntValue changed, by an edit or by a program.
  void valueChanged();

private:
  friend class TInspectorPanel;
  void Changed(bool layout);

  TInspectorPanel *fPanel;
  int fIndex = -1; ///< the row's place in its panel, kept by the panel
  QString fCaption;
  QString fTextValue;
  int fIntValue = 0;
  bool fBoolValue = false;
  TColor fColorValue = clBlack;
  TPropertyType fPropertyType = ptText;
  QPointer<TInspectorEditLink> fEditLink;
  bool fReadOnly = false;
  bool fVisible = true;
  int fHeight = 20;
  int fLevel = 0;
  int fIndent = 0;
  bool fModified = false;
  int fTag = 0;
};

/// Whether a panel shows its rows.
enum TMenuPanelState { mpsOpen, mpsClose };
/// A panel's background: one colour, or a gradient.
enum TPanelBackground { pbSolid, pbGradient };
/// Which way a panel's gradient runs.
enum TGradientDirection { gdHorizontal, gdVertical };

/// One collapsible panel of the inspector, a list of rows.
class KEL_INSPECTOR_EXPORT TInspectorPanel : public QObject, public TComponentState {
  Q_OBJECT
public:
  /// Appends the new panel to the bar, which owns it.
  explicit TInspectorPanel(TInspectorBar *ABar);
  ~TInspectorPanel() override;

  TInspectorBar *InspectorBar() const { return fBar; }
  int Index() const;

  int ItemCount() const { return int(fItems.size()); }
  TInspectorItem *Item(int Index) const { return fItems.at(Index); }
  TInspectorItem *AddItem() { return new TInspectorItem(this); }
  /// Frees every row in one pass: an edit of one of them stops, and the editor of
  /// each link the rows use is freed, before the rows go.
  void ClearItems();

  const QString &Caption() const { return fCaption; }
  void SetCaption(const QString &Value) {
    if (SetIfChanged(fCaption, Value)) Changed(false);
  }
  /// Opening a panel closes the one that was open: only one panel shows its rows.
  TMenuPanelState State() const { return fState; }
  void SetState(TMenuPanelState Value);

  TPanelBackground Background() const { return fBackground; }
  void SetBackground(TPanelBackground Value) {
    if (SetIfChanged(fBackground, Value)) Changed(false);
  }
  TColor GradientStart() const { return fGradientStart; }
  void SetGradientStart(TColor Value) {
    if (SetIfChanged(fGradientStart, Value)) Changed(false);
  }
  TColor GradientEnd() const { return fGradientEnd; }
  void SetGradientEnd(TColor Value) {
    if (SetIfChanged(fGradientEnd, Value)) Changed(false);
  }
  int GradientSteps() const { return fGradientSteps; }
  void SetGradientSteps(int Value) {
    if (SetIfChanged(fGradientSteps, Value)) Changed(false);
  }
  TGradientDirection GradientDirection() const { return fGradientDirection; }
  void SetGradientDirection(TGradientDirection Value) {
    if (SetIfChanged(fGradientDirection, Value)) Changed(false);
  }
  /// The background with pbSolid.
  TColor Color() const { return fColor; }
  void SetColor(TColor Value) {
    if (SetIfChanged(fColor, Value)) Changed(false);
  }

  int CaptionWidth() const { return fCaptionWidth; }
  void SetCaptionWidth(int Value) {
    if (SetIfChanged(fCaptionWidth, Value)) Changed(false);
  }
  /// Background of the caption column; clNone lets the panel's background show.
  TColor CaptionColor() const { return fCaptionColor; }
  void SetCaptionColor(TColor Value) {
    if (SetIfChanged(fCaptionColor, Value)) Changed(false);
  }
  const TFont &CaptionFont() const { return fCaptionFont; }
  void SetCaptionFont(const TFont &Value) {
    if (SetIfChanged(fCaptionFont, Value)) Changed(false);
  }
  /// The font of the values, which edit links give their editors too.
  const TFont &Font() const { return fFont; }
  void SetFont(const TFont &Value) {
    if (SetIfChanged(fFont, Value)) Changed(false);
  }
  const TFont &ModifiedFont() const { return fModifiedFont; }
  void SetModifiedFont(const TFont &Value) {
    if (SetIfChanged(fModifiedFont, Value)) Changed(false);
  }
  bool ShowModified() const { return fShowModified; }
  void SetShowModified(bool Value) {
    if (SetIfChanged(fShowModified, Value)) Changed(false);
  }

  /// A value drawn in a box that looks like the text editors placed over it.
  bool EditBox() const { return fEditBox; }
  void SetEditBox(bool Value) {
    if (SetIfChanged(fEditBox, Value)) Changed(false);
  }
  /// clNone: the box gets the usual frame colour.
  TColor EditBorderColor() const { return fEditBorderColor; }
  void SetEditBorderColor(TColor Value) {
    if (SetIfChanged(fEditBorderColor, Value)) Changed(false);
  }
  bool GridLines() const { return fGridLines; }
  void SetGridLines(bool Value) {
    if (SetIfChanged(fGridLines, Value)) Changed(false);
  }
  TColor GridLineColor() const { return fGridLineColor; }
  void SetGridLineColor(TColor Value) {
    if (SetIfChanged(fGridLineColor, Value)) Changed(false);
  }

  int ItemHeight() const { return fItemHeight; }
  void SetItemHeight(int Value);
  /// Each row takes its own Height instead of ItemHeight.
  bool VariableItemHeight() const { return fVariableItemHeight; }
  void SetVariableItemHeight(bool Value) {
    if (SetIfChanged(fVariableItemHeight, Value)) Changed(true);
  }
  int Tag() const { return fTag; }
  void SetTag(int Value) { fTag = Value; }

  /// Row geometry in the panel's own coordinates (0 = top of the first row). Hidden
  /// rows take no room. Kept as running sums, so that finding the row at a position
  /// costs a binary search, not a walk; a row added or removed at the end extends or
  /// shortens them, any other change has them rebuilt once, when next asked.
  int RowHeight(int Index) const;
  int RowTop(int Index) const;
  int TotalHeight() const;
  /// The visible row at y, or -1.
  int RowAt(int y) const;

  /// Ends the loading of the rows too, which the form's pass does not reach.
  void Loaded() override;

private:
  friend class TInspectorItem;
  friend class TInspectorBar;
  void AttachItem(TInspectorItem *item);
  void DetachItem(TInspectorItem *item);
  void ItemChanged(TInspectorItem *item, bool layout);
  /// A change to the panel; layout: rows may have moved.
  void Changed(bool layout);
  /// Tells the bar only: the caller has brought the row offsets up to date.
  void Notify(bool layout);
  void EnsureOffsets() const;

  TInspectorBar *fBar;
  QList<TInspectorItem *> fItems;
  QString fCaption;
  TMenuPanelState fState = mpsClose;
  TPanelBackground fBackground = pbSolid;
  TColor fGradientStart = clWhite;
  TColor fGradientEnd = clBtnFace;
  int fGradientSteps = 64;
  TGradientDirection fGradientDirection = gdVertical;
  TColor fColor = clWindow;
  int fCaptionWidth = 100;
  TColor fCaptionColor = clNone;
  TFont fCaptionFont;
  TFont fFont;
  TFont fModifiedFont{QStringLiteral("MS Sans Serif"), -11, fsBold, clNavy};
  bool fShowModified = false;
  bool fEditBox = false;
  TColor fEditBorderColor = clNone;
  bool fGridLines = true;
  TColor fGridLineColor = clSilver;
  int fItemHeight = 20;
  bool fVariableItemHeight = false;
  int fTag = 0;
  mutable std::vector<int> fOffsets; ///< fOffsets[i] = top of row i; one past the end
  mutable bool fOffsetsValid = false;
};

} // namespace kel
