#include "editors/KelQalDateTimeSpinEdit.h"

#include "calendar/KelQalDateTime.h"

namespace kel {

// ---- TKelYearSpinEdit -------------------------------------------------------------

TKelYearSpinEdit::TKelYearSpinEdit(QWidget *parent)
    : TKelBaseSpinEdit(parent,
                       [](QWidget *p) -> TKelPosEdit * {
                         return new TKelSpinValueEdit<TKelIntEdit>(p, ThisYear());
                       }),
      fYearCutOff(GlobalYearCutOff), fYearDigitType(GlobalYearDigitType) {
  // The editor is made showing this year, and the bounds go in as they are, so that
  // it shows one value: not first 0, nor the 1900 that the lower bound would pull
  // its 0 up to. Reading the value pulls a clock outside them to the nearest.
  fMax = 2100;
  fMin = 1900;
  GetValue();
}

int32_t TKelYearSpinEdit::Placed(int32_t Year) const {
  return Year >= 0 && Year < 100 ? ApplyYearDigitRule(Year, fYearDigitType, fYearCutOff) : Year;
}

void TKelYearSpinEdit::SetYear(uint16_t Value) {
  if (Value != Year()) SetValue(Placed(Value));
}

void TKelYearSpinEdit::Today() { SetYear(ThisYear()); }

void TKelYearSpinEdit::SetYearCutOff(uint16_t Value) {
  if (SetIfChanged(fYearCutOff, Value)) SetValue(Placed(ValueEdit->AsInteger()));
}

void TKelYearSpinEdit::SetYearDigitType(TKel2DigitYr Value) {
  if (SetIfChanged(fYearDigitType, Value)) SetValue(Placed(ValueEdit->AsInteger()));
}

void TKelYearSpinEdit::LeaveValue() {
  const int32_t typed = ValueEdit->AsInteger();
  const int32_t placed = Placed(typed);
  if (placed != typed) ValueEdit->SetAsInteger(placed);
  TKelBaseSpinEdit::LeaveValue();
}

// ---- TKelNameSpinEdit -------------------------------------------------------------

TKelNameSpinEdit::TKelNameSpinEdit(QWidget *parent, int Count)
    : TKelCustomSpinEdit(parent, 81, 97), fCount(Count) {
  fWrap = true;
}

int TKelNameSpinEdit::GetPart() {
  const int value = ReadPart();
  if (value >= 1 && value <= fCount) return value;
  const int normal = value > fCount ? fCount : 1;
  WritePart(normal);
  return normal;
}

void TKelNameSpinEdit::SetPart(int Value) {
  Value = std::clamp(Value, 1, fCount);
  if (Value != ReadPart()) WritePart(Value);
}

void TKelNameSpinEdit::StepValue(bool Up, bool Page) {
  SetPart(SteppedValue(GetPart(), Page ? fPageStep : fStep, 1, fCount, fWrap, Up));
}

// ---- TKelMonthSpinEdit, TKelDOWSpinEdit -------------------------------------------

TKelMonthSpinEdit::TKelMonthSpinEdit(QWidget *parent)
    : TKelNameSpinEdit(parent, 12), ValueEdit(new TKelMonthEdit(this, emfShortMonth)) {
  SetValueEdit(ValueEdit);
}

TKelDOWSpinEdit::TKelDOWSpinEdit(QWidget *parent)
    : TKelNameSpinEdit(parent, 7), ValueEdit(new TKelDOWEdit(this, edfShortDOW)) {
  SetValueEdit(ValueEdit);
}

} // namespace kel
