// TKelYearEdit and TKelDateEdit: a year, and a date with its year, month and day.

#include "editors/KelQalDateTimeEdit.h"

#include "calendar/KelQalDateTime.h"
#include "common/KelQalSetters.h"
#include "editors/KelQalNumEditRules.h"
#include "editors/KelQalNumEditSupport_p.h"
#include "numtext/KelQalConvert.h"
#include "platform/KelFormatSettings.h"
#include "platform/KelTr.h"

#include <cmath>

namespace kel {

namespace {

// 1 January 1601, where file times start.
constexpr TDateTime kFileTimeZero = -109205;

} // namespace

// ---- TKelYearEdit -----------------------------------------------------------------

TKelYearEdit::TKelYearEdit(QWidget *parent) : TKelYearEdit(parent, TKelMadeAsBase()) {
  // The clock is read once, so the year and both bounds start equal.
  fYear = ThisYear();
  fBoundLowerYear = fBoundUpperYear = fYear;
  DoDisplay();
}

// The class being made reads the clock once for its own value, and takes this
// year and its bounds from it.
TKelYearEdit::TKelYearEdit(QWidget *parent, TKelMadeAsBase) : TKelBaseEdit(parent) {
  // Only the shared setup runs here: this form sets no year and no bounds, and takes the global
  // two-digit cut-off and digit type.
  fDataType = btDate;
  resize(46, height());
  fYearCutOff = GlobalYearCutOff;
  fYearDigitType = GlobalYearDigitType;
}

uint16_t TKelYearEdit::Year() {
  // Pending typed text is read first, so the year returned matches what is shown.
  ConvertText();
  return fYear;
}

void TKelYearEdit::SetYear(uint16_t Value) {
  ConvertText();
  // An equal year is still applied while the editor is null.
  if (Value == fYear && !fNull) return;
  fYear = Value;
  ValueSetByCode();
  ShowNewValue(this);
}

void TKelYearEdit::Today() { SetYear(ThisYear()); }

bool TKelYearEdit::IsLeapYear() const { return YearIsLeap(fYear); }

void TKelYearEdit::SetYearCutOff(uint16_t Value) {
  // Redisplays only when SetIfChanged reports a change.
  if (SetIfChanged(fYearCutOff, Value)) DoDisplay();
}

void TKelYearEdit::SetYearDigitType(TKel2DigitYr Value) {
  if (SetIfChanged(fYearDigitType, Value)) DoDisplay();
}

// Only digits are accepted as keys, so no sign or separator can be typed.
bool TKelYearEdit::IsValidChar(QChar Key) { return Key >= u'0' && Key <= u'9'; }

void TKelYearEdit::DoDisplay() {
  if (fNull) return TKelBaseEdit::DoDisplay();
  // Typed text not yet read is converted first, so the rule below works on the current year.
  CatchUpWithTyping(ControlText(), [this] { ConvertText(); });
  const bool blankWhenZero = BlankWhenZero();
  // An empty field that is to stay empty holds no year to complete.
  if (fYear > 0 || !blankWhenZero)
    fYear = uint16_t(ApplyYearDigitRule(fYear, fYearDigitType, fYearCutOff));
  ShowValueText(this, NumberShownText(fYear, blankWhenZero, TextFormat()));
}

void TKelYearEdit::ConvertText() {
  ConvertValueText(
      fNull, ControlText(), [this] { fYear = 0; },
      [this](const QString &Text) {
        // The two-digit rule waits for the display: while typing 11 is 11. A
        // number beyond a year's 16 bits is refused, and the last good year stays.
        const std::optional<int64_t> year = TextToInt64Within(Text, 0, UINT16_MAX);
        // Text outside 0 to 65535 or not a number keeps the last good year, raising only when
        // fCheckforErrors is set.
        if (!year) {
          if (fCheckforErrors) RaiseConvertError(TKelTr::tr("Invalid Value"));
          return false;
        }
        fYear = uint16_t(*year);
        return true;
      });
}

void TKelYearEdit::ValidateBounds() {
  if (fBoundsValidation) ValidateYearBounds();
}

void TKelYearEdit::ValidateYearBounds() {
  // The lower bound is reported when the year is below it; in every other case the upper bound is.
  fBoundsValidationtype = BoundsCheck(fYear, fBoundLowerYear, fBoundUpperYear);
  const uint16_t bound =
      fBoundsValidationtype == evtBelowLower ? fBoundLowerYear : fBoundUpperYear;
  ReportBounds(fBoundsValidationtype, IntToText(bound));
}

// ---- TKelDateEdit -----------------------------------------------------------------

TKelDateEdit::TKelDateEdit(QWidget *parent) : TKelYearEdit(parent, TKelMadeAsBase()) {
  resize(100, height());
  fFormatType = edfShortDate;
  fFormat = FormatSettings().ShortDateFormat;
  // StoreDate also sets fYear, so the year bounds take this year from today.
  StoreDate(TodayDate());
  fBoundLowerYear = fBoundUpperYear = fYear;
  fBoundLower = fBoundUpper = fDate;
  ValueSetByCode();
  DoDisplay();
}

void TKelDateEdit::StoreDate(TDateTime Value) {
  // Every date change goes through here, keeping fDate, fYear, fMonth and fDay in agreement.
  uint16_t year, month, day;
  DayCountToYMD(Value, year, month, day);
  fDate = Value;
  fYear = year;
  fMonth = month;
  fDay = day;
}

void TKelDateEdit::TakeParts(int Year, int Month, int Day) {
  TDateTime date;
  // A day the month lacks falls back to the 1st: 31 February 2023 becomes 1 February 2023.
  if (!TryEncodeDate(Year, Month, Day, date)) date = EncodeDate(Year, Month, 1);
  StoreDate(date);
  ValueSetByCode();
  ShowNewValue(this);
}

void TKelDateEdit::SetYear(uint16_t Value) {
  ConvertText();
  // Goes through TakeParts, so the month and day stay and only the year changes.
  if (Value != fYear || fNull) TakeParts(Value, fMonth, fDay);
}

void TKelDateEdit::Today() { SetDate(TodayDate()); }

uint16_t TKelDateEdit::Month() {
  ConvertText();
  return fMonth;
}

void TKelDateEdit::SetMonth(uint16_t Value) {
  ConvertText();
  if (Value != fMonth || fNull) TakeParts(fYear, Value, fDay);
}

uint16_t TKelDateEdit::Day() {
  ConvertText();
  return fDay;
}

void TKelDateEdit::SetDay(uint16_t Value) {
  ConvertText();
  if (Value != fDay || fNull) TakeParts(fYear, fMonth, Value);
}

TDateTime TKelDateEdit::Date() {
  ConvertText();
  return fDate;
}

void TKelDateEdit::SetDate(TDateTime Value) {
  ConvertText();
  // An equal date is still applied while the editor is null.
  if (Value == fDate && !fNull) return;
  StoreDate(Value);
  ValueSetByCode();
  ShowNewValue(this);
}

// std::trunc drops the time of day, rounding toward zero for negative values as well.
void TKelDateEdit::SetAsDateTime(TDateTime Value) { SetDate(std::trunc(Value)); }
void TKelDateEdit::SetAsFloat(Extended Value) { SetDate(std::trunc(TDateTime(Value))); }

TFileTime TKelDateEdit::AsFileStamp() { return DateToFileTime(Date()); }

void TKelDateEdit::SetAsFileStamp(TFileTime Value) {
  SetDate(std::trunc(FileTimeToDate(Value)));
}

void TKelDateEdit::SetFormat(const QString &Value) {
  // ChangeFormat receives the steps to read the text and to redisplay it.
  ChangeFormat(Value, *this, [this] { ConvertText(); }, [this] { DoDisplay(); });
}

void TKelDateEdit::SetFormatType(TKelDateFormatType Value) {
  ChangeFormatType(Value, [this] { ConvertText(); }, [this] { DoDisplay(); });
}

void TKelDateEdit::SetBoundsYearEnable(bool Value) {
  // Year bounds and date bounds exclude each other: turning one on turns the other off.
  if (Value) SetBoundsEnabled(false);
  fYearValidation = Value;
}

void TKelDateEdit::SetBoundsEnabled(bool Value) {
  if (Value) fYearValidation = false;
  TKelYearEdit::SetBoundsEnabled(Value);
}

void TKelDateEdit::SetBlankWhenFileTimeIsZero(bool Value) {
  if (Value == fBlankWhenFileTimeIsZero) return;
  // The text is read under the old setting before it changes.
  ConvertText();
  fBlankWhenFileTimeIsZero = Value;
  // Blank-when-zero and blank-when-file-time-is-zero exclude each other.
  if (Value) fBlankWhenZero = false;
  DoDisplay();
}

void TKelDateEdit::SetBlankWhenZero(bool Value) {
  if (Value) fBlankWhenFileTimeIsZero = false;
  TKelYearEdit::SetBlankWhenZero(Value);
}

template <typename F> void TKelDateEdit::Shift(F Routine, int32_t N) {
  ConvertText();
  // The routine receives N as Extended together with the current date, and StoreDate splits its
  // result into parts.
  StoreDate(Routine(Extended(N), fDate));
  ValueSetByCode();
  // A null editor stays null: there was no date to move.
  DoDisplay();
}

void TKelDateEdit::AddDays(int32_t N) { Shift(DateAddDays, N); }
void TKelDateEdit::SubtractDays(int32_t N) { Shift(DateSubtractDays, N); }
void TKelDateEdit::AddWeeks(int32_t N) { Shift(DateAddWeeks, N); }
void TKelDateEdit::SubtractWeeks(int32_t N) { Shift(DateSubtractWeeks, N); }
void TKelDateEdit::AddMonths(int32_t N) { Shift(DateAddMonths, N); }
void TKelDateEdit::SubtractMonths(int32_t N) { Shift(DateSubtractMonths, N); }
void TKelDateEdit::AddQuarters(int32_t N) { Shift(DateAddQuarters, N); }
void TKelDateEdit::SubtractQuarters(int32_t N) { Shift(DateSubtractQuarters, N); }
void TKelDateEdit::AddSemesters(int32_t N) { Shift(DateAddSemesters, N); }
void TKelDateEdit::SubtractSemesters(int32_t N) { Shift(DateSubtractSemesters, N); }
void TKelDateEdit::AddYears(int32_t N) { Shift(DateAddYears, N); }
void TKelDateEdit::SubtractYears(int32_t N) { Shift(DateSubtractYears, N); }

bool TKelDateEdit::HoldsDate() {
  ConvertText();
  // A date is held only when the editor is not null and its text is not blank.
  return !fNull && !TrimBlanks(ControlText()).isEmpty();
}

// Each of these reads 0 or empty text when no date is held.
int TKelDateEdit::GetDOW() { return HoldsDate() ? DayOfWeek(fDate) : 0; }
int TKelDateEdit::GetISO_DOW() { return HoldsDate() ? ISODOWOfDate(fDate) : 0; }
QString TKelDateEdit::GetShortMonth() {
  return HoldsDate() ? MonthNameOf(fMonth, false, TextFormat()) : QString();
}
QString TKelDateEdit::GetLongMonth() {
  return HoldsDate() ? MonthNameOf(fMonth, true, TextFormat()) : QString();
}
QString TKelDateEdit::GetShortDOW() {
  return HoldsDate() ? DOWNameOf(DayOfWeek(fDate), false, false, TextFormat()) : QString();
}
QString TKelDateEdit::GetLongDOW() {
  return HoldsDate() ? DOWNameOf(DayOfWeek(fDate), false, true, TextFormat()) : QString();
}

TDateReading TKelDateEdit::Reading() const {
  return {fFormatType, fFormat, fYearDigitType, fYearCutOff, fImplyHistoric};
}

void TKelDateEdit::DoDisplay() {
  if (fNull) return TKelBaseEdit::DoDisplay();
  CatchUpWithTyping(ControlText(), [this] { ConvertText(); });
  // Blank for any date whose whole part is at or before 1 January 1601: -109205 shows empty,
  // -109204 shows.
  const bool blank = fBlankWhenFileTimeIsZero && !(std::trunc(fDate) > kFileTimeZero);
  ShowValueText(this,
                blank ? QString()
                      : DateShownText(fDate, fFormatType, fFormat, BlankWhenZero(), TextFormat()));
}

void TKelDateEdit::ConvertText() {
  ConvertValueText(
      fNull, ControlText(), [this] { StoreDate(0); },
      [this](const QString &Text) { return ReadDate(Text); });
}

bool TKelDateEdit::ReadDate(const QString &Shown) {
  QString text = Shown;
  // The hook may rewrite the text before anything reads it.
  if (fOnBeforeConvert) fOnBeforeConvert(this, text);
  if (TrimBlanks(text).isEmpty()) {
    // Blank text reads as the file-time zero before blank-when-zero is tried; with neither set it
    // goes on to be parsed.
    if (fBlankWhenFileTimeIsZero) {
      StoreDate(kFileTimeZero);
      return true;
    }
    if (BlankWhenZero()) {
      StoreDate(0);
      return true;
    }
  }
  if (const std::optional<TDateTime> date = TryReadDateText(text, Reading(), TextFormat())) {
    StoreDate(*date);
    return true;
  }
  if (fCheckforErrors) {
    // Leaving the field keeps the focus on what cannot be read.
    if (!OnConvertError()) RefocusLater();
    // The error is raised after the refocus is scheduled, so callers see the exception.
    throw InvalidDateError(text);
  }
  // Without error checking, unreadable text gives date 0 and a false result.
  StoreDate(0);
  return false;
}

void TKelDateEdit::ValidateBounds() {
  // Year validation takes precedence over date bounds.
  if (fYearValidation) return ValidateYearBounds();
  if (!fBoundsValidation) return;
  fBoundsValidationtype = BoundsCheck(fDate, fBoundLower, fBoundUpper);
  const TDateTime bound = fBoundsValidationtype == evtBelowLower ? fBoundLower : fBoundUpper;
  // The bound is shown in the short date format, whatever the editor's own format.
  const QString boundText = DateShownText(bound, edfShortDate, QString(), false, TextFormat());
  ReportBounds(fBoundsValidationtype, boundText);
}

} // namespace kel
