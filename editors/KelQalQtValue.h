#pragma once
// The typed half of an editor's Qt face (the QVariant half, the USER property
// "value", is TKelCustomEdit's): a designable property of the editor's own value
// type beside it, and the typed valueChanged that fires with it.
//
//   class TKelPosFloatEdit : ... {
//     Q_OBJECT
//     KEL_QT_VALUE(double, floatValue, setFloatValue)
//   public:
//     ...
//
// The getter reads the value without converting the text and never raises; while
// the editor is null it answers the type's empty value (0, a null QDate). The
// setter is the USER property's: a value the editor cannot hold is refused. The
// class defines QtValue and SetQtValue (TKelCustomEdit). It leaves the class in its
// public section.

#include "editors/KelEditorsExport.h"
#include "platform/KelTypes.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QMetaMethod>
#include <QObject>
#include <QTime>
#include <QVariant>
#include <QWidget>
#include <optional>

#define KEL_QT_VALUE(Type, Name, SetName)                                                          \
  Q_PROPERTY(Type Name READ Name WRITE SetName NOTIFY valueChanged)                                \
public:                                                                                            \
  Type Name() const { return value().value<Type>(); }                                              \
  bool SetName(Type Value) { return trySetValue(QVariant::fromValue(Value)); }                     \
Q_SIGNALS:                                                                                         \
  void valueChanged(Type value);                                                                   \
                                                                                                   \
protected:                                                                                         \
  void EmitTypedValue(const QVariant &Value) override {                                            \
    Q_EMIT valueChanged(Value.value<Type>());                                                      \
  }                                                                                                \
  QVariant QtValue() const override;                                                               \
  bool SetQtValue(const QVariant &Value) override;                                                 \
                                                                                                   \
public:

/// Extended in Qt's machinery without a cast: qDebug() << x prints every digit it
/// has (in the global namespace, where QDebug's operators are found); a QVariant
/// made with QVariant::fromValue(x) holds it exactly, and converts to double and to
/// text.
KEL_EDITORS_EXPORT QDebug operator<<(QDebug Debug, long double Value);

// The Qt signals of every editor, beside its OnX events, which keep their
// behaviour: both fire. Each change of the value fires valueVariantChanged once,
// whether typed or set, and setting the same value fires nothing; the typed
// valueChanged of the editor fires with it, never while null. editingFinished
// follows an end of entry that passed (a line editor's hides QLineEdit's, which
// fires on every Return and leaving, passed or not). conversionFailed: an end of
// entry found a text that gives no value (message: the error's); boundsFailed: it
// found the value outside the bounds. Either way the text stays as typed.
#define KEL_QT_FACE_SIGNALS                                                                        \
Q_SIGNALS:                                                                                         \
  void valueVariantChanged(const QVariant &value);                                                 \
  void nullChanged(bool null);                                                                     \
  void editingFinished();                                                                          \
  void conversionFailed(const QString &text, const QString &message);                              \
  void boundsFailed(const QString &text);

namespace kel {

/// The suite's dates and times (days since 30 December 1899, the time of day as the
/// fraction) and Qt's. Dates outside QDate's range and times that are no time of
/// day have no Qt form: an invalid one.
KEL_EDITORS_EXPORT QDate QDateOf(TDateTime Value);
KEL_EDITORS_EXPORT QTime QTimeOf(TDateTime Value);
KEL_EDITORS_EXPORT QDateTime QDateTimeOf(TDateTime Value);
KEL_EDITORS_EXPORT std::optional<TDateTime> DateTimeOf(QDate Date);
KEL_EDITORS_EXPORT std::optional<TDateTime> DateTimeOf(QTime Time);
KEL_EDITORS_EXPORT std::optional<TDateTime> DateTimeOf(const QDateTime &Value);

/// The value last told to a Qt program through an editor's signals. Nothing is
/// told before something listens (Listen, from connectNotify): an editor being made
/// has no one to tell, and its first value is not a change.
class KEL_EDITORS_EXPORT TKelToldValue {
public:
  /// How the told value changed.
  struct TChange {
    bool Value = false;
    bool Null = false;
  };
  void Listen(const QVariant &Now) {
    if (!fTold) fTold = Now;
  }
  bool Listening() const { return fTold.has_value(); }
  /// What changed since the value last told; Now is told from here on.
  TChange Tell(const QVariant &Now) {
    if (!fTold) return {};
    const QVariant before = *fTold;
    if (Now.isValid() == before.isValid() && (!Now.isValid() || Now == before)) return {};
    fTold = Now;
    return {true, Now.isValid() != before.isValid()};
  }

private:
  std::optional<QVariant> fTold;
};

/// Tells a Qt program of the changes of a widget's value: W has the Qt face's
/// value(), its signals valueVariantChanged and nullChanged, and EmitTypedValue for
/// its typed valueChanged (W befriends this class).
template <typename W> class TKelValueTeller {
protected:
  /// Fires the signals for a change of the value since it was last told.
  void NotifyValue() {
    // Called after every key: with no one listening the value is not even read.
    if (!fToldValue.Listening()) return;
    W *widget = static_cast<W *>(this);
    const QVariant now = widget->value();
    const TKelToldValue::TChange change = fToldValue.Tell(now);
    if (!change.Value) return;
    Q_EMIT widget->valueVariantChanged(now);
    if (now.isValid()) widget->EmitTypedValue(now);
    if (change.Null) Q_EMIT widget->nullChanged(!now.isValid());
  }
  /// From W's connectNotify: something listens to the value from now on. Not for
  /// the widget's other signals: the line edit's own textChanged is connected
  /// while the editor is being made, before it can say what its value is.
  void ListenToValue(const QMetaMethod &Signal) {
    StartRelaying(Signal);
    const QByteArray name = Signal.name();
    if (name.startsWith("value") || name == "nullChanged")
      fToldValue.Listen(static_cast<W *>(this)->value());
  }
  /// Whether the parts' signals are relayed yet.
  bool Relaying() const { return fRelaying; }
  /// The Qt face's setter of an editor made of parts: an invalid Value makes it
  /// null, and W's SetQtValue sets any other (false: refused).
  bool SetOrRefuse(const QVariant &Value);
  /// An editor made of parts tells of a part's changes, passed entries and failures
  /// as its own (the part a line editor, with the Qt face's signals): from W's
  /// RelayParts, and for a part that joins once they are relayed.
  template <typename Part> void RelayPartSignals(Part *P) {
    W *widget = static_cast<W *>(this);
    QObject::connect(P, &Part::valueVariantChanged, widget, [this] { NotifyValue(); });
    QObject::connect(P, &Part::editingFinished, widget, [this, widget, P] {
      if constexpr (requires { widget->PartEntryPassed(P); }) widget->PartEntryPassed(P);
      NotifyValue();
      Q_EMIT widget->editingFinished();
    });
    QObject::connect(P, &Part::conversionFailed, widget, &W::conversionFailed);
    QObject::connect(P, &Part::boundsFailed, widget, &W::boundsFailed);
  }

private:
  /// A W made of parts (one with RelayParts, which calls RelayPartSignals for each)
  /// connects them when something first listens to a signal of its own: four
  /// connections a part, and the part then reading its value after every key, are
  /// work for nobody in a form whose editors nobody listens to.
  void StartRelaying(const QMetaMethod &Signal) {
    if constexpr (requires(W &w) { w.RelayParts(); }) {
      const QMetaObject *of = Signal.enclosingMetaObject();
      if (fRelaying || of == &QObject::staticMetaObject || of == &QWidget::staticMetaObject)
        return;
      fRelaying = true;
      static_cast<W *>(this)->RelayParts();
    }
  }

  TKelToldValue fToldValue;
  bool fRelaying = false;
};

/// Runs a setter of the Qt face: what it raises is a refusal (false).
template <typename Fn> bool RefusingRaise(Fn &&Set) noexcept {
  try {
    return Set();
  } catch (...) {
    return false;
  }
}

template <typename W> bool TKelValueTeller<W>::SetOrRefuse(const QVariant &Value) {
  W *widget = static_cast<W *>(this);
  const bool taken = RefusingRaise([&] {
    if (Value.isValid()) return widget->SetQtValue(Value);
    widget->SetNull(true);
    return true;
  });
  NotifyValue();
  return taken;
}

/// A number a QVariant holds (a number of any width, or text that reads as one),
/// or none.
KEL_EDITORS_EXPORT std::optional<double> QtDouble(const QVariant &Value);
/// A whole number within Min..Max, or none.
KEL_EDITORS_EXPORT std::optional<qlonglong> QtWhole(const QVariant &Value, qlonglong Min,
                                                    qlonglong Max);

} // namespace kel
