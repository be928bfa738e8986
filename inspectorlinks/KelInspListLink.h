#pragma once
// The list-link pattern: one drop-down list of the suite over an inspector row.
//
//   CreateEditor    the list is made once (CreateEditControl; the new list gets the
//                   controller and usage), 0 x 0, hidden, its key-down hooked to the
//                   inspector (TKelInspEditorSlot); then AfterCreateEditor (a list
//                   link's own start-up, each time)
//   SetProperties   the panel's font, CopySettings (the link's own), DropDownCount,
//                   the whole value cell, then controller and usage, once
//   StartEdit       LoadRow (the row into the list), the choice recorded for
//                   Escape, the list shown, focused and dropped down
//   StopEdit        IntValue and TextValue := ItemIndex and RowText(), in one step
//                   that the bar hears once, then hidden. A list on which nothing is
//                   chosen leaves the row as it was: opening and closing the list is
//                   no edit, and a row whose text names nothing the list holds keeps
//                   it (a list whose typed text is its value, the lookup list, writes
//                   that text back, with no item index)
//   Escape          RestoreRow: the choice the edit started with
//
// A list link names its list class, its drop-down count and its height setting
// (DropHeigth or DropDownHeigth, kept but never passed on), and overrides what it
// does differently of LoadRow, RowText, RestoreRow, CopySettings and
// AfterCreateEditor.

#include "editors/KelQalComboBox.h"
#include "inspectorlinks/KelInspLinks.h"

#include <QSize>

namespace kel {

/// What every list link does once: the list is made once, placed over the value cell, loaded and
/// dropped down when the edit starts; the chosen item's index and text go back into the row.
template <typename List> class TKelInspListLink : public TKelStartInspectorLink {
public:
  TKelInspListLink(QObject *AOwner, int DropDownCount)
      : TKelStartInspectorLink(AOwner), fDropDownCount(DropDownCount) {}

  int DropDownCount() const { return fDropDownCount; }
  void SetDropDownCount(int Value) { fDropDownCount = Value; }
  List *Edit() const { return fEdit.As<List>(); }

  void CreateEditor(QWidget *AParent) override {
    TKelStartInspectorLink::CreateEditor(AParent);
    fEdit.Prepare(*this, AParent, QSize(0, 0), [this](QWidget *P) { return CreateEditControl(P); });
    AfterCreateEditor();
  }
  void SetProperties(const QRect &R, TInspectorItem *Item) override {
    TKelStartInspectorLink::SetProperties(R, Item);
    if (!fEdit) return;
    fEdit.SetPanelFont(Item);
    CopySettings();
    Edit()->SetDropDownCount(fDropDownCount);
    fEdit.Fit(R, Item, eipCell);
    ApplyUISettings(Edit());
  }
  void StartEdit(TInspectorItem *Item) override {
    TKelStartInspectorLink::StartEdit(Item);
    if (!fEdit) return;
    fEdit.Load(Item->TextValue(), [&](const QString &Text) {
      LoadRow(Item, Text);
      fOrigIndex = Edit()->ItemIndex();
    });
    Edit()->DropDown();
  }
  void StopEdit(TInspectorItem *Item) override {
    TKelStartInspectorLink::StopEdit(Item);
    if (!fEdit) return;
    Edit()->hidePopup();
    const int index = Edit()->ItemIndex();
    const QString text = RowText();
    fEdit.Store(*this, [&] {
      if (index >= 0 || (FreeTextIsValue() && !text.isEmpty())) Item->SetValues(index, text);
    });
  }
  void SetOriginalValue() override {
    TKelStartInspectorLink::SetOriginalValue();
    if (fEdit) RestoreRow();
  }

protected:
  /// The factory: one new list of the link's class, owned by AOwner.
  virtual List *CreateEditControl(QWidget *AOwner) { return new List(AOwner); }
  /// Runs at every CreateEditor, once the list has its parent.
  virtual void AfterCreateEditor() {}
  /// The link's own settings into the list, before the list is placed.
  virtual void CopySettings() {}
  /// The row's value (its Text) into the list; the list's current choice stays here.
  virtual void LoadRow(TInspectorItem * /*Item*/, const QString & /*Text*/) {}
  /// The text the row gets: the list's text.
  virtual QString RowText() const { return Edit()->Text(); }
  /// Escape: back to the choice the edit started with.
  virtual void RestoreRow() { Edit()->SetItemIndex(fOrigIndex); }
  /// Whether a text that names no item goes into the row.
  virtual bool FreeTextIsValue() const { return false; }
  /// The row's text shown in the place of the entry chosen when the edit starts (the
  /// entry keeps that text while the list lives); a text that is already one of the
  /// entries chooses that entry instead, so that no entry stands twice, and an empty
  /// row chooses nothing.
  void LoadRowIntoChosenEntry(const QString &Text) {
    Edit()->EnsureItemsLoaded();
    const int entry =
        Text.isEmpty() ? -1 : Edit()->findText(Text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0 || Text.isEmpty()) {
      Edit()->SetItemIndex(entry);
      return;
    }
    const int chosen = Edit()->ItemIndex();
    if (chosen >= 0) Edit()->setItemText(chosen, Text);
    Edit()->SetText(Text);
  }
  /// The text of the item chosen; empty with none.
  QString ChosenEntry() const {
    const int index = Edit()->ItemIndex();
    return index >= 0 ? Edit()->itemText(index) : QString();
  }

  /// The list's choice when the edit started.
  int fOrigIndex = -1;
  int fDropDownCount;
  /// The drop-down height a list link keeps; no list takes it.
  int fDropHeight = 100;
};

} // namespace kel
