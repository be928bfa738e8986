#pragma once
// The single-line editors every typed editor of the suite grows from.
//
//   TKelCustomStartEdit  colours by state, flat drawing, the UI controller link,
//                        the key model, focus entry and exit
//   TKelCustomEdit       the null model, Enter/Escape/arrow navigation, Ctrl+N,
//                        read-only behaviour, window style
//   TKelQalEdit          the plain-text editor: trims and proper-cases on exit
//   TKelBaseEdit         the base of the typed editors: the exit sequence that
//                        converts, redisplays and checks bounds
//
// One key path for all of them (KelQalKeyModel.h): KeyPress runs OnKeyPress, the
// keypad's decimal key, the typed editor's FilterKey and the common handling; the
// typed editor's ShapeTypedText follows the widget's editing, inside the key's one
// change; KeyUp runs OnKeyUp and the one AutoAdvance rule, which asks
// EntryComplete.

#include "common/KelQalFormat.h"
#include "editors/KelEditorsExport.h"
#include "editors/KelQalDesignable.h"
#include "editors/KelQalLocaleFormat.h"
#include "editors/KelQalQtValue.h"
#include "editors/KelQalStartEdit.h"

#include <QLineEdit>
#include <QVariant>
#include <functional>
#include <optional>

namespace kel {

/// Given by an editor class to the constructor of the editor class it grows from:
/// that base leaves its value unshown, and the class being made shows its own once
/// its state is complete. A base that showed its value would lay out a text that is
/// replaced at once, and Qt would build an accessibility interface for the half-made
/// editor (under the base's class name) besides the one for the finished editor.
/// Every public constructor shows the value, so an editor made directly, or by a
/// class that does not pass this, reads its text as soon as it is made.
struct KEL_EDITORS_EXPORT TKelMadeAsBase {
  explicit TKelMadeAsBase() = default;
};

/// The base of the line editors: the null model (a null text, BlankWhenNull), Enter/Escape/arrow
/// navigation, read-only behaviour, and the Qt face. The Qt face (value, trySetValue, the typed
/// property and the signals) never raises: a value the editor cannot hold is refused (false).
class KEL_EDITORS_EXPORT TKelCustomEdit : public TKelCustomStartEdit,
                                          public TKelValueTeller<TKelCustomEdit> {
  Q_OBJECT
  // The value as Qt's item views, QDataWidgetMapper and a Qt program see it: the
  // typed value (each editor's typed property names its type), or an invalid
  // QVariant while the editor is null, so that a model's null comes back as null.
  // Not designable: a QVariant has no editor in Designer; the typed property has.
  Q_PROPERTY(QVariant value READ value WRITE setValue RESET clearValue NOTIFY valueVariantChanged
                 USER true DESIGNABLE false)
  // QLineEdit's names for the editor's own state, so that Designer, a form and a
  // program calling either name set the one state (read-only goes the same way,
  // through its change event).
  Q_PROPERTY(QString text READ text WRITE setText)
  Q_PROPERTY(int maxLength READ MaxLength WRITE setMaxLength)
public:
  explicit TKelCustomEdit(QWidget *parent = nullptr);

  // ---- The Qt face: nothing here raises ----
  /// Never converts the text: while an entry is open it is the value the text last
  /// gave (the last good one).
  QVariant value() const;
  void setValue(const QVariant &Value) { trySetValue(Value); }
  /// False, and the editor unchanged, for a value it cannot hold (another type, or
  /// beyond the numbers the editor's type holds). An invalid Value makes it null.
  bool trySetValue(const QVariant &Value);
  void clearValue() { trySetValue(QVariant()); }
  bool isNull() const { return fNull; }
  /// SetText's null and display rules; QLineEdit's own would show the text raw.
  void setText(const QString &Value) { SetText(Value); }
  /// The limit for typing (MaxLength): QLineEdit's own would cut a value set from
  /// code.
  void setMaxLength(int Value) { SetMaxLength(Value); }
  int maxLength() const { return MaxLength(); }

  /// Null model: a null editor shows the null text (or nothing, with BlankWhenNull)
  /// and its Text reads as empty.
  bool Null() const { return fNull; }
  virtual void SetNull(bool Value);
  virtual QString Text() const;
  virtual void SetText(const QString &Value);
  QString AsString() const { return Text(); }
  void SetAsString(const QString &Value) { SetText(Value); }
  /// Empties the text and leaves the null state, without events.
  void Clear();
  bool IsClear() const { return fNull || ControlText().isEmpty(); }
  void SelectNone() { setSelection(0, 0); }

  virtual bool BlankIsNull() const;
  virtual void SetBlankIsNull(bool Value) { fBlankIsNull = Value; }
  /// Ctrl+N makes the editor null.
  virtual bool AllowKbdNull() const;
  virtual void SetAllowKbdNull(bool Value) { fAllowKbdNull = Value; }
  TAlignment Alignment() const { return fAlignment; }
  void SetAlignment(TAlignment Value);
  /// Filling the field to MaxLength moves the focus on.
  bool AutoAdvance() const { return fAutoAdvance; }
  void SetAutoAdvance(bool Value) { fAutoAdvance = Value; }
  bool StoreValue() const { return fStoreValue; }
  void SetStoreValue(bool Value) { fStoreValue = Value; }
  bool ValueStored() const { return fStoreValue; }
  /// The keypad's decimal key types the locale's decimal separator.
  bool NumPadDecimal() const { return fNumPadDecimal; }
  void SetNumPadDecimal(bool Value) { fNumPadDecimal = Value; }

  const TKeyPressEvent &OnKeyPress() const { return fOnKeyPress; }
  void SetOnKeyPress(TKeyPressEvent Value) { fOnKeyPress = std::move(Value); }
  /// Ctrl+N made the editor null.
  const TNotifyEvent &OnNull() const { return fOnNull; }
  void SetOnNull(TNotifyEvent Value) { fOnNull = std::move(Value); }
  const TNotifyEvent &OnNullChange() const { return fOnNullChange; }
  void SetOnNullChange(TNotifyEvent Value) { fOnNullChange = std::move(Value); }
  const TKeyEvent &OnCNKeyDown() const { return fOnCNKeyDown; }
  void SetOnCNKeyDown(TKeyEvent Value) { fOnCNKeyDown = std::move(Value); }

  void PasteFromClipboard() override;
  void CutToClipboard() override;
  bool HoldsContent() const override { return !fNull; }

  KEL_QT_FACE_SIGNALS

protected:
  /// The Qt face of a typed editor. QtValue reads what the editor holds, without
  /// converting and without raising; SetQtValue sets it from a value that is not
  /// null and answers false when it cannot hold it (it may raise: the raise is
  /// refused too). EmitTypedValue fires the class's typed valueChanged.
  virtual QVariant QtValue() const;
  virtual bool SetQtValue(const QVariant &Value);
  virtual void EmitTypedValue(const QVariant & /*Value*/) {}
  /// Runs a setter of the Qt face: what it raises is a refusal (false), and the
  /// signals tell of the change once it is done.
  bool SetRefusingRaise(const std::function<bool()> &Set);
  // TKelValueTeller::NotifyValue compares the value with the one last told and
  // fires the signals for a change. Before anything listens it only waits: the
  // value is taken when a receiver connects, so an editor being made tells nothing.
  friend class TKelValueTeller<TKelCustomEdit>;
  void connectNotify(const QMetaMethod &signal) override;
  /// What an end of entry tells a Qt program: the value, then editingFinished for an
  /// entry that passed.
  TKelEntryState FinishEntry(TKelEntryState State);
  void keyPressEvent(QKeyEvent *event) override;

  void DoDisplay() override;
  /// Text to value; descendants parse here.
  virtual void ConvertText() {}
  virtual bool IsValidChar(QChar Key) { return Key.unicode() > 31; }
  /// Whether a typed character skips IsValidChar.
  virtual bool AllowsAnyChar() const { return false; }
  /// The common key handling: Enter, Escape, Ctrl+N, Ctrl+A, the read-only rule and
  /// the character filter.
  virtual void HandleKeyPress(QChar &Key);
  /// The typed editor's own rules for a typed character, after OnKeyPress and before
  /// the common handling: it may use Key up (QChar()) or put another in its place
  /// (a number editor's sign, separator and decimals rules). Nothing here.
  virtual void FilterKey(QChar & /*Key*/) {}
  /// After a key has edited the text, inside the key's one change (so OnChange
  /// reports the shaped text): a typed editor may put the text the key left into
  /// shape (the number editors regroup it). Nothing here.
  virtual void ShapeTypedText() {}
  void ShapeKeyedText() override { ShapeTypedText(); }
  /// Whether the field holds all it takes, so that AutoAdvance moves on: here, when
  /// it holds MaxLength characters.
  virtual bool EntryComplete() const;
  /// The format of the field's locale (see TKelLocaleFormat).
  TKelFormat LocaleFormat() const { return fLocaleFormat.Of(locale()); }
  /// The format the field types and shows with: its locale's here; a number
  /// editor's has its own separators. The keypad's decimal key types its decimal
  /// separator.
  virtual TKelFormat TextFormat() const { return LocaleFormat(); }
  /// A new locale shows the value in its form.
  void changeEvent(QEvent *event) override;
  void PreviewKeyDown(uint16_t &Key, TShiftState Shift) override;
  void KeyDown(uint16_t &Key, TShiftState Shift) override;
  void KeyPress(QChar &Key) override;
  void KeyUp(uint16_t &Key, TShiftState Shift) override;
  void ReapplyStyle() override;
  /// Leaves the null state with an empty field, as typing or pasting into it does.
  void LeaveNullCleared();
  /// Marks the editor null without events and shows it so.
  void MarkNull();
  /// Puts the text a display made of the value on show: as SetText, without the
  /// display that a text set from code goes through to take the editor's form, since
  /// this one has it already (it would make the same text again).
  void ShowFormatted(const QString &Text);

  TAlignment fAlignment = taLeftJustify;
  bool fAllowKbdNull = true;
  bool fBlankIsNull = false;
  bool fNull = false;
  bool fStoreValue = true;
  bool fNumPadDecimal = false;
  bool fAutoAdvance = false;
  bool fNumPadPressed = false;
  bool fNoDisplayUpdate = false;
  /// The text last seen or set; reading Text refreshes it.
  mutable QString fStrValue;

private:
  friend class TKelValueText;

  TKelLocaleFormat fLocaleFormat;
  /// Inside a key or a text set from code: the value is told when it is done, once
  /// the text has been converted.
  int fValueHold = 0;

  void SetTextHeld(const QString &Value);

  TKeyPressEvent fOnKeyPress;
  TNotifyEvent fOnNull;
  TNotifyEvent fOnNullChange;
  TKeyEvent fOnCNKeyDown;
};

/// A plain-text editor that trims and proper-cases its text on leaving. Nothing of it raises.
class KEL_EDITORS_EXPORT TKelQalEdit : public TKelCustomEdit {
  Q_OBJECT
  KEL_DESIGNABLE(bool, TrimLeading)
  KEL_DESIGNABLE(bool, TrimTrailing)
  KEL_DESIGNABLE(bool, ProperAdjust)
public:
  explicit TKelQalEdit(QWidget *parent = nullptr);

  bool TrimTrailing() const { return fTrimTrailing; }
  void SetTrimTrailing(bool Value) { fTrimTrailing = Value; }
  bool TrimLeading() const { return fTrimLeading; }
  void SetTrimLeading(bool Value) { fTrimLeading = Value; }
  /// Leaving the field puts the text into proper case.
  bool ProperAdjust() const { return fProperAdjust; }
  void SetProperAdjust(bool Value) { fProperAdjust = Value; }

  QString TrimmedText() const;
  QString LowerText() const;
  QString UpperText() const;
  QString ProperText() const;

Q_SIGNALS:
  void valueChanged(const QString &value);

protected:
  void EmitTypedValue(const QVariant &Value) override { Q_EMIT valueChanged(Value.toString()); }
  /// Trims and proper-cases the text as set; always passes.
  TKelEntryState DoEndEntry() override;

  bool fProperAdjust = false;
  bool fTrimTrailing = true;
  bool fTrimLeading = false;
};

/// The base of the typed editors: the end of an entry converts the text, redisplays the value and
/// checks the bounds. A text that does not convert goes to OnConvertError (and conversionFailed),
/// or to the application's error display, and the field keeps the focus; a value beyond the bounds
/// goes to OnBoundsError (and boundsFailed) or to a message box. The typed getters of the
/// descendants read the text first.
class KEL_EDITORS_EXPORT TKelBaseEdit : public TKelCustomEdit {
  Q_OBJECT
  KEL_DESIGNABLE(bool, BoundsEnabled)
public:
  explicit TKelBaseEdit(QWidget *parent = nullptr);

  void SetMaxLength(int Value) override;
  bool BoundsEnabled() const { return fBoundsValidation; }
  virtual void SetBoundsEnabled(bool Value) { fBoundsValidation = Value; }
  /// Key filter off: every character is typed.
  bool AllowAllChars() const { return fAllowAllChars; }
  virtual void SetAllowAllChars(bool Value) { fAllowAllChars = Value; }
  /// False from focus entry until the exit sequence has converted the text.
  bool ConvertOK() const { return fConvertOK; }

  const TKelBoundsValidationEvent &OnBoundsError() const { return fOnBoundsError; }
  void SetOnBoundsError(TKelBoundsValidationEvent Value) { fOnBoundsError = std::move(Value); }
  const TKelExitStartEvent &OnExitStart() const { return fOnExitStart; }
  void SetOnExitStart(TKelExitStartEvent Value) { fOnExitStart = std::move(Value); }
  const TKelConvertErrorEvent &OnConvertError() const { return fOnConvertError; }
  void SetOnConvertError(TKelConvertErrorEvent Value) { fOnConvertError = std::move(Value); }
  const TNotifyEvent &OnSignChange() const { return fOnSignChange; }
  void SetOnSignChange(TNotifyEvent Value) { fOnSignChange = std::move(Value); }

protected:
  void DoDisplay() override;
  void DoSignChange() override;
  bool AllowsAnyChar() const override { return fAllowAllChars; }
  void DoEnter() override;
  /// OnExitStart, then convert, redisplay and check bounds. A conversion error goes
  /// to OnConvertError (which keeps the focus in the field) or to the application's
  /// error display, and stops the exit; a bounds failure is reported and the exit
  /// goes on. Either way the entry has failed.
  TKelEntryState DoEndEntry() override;
  /// Reports a bounds failure; descendants compare against their limits and report
  /// through ReportBounds.
  virtual void ValidateBounds();
  /// Tells of a value outside its bounds: to OnBoundsError when one is assigned,
  /// otherwise in an error box naming Bound, after which the field gets the focus
  /// back. The entry has failed. Nothing for evtNone.
  void ReportBounds(TKelBoundsValidationtype Type, const QString &Bound);
  /// A check of the end of entry failed and was reported; leaving goes on.
  void MarkEntryFailed() { fEntryFailed = true; }
  /// The conversion made on leaving found a text that gives no value: the field
  /// keeps the focus (unless OnConvertError takes the error) and the exit stops.
  [[noreturn]] void RaiseConvertError(const QString &Message);

  int fMaxLength = 0;
  bool fBoundsValidation = false;
  TKelBoundsValidationtype fBoundsValidationtype = evtNone;
  bool fCheckforErrors = false;
  bool fConvertOK = true;
  bool fIgnoreConvertError = false;
  bool fYearValidation = false;
  bool fAllowAllChars = false;
  bool fEntryFailed = false;

private:
  TKelEntryState ConvertAndCheck();

  TKelBoundsValidationEvent fOnBoundsError;
  TNotifyEvent fOnSignChange;
  TKelConvertErrorEvent fOnConvertError;
  TKelExitStartEvent fOnExitStart;
};

} // namespace kel
