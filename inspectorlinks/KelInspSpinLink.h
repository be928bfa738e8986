#pragma once
// The pattern of the spin edit links: one spin edit, made on first use and hidden
// between edits, placed in the value cell with the panel's font; the row's text
// goes into the editor as its text and comes back the same way, after the editor's
// end of entry (which pulls a typed value within the bounds). Escape puts the text
// the row had at the start back as text, so a start text that no number reads
// (grouped, empty) is restored as it was rather than failing to convert.
//
// A link names its spin edit, its initial size, its placement and whether it
// draws the editor flat, and overrides only what it reads or restores differently.

#include "inspectorlinks/KelInspLinks.h"

#include <QSize>

namespace kel {

template <typename E> class TKelInspSpinLink : public TKelInspCompositeLink<E> {
public:
  // Kept with the link: the editor's height comes from the row.
  int Height() const { return fHeight; }
  void SetHeight(int Value) { fHeight = Value; }

  void SetProperties(const QRect &R, TInspectorItem *Item) override {
    TKelInspCompositeLink<E>::SetProperties(R, Item);
    E *edit = this->fEdit;
    if (!edit) return;
    // The font first: with AutoSize a new font sets the height, and the row's
    // height is the one to keep.
    if (const TInspectorPanel *panel = Item->InspectorPanel())
      edit->setFont(panel->Font().ToQFont());
    edit->setGeometry(kel::PlaceEditor(R, fPlacement));
    CopySettings(edit);
    this->ApplyUISettings();
  }
  void SetOriginalValue() override {
    TKelInspCompositeLink<E>::SetOriginalValue();
    if (this->fEdit) this->fEdit->SetText(this->fOrigValue);
  }
  // Up and Down step the value, Ctrl+Page Up/Down go to Max and Min; a read-only
  // spin edit does neither. With Shift as well the page keys are left to the
  // inspector, so that the keyboard can still change panels from a spin row.
  bool EditorUsesKey(uint16_t Key, TShiftState Shift) const override {
    if (!this->fEdit || this->fEdit->ReadOnly()) return false;
    if (Shift & ssCtrl) return !(Shift & ssShift) && (Key == VK_PRIOR || Key == VK_NEXT);
    return Key == VK_UP || Key == VK_DOWN;
  }

protected:
  TKelInspSpinLink(QObject *AOwner, QSize InitialSize, TKelInspPlacement Placement, bool Flat)
      : TKelInspCompositeLink<E>(AOwner), fInitialSize(InitialSize), fPlacement(Placement),
        fFlat(Flat) {}

  // The link's settings into the editor, at every SetProperties.
  virtual void CopySettings(E *Edit) {}
  void ReadRowText(const QString &Text) override { this->fEdit->SetText(Text); }
  QString RowText() const override { return this->fEdit->Text(); }
  QSize InitialSize() const override { return fInitialSize; }
  void EditorCreated(E *Edit) override {
    if (fFlat) Edit->ColorSet()->SetFlat(true);
  }

  int fHeight = 0;

private:
  const QSize fInitialSize;
  const TKelInspPlacement fPlacement;
  const bool fFlat;
};

} // namespace kel
