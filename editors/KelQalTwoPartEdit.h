#pragma once
// The Qt face of the editors made of two parts (date and time, numerator and
// denominator, real and imaginary part), as the single-line editors have it
// (TKelCustomEdit): the value as a QVariant, USER property for Qt's item views and
// QDataWidgetMapper, and the Qt signals, the parts' told of the whole.

#include "editors/KelEditorsExport.h"
#include "editors/KelQalEdit.h"
#include "editors/KelQalPanel.h"
#include "editors/KelQalQtValue.h"

namespace kel {

/// The base of the date-time, fraction and complex editors: their Qt face (value, the typed
/// property, the signals), which tells of the parts' changes as the editor's own and never raises.
class KEL_EDITORS_EXPORT TKelTwoPartEdit : public TKelTwoPartPanel,
                                           public TKelValueTeller<TKelTwoPartEdit> {
  Q_OBJECT
  // The value of both parts, or an invalid QVariant while null (either part is).
  Q_PROPERTY(QVariant value READ value WRITE setValue RESET clearValue NOTIFY valueVariantChanged
                 USER true DESIGNABLE false)
public:
  /// Nothing of the Qt face raises: read, the value is the parts' last good ones.
  QVariant value() const { return Null() ? QVariant() : QtValue(); }
  void setValue(const QVariant &Value) { trySetValue(Value); }
  /// False, and nothing changed, for a value the editor cannot hold.
  bool trySetValue(const QVariant &Value) { return SetOrRefuse(Value); }
  void clearValue() { trySetValue(QVariant()); }
  bool isNull() const { return Null(); }

  // The parts', told as the editor's: editingFinished when a part's entry passed.
  KEL_QT_FACE_SIGNALS

protected:
  explicit TKelTwoPartEdit(QWidget *parent) : TKelTwoPartPanel(parent) {}
  /// The parts' signals told as the editor's, once something listens to it.
  void RelayParts();
  virtual QVariant QtValue() const = 0;
  virtual bool SetQtValue(const QVariant &Value) = 0;
  virtual void EmitTypedValue(const QVariant & /*Value*/) {}
  /// A part's entry passed: a descendant that takes a part's number into its value
  /// only as the part is left takes it here, so that what it tells of the entry
  /// (and what a mapper then commits) is the value typed.
  virtual void PartEntryPassed(TKelCustomEdit * /*Part*/) {}
  friend class TKelValueTeller<TKelTwoPartEdit>;
  /// Runs a setter of the Qt face: a raise is a refusal (false); the signals tell
  /// of the change.
  template <typename Fn> bool SetRefusingRaise(Fn &&Set) {
    const bool taken = RefusingRaise([&] {
      Set();
      return true;
    });
    NotifyValue();
    return taken;
  }
  void connectNotify(const QMetaMethod &signal) override;
};

} // namespace kel
