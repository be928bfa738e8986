#pragma once
// The base of every edit link: a non-visual component that the inspector calls to
// edit a row with an editor control of the link's. The editor is a child of the
// parent passed to CreateEditor, which owns it as any Qt parent owns its children.
// The inspector keeps one order of calls, which every link relies on:
//   start:  CreateEditor(parent), SetProperties(R, Item), StartEdit(Item)
//   stop:   EndEntry() when the user ends the edit (a key, a click, the focus
//           leaving); false keeps the edit open. Then StopEdit(Item).
//   Escape: SetOriginalValue()
//   a row of the link is destroyed, or a popup edit ends: DestroyEditor()

#include "inspector/KelInspectorExport.h"
#include "platform/KelComponents.h"
#include "platform/ui/KelKeys.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>

class QWidget;

namespace kel {

class TInspectorBar;
class TInspectorItem;

/// Where a link's editor is shown: over the value cell, or in a popup.
enum TEditStyle { esInplace, esPopup };

/// Receives a copy of the value cell's rectangle, so it cannot move the editor.
using TEditLinkPropertiesEvent =
    std::function<void(QObject *Sender, QRect R, TInspectorItem *Item)>;

/// The base of the edit links: what the inspector calls to place an editor over a row, load it, and
/// write its value back (CreateEditor, SetProperties, StartEdit, StopEdit).
class KEL_INSPECTOR_EXPORT TInspectorEditLink : public QObject, public TComponentState {
  Q_OBJECT
public:
  explicit TInspectorEditLink(QObject *AOwner = nullptr);
  ~TInspectorEditLink() override;

  /// The calls the inspector makes. The base does nothing but fire OnSetProperties.
  virtual QWidget *GetEditor() { return nullptr; }
  virtual void CreateEditor(QWidget * /*AParent*/) {}
  virtual void DestroyEditor() {}
  virtual void SetProperties(const QRect &R, TInspectorItem *Item);
  virtual void StartEdit(TInspectorItem * /*Item*/) {}
  /// The editor ends its entry now (convert, check, report); false when it failed,
  /// and the edit then goes on with the text as typed. The base has no editor.
  virtual bool EndEntry() { return true; }
  /// Writes the editor's value into the row (only an entry that passed) and hides
  /// the editor. Also reached without EndEntry, when the edit must end whatever the
  /// entry holds (the row's cell moved or went).
  virtual void StopEdit(TInspectorItem * /*Item*/) {}
  virtual void SetOriginalValue() {}
  /// Whether the editor puts the key to a use of its own: a spin edit steps on Up and
  /// Down and goes to its bounds on Ctrl+Page Up/Down. The inspector's panel keys
  /// give way to such a key, and Up and Down of such an editor follow WantKeyUpDown
  /// alone. None in the base.
  virtual bool EditorUsesKey(uint16_t /*Key*/, TShiftState /*Shift*/) const { return false; }

  /// What the editor's key-down event is hooked to. Navigation keys that the link
  /// does not want go to the inspector, which may stop this edit and start another
  /// one before returning; Key becomes 0 when the inspector consumed it.
  void EditKeyDown(QObject *Sender, uint16_t &Key, TShiftState Shift);
  /// What a popup edit's form calls when it is deactivated.
  void FormExit();

  /// Set by the inspector before each edit.
  TInspectorBar *Inspector() const;
  void SetInspector(TInspectorBar *AInspector);

  bool WantKeyLeftRight() const { return fWantKeyLeftRight; }
  void SetWantKeyLeftRight(bool Value) { fWantKeyLeftRight = Value; }
  bool WantKeyUpDown() const { return fWantKeyUpDown; }
  void SetWantKeyUpDown(bool Value) { fWantKeyUpDown = Value; }
  bool WantKeyHomeEnd() const { return fWantKeyHomeEnd; }
  void SetWantKeyHomeEnd(bool Value) { fWantKeyHomeEnd = Value; }
  bool WantKeyPriorNext() const { return fWantKeyPriorNext; }
  void SetWantKeyPriorNext(bool Value) { fWantKeyPriorNext = Value; }
  bool WantKeyReturn() const { return fWantKeyReturn; }
  void SetWantKeyReturn(bool Value) { fWantKeyReturn = Value; }
  bool WantKeyEscape() const { return fWantKeyEscape; }
  void SetWantKeyEscape(bool Value) { fWantKeyEscape = Value; }

  TEditStyle EditStyle() const { return fEditStyle; }
  void SetEditStyle(TEditStyle Value) { fEditStyle = Value; }
  int PopupWidth() const { return fPopupWidth; }
  void SetPopupWidth(int Value) { fPopupWidth = Value; }
  int PopupHeight() const { return fPopupHeight; }
  void SetPopupHeight(int Value) { fPopupHeight = Value; }
  int Tag() const { return fTag; }
  void SetTag(int Value) { fTag = Value; }

  const TEditLinkPropertiesEvent &OnSetProperties() const { return fOnSetProperties; }
  void SetOnSetProperties(TEditLinkPropertiesEvent Value) { fOnSetProperties = std::move(Value); }

private:
  QPointer<TInspectorBar> fInspector;
  bool fWantKeyLeftRight = false;
  bool fWantKeyUpDown = false;
  bool fWantKeyHomeEnd = false;
  bool fWantKeyPriorNext = false;
  bool fWantKeyReturn = false;
  bool fWantKeyEscape = false;
  TEditStyle fEditStyle = esInplace;
  int fPopupWidth = 0;
  int fPopupHeight = 0;
  int fTag = 0;
  TEditLinkPropertiesEvent fOnSetProperties;
};

} // namespace kel
