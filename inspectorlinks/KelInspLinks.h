#pragma once
// The edit links of the suite: the bridge between inspector rows and the suite's
// editors. Each link has one editor, made on first use and hidden between edits;
// rows that share a link share its editor.
//
//   TKelStartInspectorLink   UI controller and usage handed to the editor
//   TKelStartNInspectorLink  adds Null
//   TKelInspBaseEditLink     the text-box pattern: a line editor made by the
//                            link's factory (CreateEditControl), given the link's
//                            settings (CopySettings) at every SetProperties
//   a concrete link          its editor class and its settings
//
// The other patterns stand at the same depth: TKelInspCompositeLink (editors made
// of parts), TKelInspBaseSpinEditLink (spin edits, KelInspSpinLink.h) and
// TKelInspListLink (drop-down lists, KelInspListLink.h). Every link keeps its one
// editor in the slot TKelStartInspectorLink gives it (fEdit, a TKelInspEditorSlot),
// which makes, prepares, places, loads, stores and frees it the same way for all.

#include "common/KelQalGlobals.h"
#include "editors/KelQalEdit.h"
#include "inspector/InspectorEditLink.h"
#include "inspector/InspectorPanel.h"
#include "inspectorlinks/KelInspectorLinksExport.h"
#include "uisettings/KelQalUICtrl.h"

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <type_traits>

namespace kel {

/// Where a link puts its editor in the value cell R.
enum TKelInspPlacement {
  eipInset,           ///< R shrunk by 2 at the sides and 1 above and below
  eipSpinInset,       ///< for spin editors: 1 at the left, 1 off the right, 2 off the height
  eipInsetButtonRoom, ///< inset, leaving 20 more pixels at the right for a button
  eipCell,            ///< R itself
  eipSpinOutset,      ///< 1 beyond R at the left and top, 2 beyond at the right
};
KEL_INSPECTORLINKS_EXPORT QRect PlaceEditor(const QRect &R, TKelInspPlacement Placement);

/// A link's decimal places as the editors keep them: 0 to 255.
KEL_INSPECTORLINKS_EXPORT uint8_t EditorDecimals(int Value);

class TKelStartInspectorLink;

/// A link's one editor.
///
/// Its owner is the widget it is shown in, the parent the inspector passes to
/// CreateEditor (the inspector, or a popup edit's form), as for any Qt child. The
/// slot only refers to it: when the link is done with it (DestroyEditor, the link's
/// own end) the slot leaves it to that owner's deferred deletion, and a slot whose
/// editor went with its owner finds it gone. So the editor is deleted once, by Qt,
/// whichever of link and inspector goes first, and a window may destroy its
/// components in any order.
class KEL_INSPECTORLINKS_EXPORT TKelInspEditorSlot {
public:
  TKelInspEditorSlot() = default;
  TKelInspEditorSlot(const TKelInspEditorSlot &) = delete;
  TKelInspEditorSlot &operator=(const TKelInspEditorSlot &) = delete;
  /// Touches nothing but the editor's deletion: a link being destroyed is no longer
  /// a link that an editor losing the focus could call back.
  ~TKelInspEditorSlot();

  QWidget *get() const { return fEditor; }
  explicit operator bool() const { return fEditor; }
  /// The editor as the class the link made.
  template <typename E> E *As() const { return static_cast<E *>(fEditor.data()); }

  /// CreateEditor: Make(AParent) gives the editor when there is none, and a new one
  /// starts with the link's controller and usage (later changes reach it at
  /// SetProperties). Then, each time: the initial size, the parent, hidden, its
  /// key-down going to the link's inspector. True when the editor was made now.
  template <typename Make>
  bool Prepare(TKelStartInspectorLink &Link, QWidget *AParent, QSize InitialSize, Make &&make);
  /// The editor in the value cell R by the rule, then the row panel's font, so that
  /// an editor that sizes itself to its font keeps that height.
  void Place(const QRect &R, TInspectorItem *Item, TKelInspPlacement Placement) const;
  /// The font first, then the cell: the rule's height wins over the font's.
  void Fit(const QRect &R, TInspectorItem *Item, TKelInspPlacement Placement) const;
  void SetPanelFont(TInspectorItem *Item) const;
  /// StartEdit: Read puts the row's text into the editor, which then shows with the
  /// focus, also when Read raised: the error is reported and the edit goes on with
  /// the editor's value as it was.
  template <typename Read> void Load(const QString &Text, Read &&read);
  /// The same, the row's text first recorded in OrigValue for Escape.
  template <typename Read> void Load(TInspectorItem *Item, QString &OrigValue, Read &&read) {
    OrigValue = Item->TextValue();
    Load(OrigValue, read);
  }
  /// StopEdit: the editor ends its entry (asked again after the inspector's
  /// EndEntry, it answers without a second run), the keyboard goes back to the
  /// inspector, Write gives the row its value when the entry passed, and the editor
  /// hides.
  template <typename Write> void Store(TKelStartInspectorLink &Link, Write &&write);
  /// DestroyEditor.
  void Free();

private:
  void Show() const;

  QPointer<QWidget> fEditor;
};

/// The base of the suite's edit links. The link's one editor is made on first use and hidden
/// between edits (rows that share the link share it); the link hands it its UI controller and usage
/// and passes its navigation keys to the inspector. At the stop the editor's entry ends, and the
/// row gets the value only when it passed.
class KEL_INSPECTORLINKS_EXPORT TKelStartInspectorLink : public TInspectorEditLink {
  Q_OBJECT
public:
  /// Leaves Up/Down, Page Up/Down and Home/End to the editor until told otherwise.
  explicit TKelStartInspectorLink(QObject *AOwner = nullptr);

  /// Not owned. Held through a QPointer: a destroyed controller leaves the link
  /// without one instead of with a dangling reference.
  TKelUICtrl *UICtrl() const { return fUICtrl; }
  void SetUICtrl(TKelUICtrl *Value) { fUICtrl = Value; }
  TKelUIUsageTypes UIUsage() const { return fUIUsage; }
  void SetUIUsage(TKelUIUsageTypes Value) { fUIUsage = Value; }
  QString Version() const { return QStringLiteral("v4.2.1"); }
  void SetVersion(const QString &) {}

  /// The link's one editor, made by its pattern's CreateEditor.
  QWidget *GetEditor() override { return fEdit.get(); }
  void DestroyEditor() override;
  /// The link's editor ends its entry (TKelEntry); an editor that has nothing to
  /// end passes.
  bool EndEntry() override;

protected:
  friend class TKelInspEditorSlot;

  /// Hands the link's controller and usage to an editor, list or composite.
  template <typename Control> void ApplyUISettings(Control *Editor) const {
    Editor->SetUICtrl(fUICtrl);
    Editor->SetUIUsage(fUIUsage);
  }
  /// The editor's key-down handler: EditKeyDown of this link while it lives.
  TKeyEvent KeyDownToInspector();
  /// Gives the keyboard back to the inspector before an editor that still has it
  /// hides (hiding it would send the focus out of the inspector); the editor is
  /// left as any field is: colours, OnExit.
  void LeaveEditor(QWidget *Editor) const;

  QPointer<TKelUICtrl> fUICtrl;
  TKelUIUsageTypes fUIUsage{eutColorSet, eutBlank_Null, eutNavigation, eutFormat};
  TKelInspEditorSlot fEdit;
};

/// TKelStartInspectorLink with the Null setting, which the link keeps for itself.
class KEL_INSPECTORLINKS_EXPORT TKelStartNInspectorLink : public TKelStartInspectorLink {
  Q_OBJECT
public:
  using TKelStartInspectorLink::TKelStartInspectorLink;
  /// Kept with the link; not passed to the editor.
  bool Null() const { return fNull; }
  void SetNull(bool Value) { fNull = Value; }

protected:
  bool fNull = false;
};

template <typename Make>
bool TKelInspEditorSlot::Prepare(TKelStartInspectorLink &Link, QWidget *AParent, QSize InitialSize,
                                 Make &&make) {
  using Editor = std::remove_pointer_t<std::invoke_result_t<Make, QWidget *>>;
  const bool made = !fEditor;
  if (made) fEditor = make(AParent);
  Editor *edit = As<Editor>();
  edit->resize(InitialSize);
  edit->setParent(AParent);
  edit->hide();
  edit->SetOnKeyDown(Link.KeyDownToInspector());
  if (made) Link.ApplyUISettings(edit);
  return made;
}

template <typename Read> void TKelInspEditorSlot::Load(const QString &Text, Read &&read) {
  struct ShowEditor {
    const TKelInspEditorSlot &Slot;
    ~ShowEditor() { Slot.Show(); }
  } show{*this};
  read(Text);
}

template <typename Write>
void TKelInspEditorSlot::Store(TKelStartInspectorLink &Link, Write &&write) {
  const bool passed = Link.EndEntry();
  Link.LeaveEditor(fEditor);
  if (passed) write();
  fEditor->hide();
}

/// The text-box pattern: one line editor of the suite, placed inset in the value
/// cell with the panel's font, given the link's settings and then its controller and
/// usage, loaded with the row's text and focused; at the stop the row gets the
/// editor's text once its entry has passed.
class KEL_INSPECTORLINKS_EXPORT TKelInspBaseEditLink : public TKelStartNInspectorLink {
  Q_OBJECT
public:
  using TKelStartNInspectorLink::TKelStartNInspectorLink;

  void CreateEditor(QWidget *AParent) override;
  /// The same for every text-box link; a link adds its settings in CopySettings.
  /// The controller and usage come last and once, so that the controller's rules
  /// have the last word over whatever the link's settings did.
  void SetProperties(const QRect &R, TInspectorItem *Item) final;
  void StartEdit(TInspectorItem *Item) override;
  void StopEdit(TInspectorItem *Item) override;
  void SetOriginalValue() override;

  TKelCustomEdit *Edit() const { return fEdit.As<TKelCustomEdit>(); }

protected:
  /// The factory: one new editor of the link's class, owned by AOwner.
  virtual TKelBaseEdit *CreateEditControl(QWidget *AOwner) { return new TKelBaseEdit(AOwner); }
  /// What the first CreateEditor makes: the factory's editor, or, for a link whose
  /// editor is a line editor of another kind (the plain-text and super links), that.
  virtual TKelCustomEdit *NewEditor(QWidget *AOwner) { return CreateEditControl(AOwner); }
  virtual QSize InitialSize() const { return QSize(0, 0); }
  /// Where the editor goes in the value cell.
  virtual TKelInspPlacement Placement() const { return eipInset; }
  /// The link's own settings into its editor (there is one when this runs), in the
  /// order its settings list them, each through the editor's setter so that its side
  /// effects apply.
  virtual void CopySettings() {}
  /// Whether an empty row text is loaded into the editor at the start, and put back
  /// by Escape; links that keep the editor's own value for an empty text say no.
  virtual bool LoadsEmptyText() const { return true; }
  virtual bool RestoresEmptyText() const { return true; }
  /// The editor as the link's own class.
  template <typename Editor> Editor *EditAs() const { return static_cast<Editor *>(Edit()); }

  QString fOrigValue;
};

/// The edit link of the plain-text editor (TKelQalEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspQalEditLink : public TKelInspBaseEditLink {
  Q_OBJECT
public:
  using TKelInspBaseEditLink::TKelInspBaseEditLink;
  TKelQalEdit *Edit() const { return EditAs<TKelQalEdit>(); }

protected:
  TKelCustomEdit *NewEditor(QWidget *AOwner) override { return new TKelQalEdit(AOwner); }
  QSize InitialSize() const override { return QSize(10, 20); }
  /// Only a non-empty start text is put back.
  bool RestoresEmptyText() const override { return false; }
};

/// The pattern of the composite links: one composite editor, made on first use and
/// hidden between edits, whose value is read from and written to the row's text.
template <typename E> class TKelInspCompositeLink : public TKelStartNInspectorLink {
public:
  using TKelStartNInspectorLink::TKelStartNInspectorLink;

  void CreateEditor(QWidget *AParent) override {
    TKelStartNInspectorLink::CreateEditor(AParent);
    if (fEdit.Prepare(*this, AParent, InitialSize(), [](QWidget *P) { return new E(P); }))
      EditorCreated(Edit());
  }
  /// A row text that does not read is reported, and the edit goes on with the
  /// editor's value as it was.
  void StartEdit(TInspectorItem *Item) override {
    TKelStartNInspectorLink::StartEdit(Item);
    if (fEdit) fEdit.Load(Item, fOrigValue, [this](const QString &Text) { ReadRowText(Text); });
  }
  /// The part editor that has the focus ends its entry first (the composite's
  /// EndEntry), so the value takes what was typed into it; a failed entry leaves
  /// the row as it was.
  void StopEdit(TInspectorItem *Item) override {
    TKelStartNInspectorLink::StopEdit(Item);
    if (fEdit) fEdit.Store(*this, [&] { Item->SetTextValue(RowText()); });
  }

  E *Edit() const { return fEdit.As<E>(); }

protected:
  virtual QSize InitialSize() const = 0;
  virtual void EditorCreated(E *Edit) {}
  /// The row's text into the editor's value (Escape too), and back.
  virtual void ReadRowText(const QString &Text) = 0;
  virtual QString RowText() const = 0;
  /// Places the editor in the value cell with the panel's font, then hands it the
  /// link's settings, which the link gives in Settings, and its controller and usage.
  template <typename Settings>
  void PlaceEditor(const QRect &R, TInspectorItem *Item, TKelInspPlacement Placement,
                   Settings &&settings) {
    if (!fEdit) return;
    fEdit.Place(R, Item, Placement);
    settings();
    ApplyUISettings(Edit());
  }

  QString fOrigValue;
};

} // namespace kel
