#pragma once
// The spin edits: a typed editor with two small buttons at its right edge, up above
// down. The buttons, the Up and Down keys and Page Up / Page Down move the value by
// a step within inclusive bounds; a step that would overshoot lands on the bound,
// and only a step from the bound itself wraps to the other one (with Wrap).
//
//   TKelCustomSpinEdit  what every spin edit has: the editor (ValueEdit) and the
//                       buttons, layout, keys, arrows-as-tab while focused, the
//                       forwarded editor settings and the relayed events
//   TKelWholeSpinEdit   whole numbers: bounds and steps in 64 bits
//     TKelBaseSpinEdit    signed 32 bits in a TKelIntEdit (also the year spin edit)
//       TKelIntSpinEdit     adds Unbounded
//     TKelPosSpinEdit     unsigned 32 bits in a TKelPosEdit
//   TKelFloatSpinEdit   an extended float in a TKelFloatEdit
// The month and weekday spin edits are in KelQalDateTimeSpinEdit.h.
//
// The value lives in the editor: reading it clamps what is typed to the bounds
// (and writes the bound into the editor), as does leaving the editor or the end of
// an entry.

#include "editors/KelEditorsExport.h"
#include "editors/KelQalButtons.h"
#include "editors/KelQalDesignable.h"
#include "editors/KelQalNumEdit.h"
#include "editors/KelQalPanel.h"

#include <cstdint>

namespace kel {

/// The value a step leads to: V + Step (or V - Step) while it stays within Min..Max;
/// else the bound, or the other bound when Wrap is on and V is the bound already.
template <typename T> T SteppedValue(T V, T Step, T Min, T Max, bool Wrap, bool Up) {
  if (Up) {
    const T sum = V + Step;
    if (sum <= Max) return sum;
    return Wrap && V == Max ? Min : Max;
  }
  const T difference = V - Step;
  if (difference >= Min) return difference;
  return Wrap && V == Min ? Max : Min;
}

/// The base of the spin editors: an editor beside two buttons, the step keys and the wheel, and the
/// editor's settings and events. The value is always pulled within Min and Max. The Qt face (value
/// and the typed property) never raises.
class KEL_EDITORS_EXPORT TKelCustomSpinEdit : public TKelPartsPanel,
                                              public TKelValueTeller<TKelCustomSpinEdit> {
  Q_OBJECT
  KEL_DESIGNABLE(bool, Wrap)
  KEL_DESIGNABLE(bool, EditorEnabled)
  KEL_DESIGNABLE(uint, Interval)
  // The Qt face, as a single-line editor has it (TKelCustomEdit): the value within
  // the bounds as reading it would pull it (without writing it), or an invalid
  // QVariant while null. Nothing of it raises.
  Q_PROPERTY(QVariant value READ value WRITE setValue RESET clearValue NOTIFY valueVariantChanged
                 USER true DESIGNABLE false)
public:
  ~TKelCustomSpinEdit() override;

  QVariant value() const;
  void setValue(const QVariant &Value) { trySetValue(Value); }
  /// False, and nothing changed, for a value of another type or beyond the
  /// editor's type; a value beyond the bounds is pulled within them.
  bool trySetValue(const QVariant &Value) { return SetOrRefuse(Value); }
  void clearValue() { trySetValue(QVariant()); }
  bool isNull() const { return fNull; }

  TKelSpeedBtn *const UpBtn;
  TKelSpeedBtn *const DownBtn;

  int Height() const { return height(); }
  void SetHeight(int Value) { resize(width(), Value); }
  int Width() const { return width(); }
  void SetWidth(int Value) { resize(Value, height()); }
  /// The arrow keys step the value instead of moving to another control, whatever
  /// arrows-as-Tab rule (the process-wide default or a UI controller's) is in force.
  bool Arrows() const { return fArrows; }
  void SetArrows(bool Value);
  /// Typing into the editor; the buttons and keys step either way.
  bool EditorEnabled() const { return fEditorEnabled; }
  void SetEditorEnabled(bool Value) { fEditorEnabled = Value; }
  uint32_t Interval() const { return fInterval; }
  void SetInterval(uint32_t Value);
  bool Wrap() const { return fWrap; }
  void SetWrap(bool Value) { fWrap = Value; }
  /// The editor's null state.
  bool Null() const { return fNull; }
  void SetNull(bool Value);
  /// The spin edit's, as setEnabled sets it: the editor and the buttons follow.
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool Value) { setEnabled(Value); }

  /// The editor's own (the null and blank rules, NullStr, AutoSelect, OnKeyUp,
  /// OnSpecialColor and the mouse events are the parts panel's).
  int MaxLength() const;
  void SetMaxLength(int Value);
  QString AsString() const { return Text(); }
  void SetAsString(const QString &Value) { SetText(Value); }

  bool IsClear() const;
  void SelectNone();
  bool Focused() const;
  /// Flat buttons when the controller's colour set (else the editor's) says
  /// FlatBtns; then the editor redraws.
  void Redraw() override;
  void SetUICtrl(TKelUICtrl *Value) override;
  void SetUIUsage(TKelUIUsageTypes Value) override;
  /// The editor's end of entry, then the value is pulled within the bounds.
  bool EndEntry() override;
  /// In a layout: as high as the editor wants to be, as wide as made.
  QSize sizeHint() const override;

  /// The editor's text changed.
  const TNotifyEvent &OnChange() const { return fOnChange; }
  void SetOnChange(TNotifyEvent Value) { fOnChange = std::move(Value); }
  /// A step is about to be made, and was made, by a button, a repeat or the Up/Down
  /// key; the sender is the button.
  const TNotifyEvent &OnUpClick() const { return fOnUpClick; }
  void SetOnUpClick(TNotifyEvent Value) { fOnUpClick = std::move(Value); }
  const TNotifyEvent &OnDownClick() const { return fOnDownClick; }
  void SetOnDownClick(TNotifyEvent Value) { fOnDownClick = std::move(Value); }
  const TNotifyEvent &OnAfterUpClick() const { return fOnAfterUpClick; }
  void SetOnAfterUpClick(TNotifyEvent Value) { fOnAfterUpClick = std::move(Value); }
  const TNotifyEvent &OnAfterDownClick() const { return fOnAfterDownClick; }
  void SetOnAfterDownClick(TNotifyEvent Value) { fOnAfterDownClick = std::move(Value); }
  /// The user made the editor null with Ctrl+N.
  const TNotifyEvent &OnNull() const { return fOnNull; }
  void SetOnNull(TNotifyEvent Value) { fOnNull = std::move(Value); }
  /// A key in the editor, before the spin edit steps: Key = 0 stops the step. Not
  /// fired while read-only.
  const TKeyEvent &OnKeyDown() const { return fOnKeyDown; }
  void SetOnKeyDown(TKeyEvent Value) { fOnKeyDown = std::move(Value); }
  /// A character typed into the editor, before EditorEnabled is applied.
  const TKeyPressEvent &OnKeyPress() const { return fOnKeyPress; }
  void SetOnKeyPress(TKeyPressEvent Value) { fOnKeyPress = std::move(Value); }
  /// The editor's and the panel's, and the buttons' too.
  void SetOnMouseMove(const TMouseMoveEvent &Value);

  /// The step sequences of the buttons (Sender: the button): nothing while
  /// read-only; OnUpClick, the step, OnAfterUpClick.
  void UpBtnClick(QObject *Sender);
  void DownBtnClick(QObject *Sender);

  // The editor's, told as the spin edit's.
  KEL_QT_FACE_SIGNALS

protected:
  /// As TKelCustomEdit's: the value read without raising, and set (false: refused).
  virtual QVariant QtValue() const;
  virtual bool SetQtValue(const QVariant &Value);
  virtual void EmitTypedValue(const QVariant & /*Value*/) {}
  friend class TKelValueTeller<TKelCustomSpinEdit>;
  void connectNotify(const QMetaMethod &signal) override;
  /// The editor's signals told as the spin edit's, once something listens to it.
  void RelayParts() { RelayPartSignals(fEdit); }

  /// The descendant makes its editor (EditWidth wide) and hands it over here, in its
  /// constructor; the panel gets Width.
  TKelCustomSpinEdit(QWidget *parent, int EditWidth, int Width);
  void SetValueEdit(TKelCustomEdit *Edit);
  TKelCustomEdit *InnerEdit() const override { return fEdit; }

  /// A step of Step (Page: PageStep) up or down, within the bounds.
  virtual void StepValue(bool Up, bool Page) = 0;
  /// Ctrl+Page Up / Ctrl+Page Down: the value goes to the bound.
  virtual void ValueToBound(bool Up) = 0;
  /// Leaving the editor: the value is read, which pulls it within the bounds.
  virtual void LeaveValue() = 0;
  /// Whether a button step first gives the editor the focus.
  virtual bool FocusOnStep() const { return true; }

  void EditColorSetChange(QObject *Sender) override;
  void EditNullChange(QObject *Sender) override;
  int AutoHeight() const override;
  void FontChanged() override;
  void resizeEvent(QResizeEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void changeEvent(QEvent *event) override;

  bool fArrows = true;
  bool fEditorEnabled = true;
  uint32_t fInterval = 400;
  bool fNull = false;
  bool fWrap = false;
  int fHeight = 21;

private:
  void Step(QObject *Sender, bool Up);
  void Relayout();
  void ValueEditKeyDown(QObject *Sender, uint16_t &Key, TShiftState Shift);
  void ValueEditKeyPress(QObject *Sender, QChar &Key);

  TKelCustomEdit *fEdit = nullptr;
  const int fInitialWidth;
  int fWheelDelta = 0;
  TNotifyEvent fOnChange;
  TNotifyEvent fOnUpClick;
  TNotifyEvent fOnDownClick;
  TNotifyEvent fOnAfterUpClick;
  TNotifyEvent fOnAfterDownClick;
  TNotifyEvent fOnNull;
  TKeyEvent fOnKeyDown;
  TKeyPressEvent fOnKeyPress;
};

/// The number settings that a number editor inside a spin edit keeps.
class KEL_EDITORS_EXPORT TKelNumSpinSettings {
public:
  bool ZeroPad() const { return fNumEdit->ZeroPad(); }
  void SetZeroPad(bool Value) { fNumEdit->SetZeroPad(Value); }
  TKelSeparatorStyle ThousandSeparators() const { return fNumEdit->ThousandSeparators(); }
  void SetThousandSeparators(TKelSeparatorStyle Value) { fNumEdit->SetThousandSeparators(Value); }
  bool ShowThousandSeparators() const { return fNumEdit->ShowThousandSeparators(); }
  void SetShowThousandSeparators(bool Value) { fNumEdit->SetShowThousandSeparators(Value); }
  bool LakhFormatting() const { return fNumEdit->LakhFormatting(); }
  void SetLakhFormatting(bool Value) { fNumEdit->SetLakhFormatting(Value); }

protected:
  explicit TKelNumSpinSettings(TKelBaseNumericEdit *Edit) : fNumEdit(Edit) {}
  TKelBaseNumericEdit *NumEdit() const { return fNumEdit; }

private:
  TKelBaseNumericEdit *const fNumEdit;
};

/// The number editor inside a whole-number spin edit: a typed number beyond the
/// editor's type is no error there, as the spin pulls it within its bounds on
/// leaving like any other number beyond them.
template <typename Edit> class TKelSpinValueEdit : public Edit {
public:
  using Edit::Edit;

protected:
  int64_t TypeMin() const override { return INT64_MIN; }
  int64_t TypeMax() const override { return INT64_MAX; }
};

/// Whole numbers between the extremes of their type. Bounds and steps are worked in
/// 64 bits, so a step never overflows; the typed classes read and write them as the
/// type's values.
class KEL_EDITORS_EXPORT TKelWholeSpinEdit : public TKelCustomSpinEdit, public TKelNumSpinSettings {
  Q_OBJECT
public:
  int32_t Step() const { return fStep; }
  void SetStep(int32_t Value) { fStep = Value; }
  int32_t PageStep() const { return fPageStep; }
  void SetPageStep(int32_t Value) { fPageStep = Value; }
  /// Min and Max are the type's extremes.
  bool Unbounded() const { return fUnbounded; }

protected:
  /// MakeEdit makes the value editor inside the spin edit it is given.
  TKelWholeSpinEdit(QWidget *parent, TKelPosEdit *(*MakeEdit)(QWidget *), int64_t TypeMin,
                    int64_t TypeMax);

  /// The editor's value pulled within Min..Max (the bound written into the editor).
  int64_t GetValue64();
  /// Clamped to Max, then to Min; written only when the editor shows another value.
  void SetValue64(int64_t Value);
  /// A Max other than the type's largest value ends Unbounded; a Max below Min
  /// takes Min with it. Min is the mirror image.
  void SetMax64(int64_t Value);
  void SetMin64(int64_t Value);
  /// True: Min and Max become the type's extremes (the value stays). False changes
  /// no bound.
  void SetUnbounded64(bool Value);

  void StepValue(bool Up, bool Page) override;
  void ValueToBound(bool Up) override;
  void LeaveValue() override { GetValue64(); }
  /// The editor's whole number within the bounds; 0 while null.
  int64_t ValueWithin() const;
  bool SetWhole(const QVariant &Value);

  TKelPosEdit *const fWholeEdit;
  const int64_t fTypeMin;
  const int64_t fTypeMax;
  int64_t fMax = 100;
  int64_t fMin = 0;
  int32_t fPageStep = 10;
  int32_t fStep = 1;
  bool fUnbounded = false;
};

/// A spin editor of signed 32-bit integers. Value (AsInteger) reads the editor's text first and
/// pulls it within Min and Max, writing the bound back; it never raises.
class KEL_EDITORS_EXPORT TKelBaseSpinEdit : public TKelWholeSpinEdit {
  Q_OBJECT
  KEL_QT_VALUE(int, integerValue, setIntegerValue)
  KEL_DESIGNABLE(int, Value)
  KEL_DESIGNABLE(int, Min)
  KEL_DESIGNABLE(int, Max)
public:
  /// 87 × 21, 0 in 0..100.
  explicit TKelBaseSpinEdit(QWidget *parent = nullptr);

  TKelIntEdit *const ValueEdit;

  virtual int32_t GetValue() { return int32_t(GetValue64()); }
  int32_t Value() { return GetValue(); }
  void SetValue(int32_t Value) { SetValue64(Value); }
  int32_t AsInteger() { return GetValue(); }
  void SetAsInteger(int32_t Value) { SetValue64(Value); }
  int32_t Max() const { return int32_t(fMax); }
  void SetMax(int32_t Value) { SetMax64(Value); }
  int32_t Min() const { return int32_t(fMin); }
  void SetMin(int32_t Value) { SetMin64(Value); }
  using TKelCustomSpinEdit::setValue;

protected:
  /// For a spin edit whose editor starts at a value of its own: MakeEdit makes a
  /// TKelIntEdit inside the spin edit it is given.
  TKelBaseSpinEdit(QWidget *parent, TKelPosEdit *(*MakeEdit)(QWidget *));
};

/// The integer spin editor as forms use it: TKelBaseSpinEdit that can be made Unbounded (Min and
/// Max the type's extremes).
class KEL_EDITORS_EXPORT TKelIntSpinEdit : public TKelBaseSpinEdit {
  Q_OBJECT
public:
  using TKelBaseSpinEdit::TKelBaseSpinEdit;
  void SetUnbounded(bool Value) { SetUnbounded64(Value); }
};

/// An unsigned 32-bit integer with spin buttons. Value (AsLongWord) reads the editor's text first
/// and pulls it within Min and Max; it never raises.
class KEL_EDITORS_EXPORT TKelPosSpinEdit : public TKelWholeSpinEdit {
  Q_OBJECT
  KEL_QT_VALUE(qlonglong, integerValue, setIntegerValue)
  KEL_DESIGNABLE(uint, Value)
  KEL_DESIGNABLE(uint, Min)
  KEL_DESIGNABLE(uint, Max)
public:
  /// 87 × 21, 0 in 0..100.
  explicit TKelPosSpinEdit(QWidget *parent = nullptr);

  TKelPosEdit *const ValueEdit;

  uint32_t GetValue() { return uint32_t(GetValue64()); }
  uint32_t Value() { return GetValue(); }
  void SetValue(uint32_t Value) { SetValue64(Value); }
  uint32_t AsLongWord() { return GetValue(); }
  void SetAsLongWord(uint32_t Value) { SetValue64(Value); }
  uint32_t Max() const { return uint32_t(fMax); }
  void SetMax(uint32_t Value) { SetMax64(Value); }
  uint32_t Min() const { return uint32_t(fMin); }
  void SetMin(uint32_t Value) { SetMin64(Value); }
  void SetUnbounded(bool Value) { SetUnbounded64(Value); }
  using TKelCustomSpinEdit::setValue;
};

/// A float with spin buttons, stepping by Step and PageStep. Value (AsFloat) reads the editor's
/// text first, pulls it within Min and Max, and raises as a float editor's AsFloat does.
class KEL_EDITORS_EXPORT TKelFloatSpinEdit : public TKelCustomSpinEdit, public TKelNumSpinSettings {
  Q_OBJECT
  KEL_QT_VALUE(double, floatValue, setFloatValue)
  KEL_DESIGNABLE(int, DecimalPlaces)
public:
  /// 87 × 21, 0 in 0..100.
  explicit TKelFloatSpinEdit(QWidget *parent = nullptr);

  TKelFloatEdit *const ValueEdit;

  Extended GetValue();
  Extended Value() { return GetValue(); }
  void SetValue(Extended Value);
  Extended AsFloat() { return GetValue(); }
  void SetAsFloat(Extended Value) { SetValue(Value); }
  Extended Max() const { return fMax; }
  void SetMax(Extended Value);
  Extended Min() const { return fMin; }
  void SetMin(Extended Value);
  Extended Step() const { return fStep; }
  void SetStep(Extended Value) { fStep = Value; }
  Extended PageStep() const { return fPageStep; }
  void SetPageStep(Extended Value) { fPageStep = Value; }

  uint8_t DecimalPlaces() const { return ValueEdit->DecimalPlaces(); }
  void SetDecimalPlaces(uint8_t Value) { ValueEdit->SetDecimalPlaces(Value); }
  bool FullAccuracy() const { return ValueEdit->FullAccuracy(); }
  void SetFullAccuracy(bool Value) { ValueEdit->SetFullAccuracy(Value); }
  bool TrimTrailingZeroes() const { return ValueEdit->TrimTrailingZeroes(); }
  void SetTrimTrailingZeroes(bool Value) { ValueEdit->SetTrimTrailingZeroes(Value); }
  bool NegAsBrackets() const { return ValueEdit->NegAsBrackets(); }
  void SetNegAsBrackets(bool Value) { ValueEdit->SetNegAsBrackets(Value); }

protected:
  void StepValue(bool Up, bool Page) override;
  void ValueToBound(bool Up) override;
  void LeaveValue() override { GetValue(); }

  Extended fMax = 100;
  Extended fMin = 0;
  Extended fPageStep = 10;
  Extended fStep = 1;
};

} // namespace kel
