#pragma once
// The spin-link pattern: one spin edit, made on first use and hidden between
// edits, placed in the value cell with the panel's font; the row's text goes into
// the editor as its text and comes back the same way, after the editor's end of
// entry (which pulls a typed value within the bounds). Escape puts the text the row
// had at the start back as text, so a start text that no number reads (grouped,
// empty) is restored as it was rather than failing to convert.
//
// Every spin link derives from TKelInspBaseSpinEditLink and names its spin edit,
// its initial size, its placement and whether it draws the editor flat; it
// overrides only what it reads or restores differently.

#include "editors/KelQalSpinEdit.h"
#include "inspectorlinks/KelInspLinks.h"
#include "inspectorlinks/KelInspectorLinksExport.h"

#include <QSize>

namespace kel {

/// What every spin link does: the row's text is the spin editor's text, and Escape puts the text
/// the edit started with back.
class KEL_INSPECTORLINKS_EXPORT TKelInspBaseSpinEditLink : public TKelStartNInspectorLink {
  Q_OBJECT
public:
  /// A 0 x 0 flat spin edit made by the factory, placed by the spin inset.
  explicit TKelInspBaseSpinEditLink(QObject *AOwner = nullptr)
      : TKelInspBaseSpinEditLink(AOwner, QSize(0, 0), eipSpinInset, true) {}

  /// Kept with the link: the editor's height comes from the row.
  int Height() const { return fHeight; }
  void SetHeight(int Value) { fHeight = Value; }

  void CreateEditor(QWidget *AParent) override;
  void SetProperties(const QRect &R, TInspectorItem *Item) override;
  void StartEdit(TInspectorItem *Item) override;
  void StopEdit(TInspectorItem *Item) override;
  void SetOriginalValue() override;
  /// Up and Down step the value, Ctrl+Page Up/Down go to Max and Min; a read-only
  /// spin edit does neither. With Shift as well the page keys are left to the
  /// inspector, so that the keyboard can still change panels from a spin row.
  bool EditorUsesKey(uint16_t Key, TShiftState Shift) const override;

  TKelCustomSpinEdit *Edit() const { return fEdit.As<TKelCustomSpinEdit>(); }

protected:
  TKelInspBaseSpinEditLink(QObject *AOwner, QSize InitialSize, TKelInspPlacement Placement,
                           bool Flat)
      : TKelStartNInspectorLink(AOwner), fInitialSize(InitialSize), fPlacement(Placement),
        fFlat(Flat) {}

  /// The factory: one new spin edit of the link's class, owned by AOwner.
  virtual TKelBaseSpinEdit *CreateEditControl(QWidget *AOwner) {
    return new TKelBaseSpinEdit(AOwner);
  }
  /// What the first CreateEditor makes: the factory's editor, or the spin edit of a
  /// link whose editor is of another branch (float, unsigned, month, weekday).
  virtual TKelCustomSpinEdit *NewEditor(QWidget *AOwner) { return CreateEditControl(AOwner); }
  /// The link's settings into the editor, at every SetProperties.
  virtual void CopySettings() {}
  /// The row's text into the editor's value, and back.
  virtual void ReadRowText(const QString &Text) { Edit()->SetText(Text); }
  virtual QString RowText() const { return Edit()->Text(); }
  /// The editor as the link's own class.
  template <typename Editor> Editor *EditAs() const { return static_cast<Editor *>(Edit()); }

  int fHeight = 0;
  QString fOrigValue;

private:
  const QSize fInitialSize;
  const TKelInspPlacement fPlacement;
  const bool fFlat;
};

} // namespace kel
