/*
 * Chooses and calls the calendar routines behind the date, time, month and weekday editors.
 * FormatOf resolves a format type to the locale's short or long format, or to the editor's custom
 * one. Date and time texts are read through Tried, which hands the routine a copy of the caller's
 * format with date errors switched on: the Try functions turn any failure into nullopt, and the
 * Read functions turn it into an EConvertError that carries the text. Shown texts are built with
 * BlankWhenZero set for that one call, and dates with date errors off. Month and weekday numbers
 * and names are read and looked up against the format's settings.
 */
#include "editors/KelQalDateTimeEditRules.h"

#include "numtext/KelQalConvert.h"
#include "platform/KelExceptions.h"
#include "platform/KelFormatSettings.h"
#include "platform/KelTr.h"

#include <cmath>

namespace kel {

namespace {

// F with its date errors set as given.
TKelFormat WithDateErrors(const TKelFormat &F, bool On) {
  // Works on a copy of the switches, so the caller's F is left as it was and only the returned
  // format carries the change.
  TKelSwitches switches = F.Switches();
  switches.DateErrors = On;
  return F.WithSwitches(switches);
}

// The value a calendar routine reads, or nothing where it fails. The routine runs
// with its errors on, so that a failure is told from a text that reads as 0.
template <typename Read> std::optional<TDateTime> Tried(const TKelFormat &F, Read read) {
  const TKelFormat errors = WithDateErrors(F, true);
  try {
    // Only Exception-derived throws become nullopt; anything else still reaches the caller.
    return read(errors);
  } catch (const Exception &) {
    return std::nullopt;
  }
}

} // namespace

QString FormatOf(TKelDateFormatType Type, const QString &Custom, const TKelFormat &F) {
  switch (Type) {
  case edfShortDate: return F.Settings().ShortDateFormat;
  case edfLongDate: return F.Settings().LongDateFormat;
  case edfCustom: break;
  }
  return Custom;
}

QString FormatOf(TKelTimeFormatType Type, const QString &Custom, const TKelFormat &F) {
  switch (Type) {
  case etfShortTime: return F.Settings().ShortTimeFormat;
  case etfLongTime: return F.Settings().LongTimeFormat;
  case etfCustom: break;
  }
  return Custom;
}

std::optional<TDateTime> TryReadDateText(const QString &Text, const TDateReading &Reading,
                                         const TKelFormat &F) {
  // The editor's own two-digit-year rule and cut-off replace those in F for this read only, so two
  // editors can place "25" differently.
  TKelSwitches years = F.Switches();
  years.YearDigitType = Reading.YearDigitType;
  years.YearCutOff = Reading.YearCutOff;
  return Tried(F.WithSwitches(years), [&](const TKelFormat &format) {
    // A short-date editor reads through TextToDate, which takes ImplyHistoric; long and custom
    // editors parse against the resolved format string instead.
    if (Reading.FormatType == edfShortDate) return TextToDate(Text, Reading.ImplyHistoric, format);
    return TextToDateFmt(Text, FormatOf(Reading.FormatType, Reading.Format, format), format);
  });
}

TDateTime ReadDateText(const QString &Text, const TDateReading &Reading, const TKelFormat &F) {
  // The error carries the untrimmed text as the user typed it.
  if (const std::optional<TDateTime> date = TryReadDateText(Text, Reading, F)) return *date;
  throw InvalidDateError(Text);
}

EConvertError InvalidDateError(const QString &Text) {
  return EConvertError(TKelTr::tr("Invalid Date %1").arg(Text));
}

QString DateShownText(TDateTime Date, TKelDateFormatType Type, const QString &Custom,
                      bool BlankWhenZero, const TKelFormat &F) {
  // Blanking is applied before date errors are turned off; both hold only for the copy used to
  // show this one date.
  const TKelFormat shown = WithDateErrors(F.WithBlankWhenZero(BlankWhenZero), false);
  if (Type == edfShortDate) return DateToText(Date, shown);
  return DateToFormatText(FormatOf(Type, Custom, F), Date, shown);
}

std::optional<TTime> TryReadTimeText(const QString &Text, bool AMPMAllowFirst,
                                     const TKelFormat &F) {
  return Tried(F,
               [&](const TKelFormat &format) { return TextToTime(Text, AMPMAllowFirst, format); });
}

TTime ReadTimeText(const QString &Text, bool AMPMAllowFirst, const TKelFormat &F) {
  if (const std::optional<TTime> time = TryReadTimeText(Text, AMPMAllowFirst, F)) return *time;
  throw InvalidTimeError(Text);
}

EConvertError InvalidTimeError(const QString &Text) {
  return EConvertError(TKelTr::tr("Invalid Time %1").arg(Text));
}

QString TimeShownText(TTime Time, TKelTimeFormatType Type, const QString &Custom,
                      bool BlankWhenZero, const TKelFormat &F) {
  return TimeToFormatText(FormatOf(Type, Custom, F), Time, F.WithBlankWhenZero(BlankWhenZero));
}

TTime WrapAroundMidnight(TDateTime Time) {
  // Before day 0 the calendar counts the time of day forward after the sign, so a
  // time moved back past midnight is already its time of day on the day before.
  if (Time < 0) return TimeOfDay(Time);
  // Only the fraction is kept: 26:00 is about 1.0833, which truncates to 0.0833 (02:00). Exactly
  // 1.0 fails the test and stays 24:00, and values from 0 up to 1 pass through unchanged.
  if (Time > 1) return Time - std::trunc(Time);
  return Time;
}

QString NumberShownText(int Value, bool BlankWhenZero, const TKelFormat &F) {
  return IntToText(Value, F.WithBlankWhenZero(BlankWhenZero));
}

namespace {

// Both name formats list number, short name and long name in that order.
QString NameShown(int format, int value, const QString &shortName, const QString &longName,
                  bool blankWhenZero, const TKelFormat &F) {
  // 1 is the short name, 2 the long one, and every other value, 0 included, shows the number.
  switch (format) {
  case 1: return shortName;
  case 2: return longName;
  default: return NumberShownText(value, blankWhenZero, F);
  }
}

} // namespace

QString NameShownText(TKelMonthFormatType Format, int Value, const QString &ShortName,
                      const QString &LongName, bool BlankWhenZero, const TKelFormat &F) {
  // Ties the enum values to the numbers NameShown switches on, so renumbering the enum stops the
  // build instead of showing the wrong name.
  static_assert(emfShortMonth == 1 && emfLongMonth == 2);
  return NameShown(Format, Value, ShortName, LongName, BlankWhenZero, F);
}

QString NameShownText(TKelDOWFormatType Format, int Value, const QString &ShortName,
                      const QString &LongName, bool BlankWhenZero, const TKelFormat &F) {
  static_assert(edfShortDOW == 1 && edfLongDOW == 2);
  return NameShown(Format, Value, ShortName, LongName, BlankWhenZero, F);
}

uint16_t ReadMonthText(const QString &Text, const TKelFormat &F) {
  // A number wins over a name: "15" reads as 12 and "3" as 3. Text that reads as 0, such as "Mar",
  // falls through to the name lookup.
  const uint16_t month = TextToWord(Text, F);
  if (month > 12) return 12;
  if (month > 0) return month;
  return uint16_t(MonthFromText(Text, F));
}

QString MonthNameOf(int Month, bool Long, const TKelFormat &F) {
  // The name tables are indexed by month number directly, so only 1-12 are looked up.
  if (Month < 1 || Month > 12) return QString();
  const TFormatSettings &fs = F.Settings();
  return Long ? fs.LongMonthNames[Month] : fs.ShortMonthNames[Month];
}

uint8_t ReadDOWText(const QString &Text, bool ISO8601, const TKelFormat &F) {
  // "9" reads as 7 and "5" as 5; the number is taken as it stands in either numbering, with no
  // conversion to or from ISO.
  const uint16_t number = TextToWord(Text, F);
  if (number > 7) return 7;
  if (number > 0) return uint8_t(number);
  // Nothing, or a zero, is no day in either numbering; only a name can miss.
  const QString trimmed = TrimBlanks(Text);
  if (trimmed.isEmpty() || IsDigitText(trimmed)) return 0;
  const int dow = DOWFromText(Text, F);
  // The name lookup gives the runtime's numbering, which is converted to ISO only when ISO8601 is
  // set.
  return uint8_t(ISO8601 ? DOWToISO(dow) : dow);
}

QString DOWNameOf(int DOW, bool ISO8601, bool Long, const TKelFormat &F) {
  if (DOW < 1 || DOW > 7) return QString();
  // The name tables are in the runtime's order, so an ISO number is converted before it is used as
  // an index.
  const int index = ISO8601 ? ISOToDOW(DOW) : DOW;
  const TFormatSettings &fs = F.Settings();
  return Long ? fs.LongDayNames[index] : fs.ShortDayNames[index];
}

} // namespace kel
