#pragma once
// The list-link pattern: one drop-down list of the suite over an inspector row.
//
//   CreateEditor    the list is made once (CreateEditControl; the new list gets the
//                   controller and usage), 0 x 0, hidden, its key-down hooked to the
//                   inspector; then AfterCreateEditor (a list link's own start-up,
//                   each time)
//   SetProperties   the panel's font, CopySettings (the link's own), DropDownCount,
//                   the whole value cell, then controller and usage, once
//   StartEdit       LoadRow (the row into the list), the choice recorded for
//                   Escape, the list shown, focused and dropped down
//   StopEdit        IntValue := ItemIndex, TextValue := RowText(), then hidden. A list
//                   on which nothing is chosen leaves the row as it was: opening and
//                   closing the list is no edit, and a row whose text names nothing
//                   the list holds keeps it (a list whose typed text is its value, the
//                   lookup list, writes that text back, with no item index)
//   Escape          RestoreRow: the choice the edit started with
//
// A list link names its list class, its drop-down count and its height setting
// (DropHeigth or DropDownHeigth, kept but never passed on), and overrides what it
// does differently of LoadRow, RowText, RestoreRow, CopySettings and
// AfterCreateEditor.

#include "editors/KelQalComboBox.h"
#include "inspectorlinks/KelInspLinks.h"

#include <QPointer>

namespace kel {

template <typename List> class TKelInspListLink : public TKelStartInspectorLink {
public:
  TKelInspListLink(QObject *AOwner, int DropDownCount)
      : TKelStartInspectorLink(AOwner), fDropDownCount(DropDownCount) {}
  ~TKelInspListLink() override { delete fEdit.data(); }

  int DropDownCount() const { return fDropDownCount; }
  void SetDropDownCount(int Value) { fDropDownCount = Value; }
  List *Edit() const { return fEdit; }

  QWidget *GetEditor() override { return fEdit; }
  void CreateEditor(QWidget *AParent) override {
    TKelStartInspectorLink::CreateEditor(AParent);
    const bool made = !fEdit;
    if (made) fEdit = CreateEditControl(AParent);
    PrepareEditor(fEdit.data(), AParent, QSize(0, 0), made);
    AfterCreateEditor();
  }
  void DestroyEditor() override {
    TKelStartInspectorLink::DestroyEditor();
    FreeEditor(fEdit);
    fEdit = nullptr;
  }
  void SetProperties(const QRect &R, TInspectorItem *Item) override {
    TKelStartInspectorLink::SetProperties(R, Item);
    if (!fEdit) return;
    if (const TInspectorPanel *panel = Item->InspectorPanel())
      fEdit->setFont(panel->Font().ToQFont());
    CopySettings();
    fEdit->SetDropDownCount(fDropDownCount);
    fEdit->setGeometry(PlaceEditor(R, eipCell));
    ApplyUISettings(fEdit.data());
  }
  void StartEdit(TInspectorItem *Item) override {
    TKelStartInspectorLink::StartEdit(Item);
    if (!fEdit) return;
    LoadRow(Item);
    fOrigIndex = fEdit->ItemIndex();
    fEdit->show();
    fEdit->setFocus(Qt::OtherFocusReason);
    fEdit->DropDown();
  }
  void StopEdit(TInspectorItem *Item) override {
    TKelStartInspectorLink::StopEdit(Item);
    if (!fEdit) return;
    fEdit->hidePopup();
    const int index = fEdit->ItemIndex();
    const QString text = RowText();
    if (index >= 0 || (FreeTextIsValue() && !text.isEmpty())) {
      Item->SetIntValue(index); // also writes the index as text, which the item's text replaces
      Item->SetTextValue(text);
    }
    LeaveEditor(fEdit);
    fEdit->hide();
  }
  void SetOriginalValue() override {
    TKelStartInspectorLink::SetOriginalValue();
    if (fEdit) RestoreRow();
  }

protected:
  // The factory: one new list of the link's class, owned by AOwner.
  virtual List *CreateEditControl(QWidget *AOwner) { return new List(AOwner); }
  // Runs at every CreateEditor, once the list has its parent.
  virtual void AfterCreateEditor() {}
  // The link's own settings into the list, before the list is placed.
  virtual void CopySettings() {}
  // The row's value into the list; the list's current choice stays here.
  virtual void LoadRow(TInspectorItem *Item) {}
  // The text the row gets: the list's text.
  virtual QString RowText() const { return fEdit->Text(); }
  // Escape: back to the choice the edit started with.
  virtual void RestoreRow() { fEdit->SetItemIndex(fOrigIndex); }
  // Whether a text that names no item goes into the row.
  virtual bool FreeTextIsValue() const { return false; }
  // The row's text shown in the place of the entry chosen when the edit starts (the
  // entry keeps that text while the list lives); a text that is already one of the
  // entries chooses that entry instead, so that no entry stands twice, and an empty
  // row chooses nothing.
  void LoadRowIntoChosenEntry(TInspectorItem *Item) {
    const QString text = Item->TextValue();
    fEdit->EnsureItemsLoaded();
    const int entry =
        text.isEmpty() ? -1 : fEdit->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0 || text.isEmpty()) {
      fEdit->SetItemIndex(entry);
      return;
    }
    const int chosen = fEdit->ItemIndex();
    if (chosen >= 0) fEdit->setItemText(chosen, text);
    fEdit->SetText(text);
  }
  // The text of the item chosen; empty with none.
  QString ChosenEntry() const {
    const int index = fEdit->ItemIndex();
    return index >= 0 ? fEdit->itemText(index) : QString();
  }

  QPointer<List> fEdit;
  // The list's choice when the edit started.
  int fOrigIndex = -1;
  int fDropDownCount;
  // The drop-down height a list link keeps; no list takes it.
  int fDropHeight = 100;
};

} // namespace kel
