#include "editors/KelQalDateTimeEditRules.h"

#include "numtext/KelQalConvert.h"
#include "platform/KelExceptions.h"
#include "platform/KelFormatSettings.h"

#include <cmath>

namespace kel {

namespace {

// The value a calendar routine reads, or nothing where it fails. The routine runs
// with its errors on, so that a failure is told from a text that reads as 0.
template <typename Read> std::optional<TDateTime> Tried(Read read) {
  TValueGuard errors(GlobalDateErrors, true);
  try {
    return read();
  } catch (const Exception &) {
    return std::nullopt;
  }
}

} // namespace

QString FormatOf(TKelDateFormatType Type, const QString &Custom) {
  switch (Type) {
  case edfShortDate: return FormatSettings().ShortDateFormat;
  case edfLongDate: return FormatSettings().LongDateFormat;
  case edfCustom: break;
  }
  return Custom;
}

QString FormatOf(TKelTimeFormatType Type, const QString &Custom) {
  switch (Type) {
  case etfShortTime: return FormatSettings().ShortTimeFormat;
  case etfLongTime: return FormatSettings().LongTimeFormat;
  case etfCustom: break;
  }
  return Custom;
}

std::optional<TDateTime> TryReadDateText(const QString &Text, const TDateReading &Reading) {
  TValueGuard digitType(GlobalYearDigitType, Reading.YearDigitType);
  TValueGuard cutOff(GlobalYearCutOff, Reading.YearCutOff);
  return Tried([&] {
    if (Reading.FormatType == edfShortDate) return TextToDate(Text, Reading.ImplyHistoric);
    return TextToDateFmt(Text, FormatOf(Reading.FormatType, Reading.Format));
  });
}

TDateTime ReadDateText(const QString &Text, const TDateReading &Reading) {
  if (const std::optional<TDateTime> date = TryReadDateText(Text, Reading)) return *date;
  throw InvalidDateError(Text);
}

EConvertError InvalidDateError(const QString &Text) {
  return EConvertError(QStringLiteral("Invalid Date ") + Text);
}

QString DateShownText(TDateTime Date, TKelDateFormatType Type, const QString &Custom,
                      bool BlankWhenZero) {
  TValueGuard blank(GlobalBlankWhenZero, BlankWhenZero);
  TValueGuard errors(GlobalDateErrors, false);
  if (Type == edfShortDate) return DateToText(Date);
  return DateToFormatText(FormatOf(Type, Custom), Date);
}

std::optional<TTime> TryReadTimeText(const QString &Text, bool AMPMAllowFirst) {
  return Tried([&] { return TextToTime(Text, AMPMAllowFirst); });
}

TTime ReadTimeText(const QString &Text, bool AMPMAllowFirst) {
  if (const std::optional<TTime> time = TryReadTimeText(Text, AMPMAllowFirst)) return *time;
  throw InvalidTimeError(Text);
}

EConvertError InvalidTimeError(const QString &Text) {
  return EConvertError(QStringLiteral("Invalid Time ") + Text);
}

QString TimeShownText(TTime Time, TKelTimeFormatType Type, const QString &Custom,
                      bool BlankWhenZero) {
  TValueGuard blank(GlobalBlankWhenZero, BlankWhenZero);
  return TimeToFormatText(FormatOf(Type, Custom), Time);
}

TTime WrapAroundMidnight(TDateTime Time) {
  // Before day 0 the calendar counts the time of day forward after the sign, so a
  // time moved back past midnight is already its time of day on the day before.
  if (Time < 0) return TimeOfDay(Time);
  if (Time > 1) return Time - std::trunc(Time);
  return Time;
}

QString NumberShownText(int Value, bool BlankWhenZero) {
  TValueGuard blank(GlobalBlankWhenZero, BlankWhenZero);
  return IntToText(Value);
}

namespace {

// Both name formats list number, short name and long name in that order.
QString NameShown(int format, int value, const QString &shortName, const QString &longName,
                  bool blankWhenZero) {
  switch (format) {
  case 1: return shortName;
  case 2: return longName;
  default: return NumberShownText(value, blankWhenZero);
  }
}

} // namespace

QString NameShownText(TKelMonthFormatType Format, int Value, const QString &ShortName,
                      const QString &LongName, bool BlankWhenZero) {
  static_assert(emfShortMonth == 1 && emfLongMonth == 2);
  return NameShown(Format, Value, ShortName, LongName, BlankWhenZero);
}

QString NameShownText(TKelDOWFormatType Format, int Value, const QString &ShortName,
                      const QString &LongName, bool BlankWhenZero) {
  static_assert(edfShortDOW == 1 && edfLongDOW == 2);
  return NameShown(Format, Value, ShortName, LongName, BlankWhenZero);
}

uint16_t ReadMonthText(const QString &Text) {
  const uint16_t month = TextToWord(Text);
  if (month > 12) return 12;
  if (month > 0) return month;
  return uint16_t(MonthFromText(Text));
}

QString MonthNameOf(int Month, bool Long) {
  if (Month < 1 || Month > 12) return QString();
  const TFormatSettings &fs = FormatSettings();
  return Long ? fs.LongMonthNames[Month] : fs.ShortMonthNames[Month];
}

uint8_t ReadDOWText(const QString &Text, bool ISO8601) {
  const uint16_t number = TextToWord(Text);
  if (number > 7) return 7;
  if (number > 0) return uint8_t(number);
  // Nothing, or a zero, is no day in either numbering; only a name can miss.
  const QString trimmed = TrimBlanks(Text);
  if (trimmed.isEmpty() || IsDigitText(trimmed)) return 0;
  const int dow = DOWFromText(Text);
  return uint8_t(ISO8601 ? DOWToISO(dow) : dow);
}

QString DOWNameOf(int DOW, bool ISO8601, bool Long) {
  if (DOW < 1 || DOW > 7) return QString();
  const int index = ISO8601 ? ISOToDOW(DOW) : DOW;
  const TFormatSettings &fs = FormatSettings();
  return Long ? fs.LongDayNames[index] : fs.ShortDayNames[index];
}

} // namespace kel
