#pragma once
// The calendar spin edits.
//
//   TKelYearSpinEdit   the integer spin edit with a year range (1900..2100) and the
//                      two-digit-year rule applied when the editor is left
//   TKelMonthSpinEdit  a month editor (KelQalDateTimeEditNames.h) that steps
//                      through 1..12, short names by default
//   TKelDOWSpinEdit    a weekday editor that steps through 1..7
//
// The month and weekday spin edits wrap by default, and only from the end value
// itself: with Step 5, up from 10 gives 12 and the next step 1.

#include "editors/KelEditorsExport.h"
#include "editors/KelQalDateTimeEdit.h"
#include "editors/KelQalDateTimeEditNames.h"
#include "editors/KelQalSpinEdit.h"

#include <cstdint>

namespace kel {

/// A year with spin buttons, pulled within Min and Max.
class KEL_EDITORS_EXPORT TKelYearSpinEdit : public TKelBaseSpinEdit {
  Q_OBJECT
  KEL_DESIGNABLE(kel::TKel2DigitYr, YearDigitType)
  KEL_DESIGNABLE(int, Year)
public:
  /// This year in 1900..2100, with the process-wide two-digit-year settings.
  explicit TKelYearSpinEdit(QWidget *parent = nullptr);

  uint16_t Year() { return uint16_t(GetValue()); }
  /// A year below 100 is placed by the two-digit rule.
  void SetYear(uint16_t Value);
  void Today();
  uint16_t YearCutOff() const { return fYearCutOff; }
  void SetYearCutOff(uint16_t Value);
  TKel2DigitYr YearDigitType() const { return fYearDigitType; }
  void SetYearDigitType(TKel2DigitYr Value);

protected:
  /// The typed year placed by the two-digit rule, then pulled within the bounds.
  void LeaveValue() override;

  uint16_t fYearCutOff;
  TKel2DigitYr fYearDigitType;

private:
  int32_t Placed(int32_t Year) const;
};

/// The base of the month and weekday spin editors: a value from 1 to N, held by a month or weekday
/// editor that shows it as its number or name.
class KEL_EDITORS_EXPORT TKelNameSpinEdit : public TKelCustomSpinEdit {
  Q_OBJECT
public:
  int32_t Step() const { return fStep; }
  void SetStep(int32_t Value) { fStep = Value; }
  int32_t PageStep() const { return fPageStep; }
  void SetPageStep(int32_t Value) { fPageStep = Value; }
  /// How many names there are: the value runs from 1 to it.
  int Count() const { return fCount; }

protected:
  TKelNameSpinEdit(QWidget *parent, int Count);

  /// The editor's value, 1..N: 0 (empty, null, unreadable) becomes 1, above N
  /// becomes N, and the editor is set so.
  int GetPart();
  /// 0 becomes 1, above N becomes N; the editor is set when it differs.
  void SetPart(int Value);
  /// The editor's own value, as it reads its text, and writing it.
  virtual int ReadPart() = 0;
  virtual void WritePart(int Value) = 0;

  void StepValue(bool Up, bool Page) override;
  void ValueToBound(bool Up) override { SetPart(Up ? fCount : 1); }
  void LeaveValue() override { GetPart(); }
  bool FocusOnStep() const override { return false; }
  /// A part 1..N, as SetPart takes it.
  bool SetPartOf(const QVariant &Value);

  const int fCount;
  int32_t fPageStep = 3;
  int32_t fStep = 1;
};

/// A month with spin buttons, shown as its number or name, 1 to 12.
class KEL_EDITORS_EXPORT TKelMonthSpinEdit : public TKelNameSpinEdit {
  Q_OBJECT
  KEL_DESIGNABLE(kel::TKelMonthFormatType, MonthFormat)
  KEL_QT_VALUE(int, monthValue, setMonthValue)
  KEL_DESIGNABLE(int, Month)
public:
  /// 97 × 21, this month by its short name.
  explicit TKelMonthSpinEdit(QWidget *parent = nullptr);

  TKelMonthEdit *const ValueEdit;

  uint16_t Month() { return uint16_t(GetPart()); }
  void SetMonth(uint16_t Value) { SetPart(Value); }
  QString MonthShort() { return ValueEdit->MonthShort(); }
  void SetMonthShort(const QString &Value) { ValueEdit->SetMonthShort(Value); }
  QString MonthLong() { return ValueEdit->MonthLong(); }
  void SetMonthLong(const QString &Value) { ValueEdit->SetMonthLong(Value); }
  TKelMonthFormatType MonthFormat() const { return ValueEdit->MonthFormat(); }
  void SetMonthFormat(TKelMonthFormatType Value) { ValueEdit->SetMonthFormat(Value); }
  void Today() { ValueEdit->Today(); }

protected:
  int ReadPart() override { return ValueEdit->Month(); }
  void WritePart(int Value) override { ValueEdit->SetMonth(uint16_t(Value)); }
};

/// A day of the week with spin buttons, shown as its number or name.
class KEL_EDITORS_EXPORT TKelDOWSpinEdit : public TKelNameSpinEdit {
  Q_OBJECT
  KEL_DESIGNABLE(kel::TKelDOWFormatType, DOWFormat)
  KEL_QT_VALUE(int, dayOfWeek, setDayOfWeek)
  KEL_DESIGNABLE(int, DOW)
public:
  /// 97 × 21, today by its short name.
  explicit TKelDOWSpinEdit(QWidget *parent = nullptr);

  TKelDOWEdit *const ValueEdit;

  /// In the editor's numbering: 1 = Sunday, or 1 = Monday with ISO8601.
  uint8_t DOW() { return uint8_t(GetPart()); }
  void SetDOW(uint8_t Value) { SetPart(Value); }
  QString DOWShort() { return ValueEdit->DOWShort(); }
  void SetDOWShort(const QString &Value) { ValueEdit->SetDOWShort(Value); }
  QString DOWLong() { return ValueEdit->DOWLong(); }
  void SetDOWLong(const QString &Value) { ValueEdit->SetDOWLong(Value); }
  TKelDOWFormatType DOWFormat() const { return ValueEdit->DOWFormat(); }
  void SetDOWFormat(TKelDOWFormatType Value) { ValueEdit->SetDOWFormat(Value); }
  bool ISO8601() const { return ValueEdit->ISO8601(); }
  void SetISO8601(bool Value) { ValueEdit->SetISO8601(Value); }
  void Today() { ValueEdit->Today(); }

protected:
  int ReadPart() override { return ValueEdit->DOW(); }
  void WritePart(int Value) override { ValueEdit->SetDOW(uint8_t(Value)); }
};

} // namespace kel
