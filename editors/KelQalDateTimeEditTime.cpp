// TKelTimeEdit: a time of day with its hour, minute, second and millisecond.

#include "editors/KelQalDateTimeEdit.h"

#include "calendar/KelQalDateTime.h"
#include "common/KelQalSetters.h"
#include "editors/KelQalNumEditRules.h"
#include "editors/KelQalNumEditSupport_p.h"
#include "numtext/KelQalConvert.h"
#include "platform/KelFormatSettings.h"

namespace kel {

// The editor starts at the time of day now, with both bounds set to that same moment and the
// locale's short time format.
TKelTimeEdit::TKelTimeEdit(QWidget *parent) : TKelBaseEdit(parent) {
  fDataType = btDate;
  resize(70, height());
  fFormatType = etfShortTime;
  fFormat = FormatSettings().ShortTimeFormat;
  StoreTime(kel::Time());
  fBoundLower = fBoundUpper = fTime;
  DoDisplay();
}

// Decodes first and then writes fTime and all four parts together, so the parts always match
// fTime.
void TKelTimeEdit::StoreTime(TTime Value) {
  uint16_t hour, minute, second, millisecond;
  DecodeTimeStrict(Value, hour, minute, second, millisecond);
  fTime = Value;
  fHour = hour;
  fMinute = minute;
  fSecond = second;
  fMillisecond = millisecond;
}

// Builds a new time from the four parts, then stores it, marks it as set by code and shows it.
void TKelTimeEdit::TakeParts(int Hour, int Minute, int Second, int Millisecond) {
  StoreTime(EncodeTimeStrict(Hour, Minute, Second, Millisecond));
  ValueSetByCode();
  ShowNewValue(this);
}

TTime TKelTimeEdit::Time() {
  // Reads any pending typed text first, so the value returned matches what is on screen.
  ConvertText();
  return fTime;
}

void TKelTimeEdit::SetTime(TTime Value) {
  ConvertText();
  // An equal value is skipped only when the editor is not null; on a null editor even the same
  // time is stored and shown.
  if (Value == fTime && !fNull) return;
  StoreTime(Value);
  ValueSetByCode();
  ShowNewValue(this);
}

void TKelTimeEdit::SetAsDateTime(TDateTime Value) { SetTime(TimeOfDay(Value)); }
void TKelTimeEdit::SetAsFloat(Extended Value) { SetTime(TimeOfDay(TDateTime(Value))); }
void TKelTimeEdit::Now() { SetTime(kel::Time()); }

uint16_t TKelTimeEdit::Hour() {
  ConvertText();
  return fHour;
}

void TKelTimeEdit::SetHour(uint16_t Value) {
  ConvertText();
  // The other three parts come from the fields ConvertText has just refreshed from the text.
  if (Value != fHour || fNull) TakeParts(Value, fMinute, fSecond, fMillisecond);
}

uint16_t TKelTimeEdit::Minute() {
  ConvertText();
  return fMinute;
}

void TKelTimeEdit::SetMinute(uint16_t Value) {
  ConvertText();
  if (Value != fMinute || fNull) TakeParts(fHour, Value, fSecond, fMillisecond);
}

uint16_t TKelTimeEdit::Second() {
  ConvertText();
  return fSecond;
}

void TKelTimeEdit::SetSecond(uint16_t Value) {
  ConvertText();
  if (Value != fSecond || fNull) TakeParts(fHour, fMinute, Value, fMillisecond);
}

uint16_t TKelTimeEdit::Millisecond() {
  ConvertText();
  return fMillisecond;
}

void TKelTimeEdit::SetMillisecond(uint16_t Value) {
  ConvertText();
  if (Value != fMillisecond || fNull) TakeParts(fHour, fMinute, fSecond, Value);
}

template <typename F> void TKelTimeEdit::Shift(F Routine, Extended N) {
  ConvertText();
  // The routine may leave the day: 23:00 plus 3 hours is about 1.0833, which wraps to 02:00, while
  // a result of exactly 24:00 stays 1.0.
  StoreTime(WrapAroundMidnight(Routine(N, fTime)));
  ValueSetByCode();
  // A null editor stays null: there was no time to move.
  DoDisplay();
}

void TKelTimeEdit::AddHours(Extended N) { Shift(DateAddHours, N); }
void TKelTimeEdit::SubtractHours(Extended N) { Shift(DateSubtractHours, N); }
void TKelTimeEdit::AddMinutes(Extended N) { Shift(DateAddMinutes, N); }
void TKelTimeEdit::SubtractMinutes(Extended N) { Shift(DateSubtractMinutes, N); }
void TKelTimeEdit::AddSeconds(Extended N) { Shift(DateAddSeconds, N); }
void TKelTimeEdit::SubtractSeconds(Extended N) { Shift(DateSubtractSeconds, N); }

void TKelTimeEdit::SetFormat(const QString &Value) {
  ChangeFormat(Value, *this, [this] { ConvertText(); }, [this] { DoDisplay(); });
}

void TKelTimeEdit::SetFormatType(TKelTimeFormatType Value) {
  ChangeFormatType(Value, [this] { ConvertText(); }, [this] { DoDisplay(); });
}

bool TKelTimeEdit::IsValidChar(QChar Key) {
  // Outside numeric mode any character above the control range is accepted, so AM/PM letters can
  // be typed.
  if (!fNumericOnly) return Key.unicode() > 31;
  const TKelFormat format = TextFormat();
  const TFormatSettings &fs = format.Settings();
  return (Key >= u'0' && Key <= u'9') || Key == u':' || Key == fs.TimeSeparator ||
         Key == fs.DecimalSeparator;
}

void TKelTimeEdit::DoDisplay() {
  if (fNull) return TKelBaseEdit::DoDisplay();
  // Text typed but not yet converted is read first, so the display does not overwrite it with an
  // older value.
  CatchUpWithTyping(ControlText(), [this] { ConvertText(); });
  QString text;
  try {
    text = TimeShownText(fTime, fFormatType, fFormat, BlankWhenZero(), TextFormat());
  } catch (const Exception &) {
    // Refocuses the field before rethrowing, so the user stays on the time that could not be
    // shown.
    RefocusLater();
    throw;
  }
  ShowValueText(this, text);
}

void TKelTimeEdit::ConvertText() {
  ConvertValueText(
      fNull, ControlText(), [this] { StoreTime(0); },
      [this](const QString &Text) { return ReadTime(Text); });
}

bool TKelTimeEdit::ReadTime(const QString &Text) {
  // Blank text is read as midnight when midnight is shown blank, so the text the editor shows
  // reads back to the same value.
  if (TrimBlanks(Text).isEmpty() && BlankWhenZero()) {
    StoreTime(0);
    return true;
  }
  if (const std::optional<TTime> time = TryReadTimeText(Text, fAMPMAllowFirst, TextFormat())) {
    StoreTime(*time);
    return true;
  }
  // With checking on, the error is always thrown; the field is refocused only when OnConvertError
  // returns false. With checking off, the time falls back to midnight and false is returned.
  if (fCheckforErrors) {
    // Leaving the field keeps the focus on what cannot be read.
    if (!OnConvertError()) RefocusLater();
    throw InvalidTimeError(Text);
  }
  StoreTime(0);
  return false;
}

void TKelTimeEdit::ValidateBounds() {
  if (!fBoundsValidation) return;
  fBoundsValidationtype = BoundsCheck(fTime, fBoundLower, fBoundUpper);
  // The lower bound is reported when the value is below it, otherwise the upper one; blanking is
  // turned off so a midnight bound still shows as text.
  const TTime bound = fBoundsValidationtype == evtBelowLower ? fBoundLower : fBoundUpper;
  ReportBounds(fBoundsValidationtype,
               TimeToHoursMinutesText(bound, TextFormat().WithBlankWhenZero(false)));
}

} // namespace kel
