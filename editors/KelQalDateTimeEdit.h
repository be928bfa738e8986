#pragma once
// The calendar editors.
//
//   TKelYearEdit     a year, with the two-digit-year rule applied on leaving
//     TKelDateEdit   a date, with its year, month and day, in the short, long or
//                    a custom format; file times; calendar arithmetic
//   TKelTimeEdit     a time of day with its hour ... millisecond; wraps at midnight
//   TKelMonthEdit, TKelDOWEdit (KelQalDateTimeEditNames.h): a month or a day of the
//                    week as number or name
//
// The text is what counts: a getter reads the text on show, so a value read while
// the user types is the value of what is typed (errors are only raised on leaving
// the field). Setters read it too before they change one part, so the other parts
// are those on show. Every text goes through the calendar routines
// (KelQalDateTimeEditRules.h).

#include "editors/KelEditorsExport.h"
#include "editors/KelQalDateTimeEditNames.h"
#include "editors/KelQalEdit.h"
#include "editors/KelQalQtValue.h"
#include "editors/KelQalValueText.h"
#include "platform/KelDateLib.h"
#include "platform/KelTypes.h"

#include <cstdint>

namespace kel {

/// The warning a form designer gives for a format set while the type is not custom.
inline const QString FormatOnlyCustomWarning =
    QStringLiteral("Format can only be changed for FormatType = edfCustom");

/// What the date and time editors share of their format: its type, and the custom
/// format that only the custom type takes. Read is the editor's reading of its text
/// before a change, Show its display after it.
template <typename Type, Type Custom> class TKelEditFormat {
public:
  /// The format in force: the locale's short or long one, or the custom one.
  QString Format() const { return FormatOf(fFormatType, fFormat); }
  Type FormatType() const { return fFormatType; }

protected:
  template <typename Read, typename Show>
  void ChangeFormat(const QString &Value, const TComponentState &State, Read read, Show show) {
    if (Value == fFormat) return;
    // A stored form may give the format before its type.
    if (fFormatType == Custom || State.IsLoading()) {
      read();
      fFormat = Value;
      show();
    } else if (State.IsDesigning()) {
      ShowWarningBox(FormatOnlyCustomWarning);
    }
  }
  template <typename Read, typename Show> void ChangeFormatType(Type Value, Read read, Show show) {
    if (Value == fFormatType) return;
    read();
    fFormatType = Value;
    if (Value != Custom) fFormat = FormatOf(Value, fFormat);
    show();
  }

  QString fFormat;
  Type fFormatType{};
};

/// A year. Year() reads the text first: while typing it is what is typed (11), on leaving the
/// two-digit-year rule applies (2011). A number beyond 16 bits keeps the last good year and is
/// reported on leaving ("Invalid Value"). The Qt face, year, never raises.
class KEL_EDITORS_EXPORT TKelYearEdit : public TKelBaseEdit, protected TKelValueText {
  Q_OBJECT
  KEL_DESIGNABLE(kel::TKel2DigitYr, YearDigitType)
  KEL_DESIGNABLE(int, BoundLowerYear)
  KEL_DESIGNABLE(int, BoundUpperYear)
  KEL_QT_VALUE(int, year, setYear)
public:
  explicit TKelYearEdit(QWidget *parent = nullptr);

  /// Reads the text first. While typing the year is what is typed (11); leaving the
  /// field applies the two-digit rule (2011).
  virtual uint16_t Year();
  virtual void SetYear(uint16_t Value);
  virtual void Today();
  /// Of the year held, without reading the text.
  bool IsLeapYear() const;

  uint16_t BoundLowerYear() const { return fBoundLowerYear; }
  void SetBoundLowerYear(uint16_t Value) { fBoundLowerYear = Value; }
  uint16_t BoundUpperYear() const { return fBoundUpperYear; }
  void SetBoundUpperYear(uint16_t Value) { fBoundUpperYear = Value; }
  uint16_t YearCutOff() const { return fYearCutOff; }
  void SetYearCutOff(uint16_t Value);
  TKel2DigitYr YearDigitType() const { return fYearDigitType; }
  void SetYearDigitType(TKel2DigitYr Value);

protected:
  TKelYearEdit(QWidget *parent, TKelMadeAsBase);

  bool IsValidChar(QChar Key) override;
  void DoDisplay() override;
  void ConvertText() override;
  void ValidateBounds() override;
  /// The year bounds check, also the date editor's with BoundsYearEnable.
  void ValidateYearBounds();

  uint16_t fBoundLowerYear = 0;
  uint16_t fBoundUpperYear = 0;
  uint16_t fYear = 0;
  uint16_t fYearCutOff = 0;
  TKel2DigitYr fYearDigitType = edyCutOff;
};

/// A date in the short, long or a custom format, with its year, month and day. Date, AsDateTime,
/// AsFloat and the getters and setters of the parts read the text first (a setter keeps the other
/// parts on show) and raise EConvertError "Invalid Date" for a text that is no date; a value beyond
/// any calendar raises and changes nothing. The Qt face, date, never raises.
class KEL_EDITORS_EXPORT TKelDateEdit : public TKelYearEdit,
                                        public TKelEditFormat<TKelDateFormatType, edfCustom> {
  Q_OBJECT
  KEL_DESIGNABLE(kel::TKelDateFormatType, FormatType)
  KEL_QT_VALUE(QDate, date, setDate)
public:
  explicit TKelDateEdit(QWidget *parent = nullptr);

  void SetYear(uint16_t Value) override;
  /// Today's date.
  void Today() override;
  uint16_t Month();
  void SetMonth(uint16_t Value);
  /// A day beyond the month's last gives the first of the month (31 in April is
  /// 1 April).
  uint16_t Day();
  void SetDay(uint16_t Value);
  /// The date as set keeps a fraction of a day; AsDateTime and AsFloat take whole
  /// days only. Reading converts the text first, and a text that is no date raises
  /// (as do the getters of its parts and names); the Qt face, date, does not.
  TDateTime Date();
  void SetDate(TDateTime Value);
  TDateTime AsDateTime() { return Date(); }
  void SetAsDateTime(TDateTime Value);
  Extended AsFloat() { return Date(); }
  void SetAsFloat(Extended Value);
  /// The date as a file time; 0 for 1 January 1601 and before.
  TFileTime AsFileStamp();
  void SetAsFileStamp(TFileTime Value);

  /// Only a custom format can be set; for the others a form designer warns.
  void SetFormat(const QString &Value);
  void SetFormatType(TKelDateFormatType Value);
  TDateTime BoundLower() const { return fBoundLower; }
  void SetBoundLower(TDateTime Value) { fBoundLower = Value; }
  TDateTime BoundUpper() const { return fBoundUpper; }
  void SetBoundUpper(TDateTime Value) { fBoundUpper = Value; }
  /// Bounds on the year alone; excludes BoundsEnabled.
  bool BoundsYearEnable() const { return fYearValidation; }
  void SetBoundsYearEnable(bool Value);
  void SetBoundsEnabled(bool Value) override;
  /// An empty text is 1 January 1601 (file time 0), and that date or an earlier one
  /// shows as empty text. Excludes BlankWhenZero.
  bool BlankWhenFileTimeIsZero() const { return fBlankWhenFileTimeIsZero; }
  void SetBlankWhenFileTimeIsZero(bool Value);
  void SetBlankWhenZero(bool Value) override;
  /// A date typed without a year is the latest such date not after today.
  bool ImplyHistoric() const { return fImplyHistoric; }
  void SetImplyHistoric(bool Value) { fImplyHistoric = Value; }
  bool IgnoreConvertError() const { return fIgnoreConvertError; }
  void SetIgnoreConvertError(bool Value) { fIgnoreConvertError = Value; }
  /// Called with the text before it is read; may rewrite it.
  const TKelConvertEvent &OnBeforeConvert() const { return fOnBeforeConvert; }
  void SetOnBeforeConvert(TKelConvertEvent Value) { fOnBeforeConvert = std::move(Value); }

  /// Calendar arithmetic on the date on show.
  void AddDays(int32_t N);
  void SubtractDays(int32_t N);
  void AddWeeks(int32_t N);
  void SubtractWeeks(int32_t N);
  /// Keeps the day, clamped to the month's last (31 January + 1 is 28 February).
  void AddMonths(int32_t N);
  void SubtractMonths(int32_t N);
  void AddQuarters(int32_t N);
  void SubtractQuarters(int32_t N);
  void AddSemesters(int32_t N);
  void SubtractSemesters(int32_t N);
  void AddYears(int32_t N);
  void SubtractYears(int32_t N);

  /// The day of the week (1 = Sunday; ISO: 1 = Monday) and the names of the month
  /// and the day; 0 or empty text while the editor is null or empty.
  int GetDOW();
  int GetISO_DOW();
  QString GetShortMonth();
  QString GetLongMonth();
  QString GetShortDOW();
  QString GetLongDOW();

protected:
  /// Every character: dates are typed with names and any separator.
  bool IsValidChar(QChar) override { return true; }
  void DoDisplay() override;
  void ConvertText() override;
  void ValidateBounds() override;

  bool fBlankWhenFileTimeIsZero = false;
  TDateTime fBoundLower = 0;
  TDateTime fBoundUpper = 0;
  uint16_t fDay = 0;
  TDateTime fDate = 0;
  uint16_t fMonth = 0;
  bool fImplyHistoric = false;

private:
  /// Stores a date and its parts; a value beyond any calendar raises first.
  void StoreDate(TDateTime Value);
  /// The date of the parts, or the first of that month for a day it does not have.
  void TakeParts(int Year, int Month, int Day);
  /// The date the calendar routine gives for the date on show, shown.
  template <typename F> void Shift(F Routine, int32_t N);
  /// Neither null nor empty: there is a date to name.
  bool HoldsDate();
  bool ReadDate(const QString &Text);
  TDateReading Reading() const;

  TKelConvertEvent fOnBeforeConvert;
};

/// A time of day with its hours to milliseconds; arithmetic wraps at midnight. Time and the getters
/// of its parts read the text first and raise EConvertError "Invalid Time" for a text that is no
/// time; setting an impossible part raises and changes nothing. The Qt face, time, never raises.
class KEL_EDITORS_EXPORT TKelTimeEdit : public TKelBaseEdit,
                                        public TKelEditFormat<TKelTimeFormatType, etfCustom>,
                                        protected TKelValueText {
  Q_OBJECT
  KEL_DESIGNABLE(kel::TKelTimeFormatType, FormatType)
  KEL_QT_VALUE(QTime, time, setTime)
public:
  explicit TKelTimeEdit(QWidget *parent = nullptr);

  /// The time of day; reads the text first, and a text that is no time raises
  /// "Invalid Time" (as do the getters of its parts); the Qt face, time, does not.
  TTime Time();
  void SetTime(TTime Value);
  TTime AsTime() { return Time(); }
  void SetAsTime(TTime Value) { SetTime(Value); }
  /// A date and time gives its time of day.
  TDateTime AsDateTime() { return Time(); }
  void SetAsDateTime(TDateTime Value);
  Extended AsFloat() { return Time(); }
  void SetAsFloat(Extended Value);
  /// The current time of day.
  void Now();

  /// An impossible part raises "Invalid Time" and changes nothing.
  uint16_t Hour();
  void SetHour(uint16_t Value);
  uint16_t Minute();
  void SetMinute(uint16_t Value);
  uint16_t Second();
  void SetSecond(uint16_t Value);
  uint16_t Millisecond();
  void SetMillisecond(uint16_t Value);

  /// Times wrap around midnight: 23:00 + 3 hours is 02:00.
  void AddHours(Extended N);
  void SubtractHours(Extended N);
  void AddMinutes(Extended N);
  void SubtractMinutes(Extended N);
  void AddSeconds(Extended N);
  void SubtractSeconds(Extended N);

  void SetFormat(const QString &Value);
  void SetFormatType(TKelTimeFormatType Value);
  TTime BoundLower() const { return fBoundLower; }
  void SetBoundLower(TTime Value) { fBoundLower = Value; }
  TTime BoundUpper() const { return fBoundUpper; }
  void SetBoundUpper(TTime Value) { fBoundUpper = Value; }
  /// Only digits and the separators can be typed (no AM/PM).
  bool NumericOnly() const { return fNumericOnly; }
  void SetNumericOnly(bool Value) { fNumericOnly = Value; }
  /// The first letter of a designator stands for it ("10:30p").
  bool AMPMAllowFirst() const { return fAMPMAllowFirst; }
  void SetAMPMAllowFirst(bool Value) { fAMPMAllowFirst = Value; }
  bool IgnoreConvertError() const { return fIgnoreConvertError; }
  void SetIgnoreConvertError(bool Value) { fIgnoreConvertError = Value; }

protected:
  bool IsValidChar(QChar Key) override;
  void DoDisplay() override;
  void ConvertText() override;
  void ValidateBounds() override;

  TTime fBoundLower = 0;
  TTime fBoundUpper = 0;
  uint16_t fHour = 0;
  uint16_t fMillisecond = 0;
  uint16_t fMinute = 0;
  bool fNumericOnly = true;
  uint16_t fSecond = 0;
  TTime fTime = 0;
  bool fAMPMAllowFirst = false;

private:
  /// Stores a time of day and its parts; a value that is no time raises first.
  void StoreTime(TTime Value);
  /// The time of the parts; an impossible part raises "Invalid Time" first.
  void TakeParts(int Hour, int Minute, int Second, int Millisecond);
  template <typename F> void Shift(F Routine, Extended N);
  bool ReadTime(const QString &Text);
};

} // namespace kel
