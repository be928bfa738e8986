#pragma once
// A month or a day of the week as number or name: the text parts of the month and
// weekday spin editors too.
//
//   TKelNameOrNumberEdit  what the two share
//   TKelMonthEdit   1-12; 13 reads as 12, "dec" as 12
//   TKelDOWEdit     1-7 in the runtime's numbering (1 = Sunday) or ISO 8601's
//                   (1 = Monday); 9 reads as 7, "sun" as 1 or 7
//
// The text is what counts: the value getters read it first.

#include "editors/KelEditorsExport.h"
#include "editors/KelQalDateTimeEditRules.h"
#include "editors/KelQalEdit.h"
#include "editors/KelQalValueText.h"

#include <cstdint>

namespace kel {

/// What the month and weekday editors share: a number shown as itself or as a
/// name, read from the text only when asked, checked against plain bounds on
/// leaving. A descendant stores a value with its names (TakeValue), reads a text
/// (ReadValue) and says what it shows (ShownName).
class KEL_EDITORS_EXPORT TKelNameOrNumberEdit : public TKelBaseEdit, protected TKelValueText {
  Q_OBJECT
  KEL_DESIGNABLE(int, BoundLower)
  KEL_DESIGNABLE(int, BoundUpper)
public:
  uint16_t BoundLower() const { return fBoundLower; }
  void SetBoundLower(uint16_t Value) { fBoundLower = Value; }
  uint16_t BoundUpper() const { return fBoundUpper; }
  void SetBoundUpper(uint16_t Value) { fBoundUpper = Value; }

protected:
  explicit TKelNameOrNumberEdit(QWidget *parent);

  virtual uint16_t NameValue() const = 0;
  virtual void TakeValue(uint16_t Value) = 0;
  /// The value of a text that is not empty.
  virtual uint16_t ReadValue(const QString &Text) = 0;
  /// The text for the value in the editor's format.
  virtual QString ShownName() const = 0;

  /// The descendant's constructor: the value it starts with is also both bounds.
  void StartWith(uint16_t Value);
  /// The value setters' rule: a new value, or any value given to a null editor, is
  /// stored with its names and shown.
  void SetNameValue(uint16_t Value);

  void DoDisplay() override;
  void ConvertText() override;
  void ValidateBounds() override;

  uint16_t fBoundLower = 0;
  uint16_t fBoundUpper = 0;
};

/// A month typed as its number or name. Month, MonthShort and MonthLong read the text first and
/// never raise: a text that names no month reads as 0. Bounds are checked on leaving.
class KEL_EDITORS_EXPORT TKelMonthEdit : public TKelNameOrNumberEdit {
  Q_OBJECT
  KEL_DESIGNABLE(kel::TKelMonthFormatType, MonthFormat)
  KEL_QT_VALUE(int, monthValue, setMonthValue)
public:
  explicit TKelMonthEdit(QWidget *parent = nullptr) : TKelMonthEdit(parent, emfNumeric) {}
  /// Shows this month in Format from the start, without first showing its number.
  TKelMonthEdit(QWidget *parent, TKelMonthFormatType Format);

  /// 0 (nothing) to 12; a value above 12 is ignored.
  uint16_t Month();
  void SetMonth(uint16_t Value);
  /// The locale's names of the month; setting one looks the month up (a name that
  /// matches none gives 0).
  QString MonthShort();
  void SetMonthShort(const QString &Value);
  QString MonthLong();
  void SetMonthLong(const QString &Value);
  TKelMonthFormatType MonthFormat() const { return fMonthFormat; }
  void SetMonthFormat(TKelMonthFormatType Value);
  /// This month.
  void Today();

protected:
  uint16_t NameValue() const override { return fMonth; }
  void TakeValue(uint16_t Value) override;
  uint16_t ReadValue(const QString &Text) override;
  QString ShownName() const override;

  uint16_t fMonth = 0;
  TKelMonthFormatType fMonthFormat = emfNumeric;
  QString fMonthShort;
  QString fMonthLong;
};

/// A day of the week typed as its number or name. Reading converts the text first; in ISO numbering
/// a name that matches no day raises EConvertError "Invalid Day of the Week".
class KEL_EDITORS_EXPORT TKelDOWEdit : public TKelNameOrNumberEdit {
  Q_OBJECT
  KEL_DESIGNABLE(kel::TKelDOWFormatType, DOWFormat)
  // In the editor's numbering.
  KEL_QT_VALUE(int, dayOfWeek, setDayOfWeek)
public:
  explicit TKelDOWEdit(QWidget *parent = nullptr) : TKelDOWEdit(parent, edfNumeric) {}
  /// Shows today's day in Format from the start, without first showing its number.
  TKelDOWEdit(QWidget *parent, TKelDOWFormatType Format);

  /// 0 (nothing) to 7 in the numbering of ISO8601; a value above 7 is ignored. In
  /// ISO numbering a typed name that matches no day raises "Invalid Day of the Week".
  uint8_t DOW();
  void SetDOW(uint8_t Value);
  QString DOWShort();
  void SetDOWShort(const QString &Value);
  QString DOWLong();
  void SetDOWLong(const QString &Value);
  TKelDOWFormatType DOWFormat() const { return FDOWFormat; }
  void SetDOWFormat(TKelDOWFormatType Value);
  /// Switching reads the text again: a number keeps its value, a name its day.
  bool ISO8601() const { return FISO8601; }
  void SetISO8601(bool Value);
  /// Today's day of the week in the editor's numbering.
  void Today();

protected:
  uint16_t NameValue() const override { return FDOW; }
  void TakeValue(uint16_t Value) override;
  uint16_t ReadValue(const QString &Text) override;
  QString ShownName() const override;

  uint8_t FDOW = 0;
  TKelDOWFormatType FDOWFormat = edfNumeric;
  QString FDOWShort;
  QString FDOWLong;
  bool FISO8601 = false;

private:
  /// The day a name stands for, in the editor's numbering.
  uint8_t DOWOfName(const QString &Value) const;
};

} // namespace kel
