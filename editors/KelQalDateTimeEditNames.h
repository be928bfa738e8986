#pragma once
// A month or a day of the week as number or name: the text parts of the month and
// weekday spin editors too.
//
//   TKelMonthEdit   1-12; 13 reads as 12, "dec" as 12
//   TKelDOWEdit     1-7 in the runtime's numbering (1 = Sunday) or ISO 8601's
//                   (1 = Monday); 9 reads as 7, "sun" as 1 or 7
//
// The text is what counts: the value getters read it first.

#include "editors/KelQalDateTimeEditRules.h"
#include "editors/KelQalEdit.h"
#include "editors/KelQalValueText.h"

#include <cstdint>

namespace kel {

class TKelMonthEdit : public TKelBaseEdit, protected TKelValueText {
  Q_OBJECT
public:
  explicit TKelMonthEdit(QWidget *parent = nullptr);

  // 0 (nothing) to 12; a value above 12 is ignored.
  uint16_t Month();
  void SetMonth(uint16_t Value);
  // The locale's names of the month; setting one looks the month up (a name that
  // matches none gives 0).
  QString MonthShort();
  void SetMonthShort(const QString &Value);
  QString MonthLong();
  void SetMonthLong(const QString &Value);
  TKelMonthFormatType MonthFormat() const { return fMonthFormat; }
  void SetMonthFormat(TKelMonthFormatType Value);
  uint16_t BoundLower() const { return fBoundLower; }
  void SetBoundLower(uint16_t Value) { fBoundLower = Value; }
  uint16_t BoundUpper() const { return fBoundUpper; }
  void SetBoundUpper(uint16_t Value) { fBoundUpper = Value; }
  // This month.
  void Today();

protected:
  void DoDisplay() override;
  void ConvertText() override;
  void ValidateBounds() override;

  uint16_t fBoundLower = 0;
  uint16_t fBoundUpper = 0;
  uint16_t fMonth = 0;
  TKelMonthFormatType fMonthFormat = emfNumeric;
  QString fMonthShort;
  QString fMonthLong;

private:
  void TakeMonth(uint16_t Value);
};

class TKelDOWEdit : public TKelBaseEdit, protected TKelValueText {
  Q_OBJECT
public:
  explicit TKelDOWEdit(QWidget *parent = nullptr);

  // 0 (nothing) to 7 in the numbering of ISO8601; a value above 7 is ignored. In
  // ISO numbering a typed name that matches no day raises "Invalid Day of the Week".
  uint8_t DOW();
  void SetDOW(uint8_t Value);
  QString DOWShort();
  void SetDOWShort(const QString &Value);
  QString DOWLong();
  void SetDOWLong(const QString &Value);
  TKelDOWFormatType DOWFormat() const { return FDOWFormat; }
  void SetDOWFormat(TKelDOWFormatType Value);
  // Switching reads the text again: a number keeps its value, a name its day.
  bool ISO8601() const { return FISO8601; }
  void SetISO8601(bool Value);
  uint16_t BoundLower() const { return fBoundLower; }
  void SetBoundLower(uint16_t Value) { fBoundLower = Value; }
  uint16_t BoundUpper() const { return fBoundUpper; }
  void SetBoundUpper(uint16_t Value) { fBoundUpper = Value; }
  // Today's day of the week in the editor's numbering.
  void Today();

protected:
  void DoDisplay() override;
  void ConvertText() override;
  void ValidateBounds() override;

  uint16_t fBoundLower = 0;
  uint16_t fBoundUpper = 0;
  uint8_t FDOW = 0;
  TKelDOWFormatType FDOWFormat = edfNumeric;
  QString FDOWShort;
  QString FDOWLong;
  bool FISO8601 = false;

private:
  void TakeDOW(uint8_t Value);
  // The day a name stands for, in the editor's numbering.
  uint8_t DOWOfName(const QString &Value) const;
};

} // namespace kel
