#pragma once
// The edit links of the suite: the bridge between inspector rows and the suite's
// editors. Each link owns one editor, created on first use and hidden between
// edits; rows that share a link share its editor.
//
//   TKelStartInspectorLink   UI controller and usage handed to the editor
//   TKelStartNInspectorLink  adds Null
//   TKelInspBaseEditLink     the text-box pattern for a typed editor; a link names
//                            its editor class and the struct of its settings
//                            (TKelInspEditLinkOf<Editor, Settings>)
//   TKelInspQalEditLink      plain text, with a TKelQalEdit
// (the last two share the text-box pattern, TKelInspTextBoxLink: SetProperties
// places the editor, copies the link's settings (CopySettings, the one virtual a
// link overrides) and hands over the controller and usage once, at the end)
//   TKelInspCompositeLink    the pattern of the links whose editor is made of parts
//
// The editor is a child of the parent the inspector passes to CreateEditor, and the
// link frees it too, so it dies with whichever goes first. Both hold it through a
// QPointer, so neither frees it a second time.

#include "common/KelQalGlobals.h"
#include "editors/KelQalEdit.h"
#include "inspector/InspectorEditLink.h"
#include "inspector/InspectorPanel.h"
#include "uisettings/KelQalUICtrl.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <cstdint>

namespace kel {

// Where a link puts its editor in the value cell R.
enum TKelInspPlacement {
  eipInset,           // R shrunk by 2 at the sides and 1 above and below
  eipSpinInset,       // for spin editors: 1 at the left, 1 off the right, 2 off the height
  eipInsetButtonRoom, // inset, leaving 20 more pixels at the right for a button
  eipCell,            // R itself
  eipSpinOutset,      // 1 beyond R at the left and top, 2 beyond at the right
};
QRect PlaceEditor(const QRect &R, TKelInspPlacement Placement);

// A link's decimal places as the editors keep them: 0 to 255.
uint8_t EditorDecimals(int Value);

class TKelStartInspectorLink : public TInspectorEditLink {
  Q_OBJECT
public:
  // Leaves Up/Down, Page Up/Down and Home/End to the editor until told otherwise.
  explicit TKelStartInspectorLink(QObject *AOwner = nullptr);

  // Not owned. Held through a QPointer: a destroyed controller leaves the link
  // without one instead of with a dangling reference.
  TKelUICtrl *UICtrl() const { return fUICtrl; }
  void SetUICtrl(TKelUICtrl *Value) { fUICtrl = Value; }
  TKelUIUsageTypes UIUsage() const { return fUIUsage; }
  void SetUIUsage(TKelUIUsageTypes Value) { fUIUsage = Value; }
  QString Version() const { return QStringLiteral("v4.2.1"); }
  void SetVersion(const QString &) {}

  // The link's editor ends its entry (TKelEntry); an editor that has nothing to
  // end passes.
  bool EndEntry() override;

protected:
  // Hands the link's controller and usage to an editor, list or composite.
  template <typename Control> void ApplyUISettings(Control *Editor) const {
    Editor->SetUICtrl(fUICtrl);
    Editor->SetUIUsage(fUIUsage);
  }
  // What every link does at CreateEditor: size, parent, hidden, key-down hooked to
  // EditKeyDown. An editor just Made starts with the link's controller and usage;
  // later changes reach it once, at the end of SetProperties.
  template <typename Control>
  void PrepareEditor(Control *Editor, QWidget *AParent, QSize InitialSize, bool Made) {
    Editor->resize(InitialSize);
    Editor->setParent(AParent);
    Editor->hide();
    Editor->SetOnKeyDown(KeyDownToInspector());
    if (Made) ApplyUISettings(Editor);
  }
  // The editor's key-down handler: EditKeyDown of this link while it lives.
  TKeyEvent KeyDownToInspector();
  // Gives the keyboard back to the inspector before an editor that still has it
  // hides (hiding it would send the focus out of the inspector); the editor is
  // left as any field is: colours, OnExit.
  void LeaveEditor(QWidget *Editor) const;
  // Frees an editor once control is back in the event loop: DestroyEditor may be
  // reached from inside the editor's own key handling (a popup edit ended by a key).
  static void FreeEditor(QWidget *Editor);

  QPointer<TKelUICtrl> fUICtrl;
  TKelUIUsageTypes fUIUsage{eutColorSet, eutBlank_Null, eutNavigation, eutFormat};
};

class TKelStartNInspectorLink : public TKelStartInspectorLink {
  Q_OBJECT
public:
  using TKelStartInspectorLink::TKelStartInspectorLink;
  // Kept with the link; not passed to the editor.
  bool Null() const { return fNull; }
  void SetNull(bool Value) { fNull = Value; }

protected:
  // The text-box pattern on any line editor of the suite. Placing puts the editor
  // inset in the value cell R with the row panel's font.
  void PlaceTextEditor(TKelCustomEdit *Editor, const QRect &R, TInspectorItem *Item) const;
  void LoadTextEditor(TKelCustomEdit *Editor, TInspectorItem *Item, QString &OrigValue) const;
  void StoreTextEditor(TKelCustomEdit *Editor, TInspectorItem *Item) const;

  bool fNull = false;
};

// The text-box pattern on one editor class of the suite: the editor is made once,
// placed in the value cell with the panel's font, given the link's settings and
// then its controller and usage, loaded with the row's text and focused; at the
// stop the row gets the editor's text once its entry has passed.
template <typename E> class TKelInspTextBoxLink : public TKelStartNInspectorLink {
public:
  using TKelStartNInspectorLink::TKelStartNInspectorLink;
  ~TKelInspTextBoxLink() override { delete fEdit.data(); }

  QWidget *GetEditor() override { return fEdit; }
  void CreateEditor(QWidget *AParent) override {
    TKelStartNInspectorLink::CreateEditor(AParent);
    const bool made = !fEdit;
    if (made) fEdit = NewEditor(AParent);
    PrepareEditor(fEdit.data(), AParent, InitialSize(), made);
  }
  void DestroyEditor() override {
    TKelStartNInspectorLink::DestroyEditor();
    FreeEditor(fEdit);
    fEdit = nullptr;
  }
  // The same for every text-box link; a link adds its settings in CopySettings.
  // The controller and usage come last and once, so that the controller's rules
  // have the last word over whatever the link's settings did.
  void SetProperties(const QRect &R, TInspectorItem *Item) final {
    TKelStartNInspectorLink::SetProperties(R, Item);
    if (!fEdit) return;
    PlaceTextEditor(fEdit, R, Item);
    // The link's own rule over the inset: the height the font gave an auto-sized
    // editor stays only with the inset.
    if (Placement() != eipInset) fEdit->setGeometry(PlaceEditor(R, Placement()));
    CopySettings();
    ApplyUISettings(fEdit.data());
  }
  void StartEdit(TInspectorItem *Item) override {
    TKelStartNInspectorLink::StartEdit(Item);
    if (fEdit) LoadTextEditor(fEdit, Item, fOrigValue);
  }
  void StopEdit(TInspectorItem *Item) override {
    TKelStartNInspectorLink::StopEdit(Item);
    if (fEdit) StoreTextEditor(fEdit, Item);
  }
  void SetOriginalValue() override {
    TKelStartNInspectorLink::SetOriginalValue();
    if (fEdit) fEdit->SetText(fOrigValue);
  }

  E *Edit() const { return fEdit; }

protected:
  virtual E *NewEditor(QWidget *AOwner) = 0;
  virtual QSize InitialSize() const = 0;
  // Where the editor goes in the value cell, after the inset every text-box link
  // gives it first.
  virtual TKelInspPlacement Placement() const { return eipInset; }
  // The link's own settings into its editor (there is one when this runs), in the
  // order its settings list them, each through the editor's setter so that its side
  // effects apply.
  virtual void CopySettings() {}

  QString fOrigValue;
  QPointer<E> fEdit;
};

class TKelInspBaseEditLink : public TKelInspTextBoxLink<TKelBaseEdit> {
  Q_OBJECT
public:
  using TKelInspTextBoxLink::TKelInspTextBoxLink;

protected:
  // The factory: one new editor of the link's class, owned by AOwner.
  virtual TKelBaseEdit *CreateEditControl(QWidget *AOwner) { return new TKelBaseEdit(AOwner); }
  TKelBaseEdit *NewEditor(QWidget *AOwner) final { return CreateEditControl(AOwner); }
  QSize InitialSize() const override { return QSize(0, 0); }
};

// A link with no settings of its own.
struct TKelInspNoSettings {
  template <typename Editor> void CopyTo(Editor &) const {}
};

// A typed text-box link in one line: names its editor class and the plain struct
// of its published settings, whose CopyTo(Editor &) sets them in the editor in the
// order its comment lists them (links with the same settings share one):
//
//   class TKelInspHexEditLink
//       : public TKelInspEditLinkOf<TKelHexEdit, TKelInspBoundsSettings<QString>> {
//     Q_OBJECT
//   public:
//     using TKelInspEditLinkOf::TKelInspEditLinkOf;
//   };
template <typename Editor, typename Settings = TKelInspNoSettings>
class TKelInspEditLinkOf : public TKelInspBaseEditLink, public Settings {
public:
  using TKelInspBaseEditLink::TKelInspBaseEditLink;
  Editor *Edit() const { return static_cast<Editor *>(TKelInspBaseEditLink::Edit()); }

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override { return new Editor(AOwner); }
  void CopySettings() override { Settings::CopyTo(*Edit()); }
};

class TKelInspQalEditLink : public TKelInspTextBoxLink<TKelQalEdit> {
  Q_OBJECT
public:
  using TKelInspTextBoxLink::TKelInspTextBoxLink;
  // Only a non-empty start text is put back.
  void SetOriginalValue() override;

protected:
  TKelQalEdit *NewEditor(QWidget *AOwner) override { return new TKelQalEdit(AOwner); }
  QSize InitialSize() const override { return QSize(10, 20); }
};

// The pattern of the composite links: one composite editor, made on first use and
// hidden between edits, whose value is read from and written to the row's text.
template <typename E> class TKelInspCompositeLink : public TKelStartNInspectorLink {
public:
  using TKelStartNInspectorLink::TKelStartNInspectorLink;
  ~TKelInspCompositeLink() override { delete fEdit.data(); }

  QWidget *GetEditor() override { return fEdit; }
  void CreateEditor(QWidget *AParent) override {
    TKelStartNInspectorLink::CreateEditor(AParent);
    const bool made = !fEdit;
    if (made) {
      fEdit = NewEditor(AParent);
      EditorCreated(fEdit);
    }
    fEdit->resize(InitialSize());
    fEdit->setParent(AParent);
    fEdit->hide();
    fEdit->SetOnKeyDown([link = QPointer<TKelInspCompositeLink>(this)](
                            QObject *Sender, uint16_t &Key, TShiftState Shift) {
      if (link) link->EditKeyDown(Sender, Key, Shift);
    });
    // A new editor starts with the link's controller and usage; later changes
    // reach it at the end of SetProperties.
    if (made) ApplyUISettings();
  }
  void DestroyEditor() override {
    TKelStartNInspectorLink::DestroyEditor();
    FreeEditor(fEdit);
    fEdit = nullptr;
  }
  void StartEdit(TInspectorItem *Item) override {
    TKelStartNInspectorLink::StartEdit(Item);
    if (!fEdit) return;
    fOrigValue = Item->TextValue();
    // A row text that does not read is reported, and the edit goes on with the
    // editor's value as it was.
    struct ShowEditor {
      E *Edit;
      ~ShowEditor() {
        Edit->show();
        Edit->setFocus(Qt::OtherFocusReason);
      }
    } show{fEdit};
    ReadRowText(fOrigValue);
  }
  // The part editor that has the focus ends its entry first (the composite's
  // EndEntry), so the value takes what was typed into it; a failed entry leaves
  // the row as it was.
  void StopEdit(TInspectorItem *Item) override {
    TKelStartNInspectorLink::StopEdit(Item);
    if (!fEdit) return;
    const bool passed = fEdit->EndEntry();
    LeaveEditor(fEdit);
    if (passed) Item->SetTextValue(RowText());
    fEdit->hide();
  }

  E *Edit() const { return fEdit; }

protected:
  virtual QSize InitialSize() const = 0;
  // One new editor of the link's class, owned by AOwner.
  virtual E *NewEditor(QWidget *AOwner) { return new E(AOwner); }
  virtual void EditorCreated(E *Edit) {}
  // The row's text into the editor's value (Escape too), and back.
  virtual void ReadRowText(const QString &Text) = 0;
  virtual QString RowText() const = 0;
  // Places the editor in the value cell with the panel's font.
  void PlaceEditor(const QRect &R, TInspectorItem *Item, TKelInspPlacement Placement) {
    if (!fEdit) return;
    fEdit->setGeometry(kel::PlaceEditor(R, Placement));
    if (const TInspectorPanel *panel = Item->InspectorPanel())
      fEdit->setFont(panel->Font().ToQFont());
  }
  void ApplyUISettings() {
    if (!fEdit) return;
    fEdit->SetUICtrl(fUICtrl);
    fEdit->SetUIUsage(fUIUsage);
  }

  QString fOrigValue;
  QPointer<E> fEdit;
};

} // namespace kel
