#pragma once
// Dates and times to text and back, forgiving of what a user types ("25 dec",
// "251211", "+7", "10.30 pm", "24:00"), and the small calendar routines of the
// date editors. The settings and switches come from the format argument F (left
// out: the process-wide ones at the moment of the call); failures raise or give 0,
// empty text or the default as its DateErrors switch says.

#include "calendar/KelCalendarExport.h"
#include "common/KelQalFormat.h"
#include "platform/KelDateLib.h"

#include <QString>
#include <cstdint>

namespace kel {

/// The local clock's date (no time part) and its parts.
KEL_CALENDAR_EXPORT TDateTime TodayDate();
KEL_CALENDAR_EXPORT uint16_t ThisYear();
KEL_CALENDAR_EXPORT uint16_t ThisMonth();
KEL_CALENDAR_EXPORT uint16_t ThisDay();
/// Today's day of the week, 1 = Sunday ... 7 = Saturday, and in ISO numbering.
KEL_CALENDAR_EXPORT int ThisDOW();
KEL_CALENDAR_EXPORT int ThisISODOW();

/// The proleptic Gregorian date of the whole-day part of a value (truncated toward
/// zero). Raises EConvertError for a value that is not a number or lies beyond
/// any calendar (more than 10^12 days from 1899).
KEL_CALENDAR_EXPORT void DayCountToYMD(TDateTime Date, int32_t &Year, int32_t &Month, int32_t &Day);
KEL_CALENDAR_EXPORT void DayCountToYMD(TDateTime Date, uint16_t &Year, uint16_t &Month,
                                       uint16_t &Day);
/// A moment from its day and its time of day (0 <= Time < 1), and back. Before
/// day 0 the time still counts forward from midnight, after the sign: 29 December
/// 1899 at 06:00 is -1.25, not -0.75.
KEL_CALENDAR_EXPORT TDateTime DateTimeOf(TDateTime Day, TTime Time);
KEL_CALENDAR_EXPORT TTime TimeOfDay(TDateTime Moment);

KEL_CALENDAR_EXPORT bool YearIsLeap(uint16_t Year);
KEL_CALENDAR_EXPORT bool YearIsLeap(int32_t Year);

/// EncodeTime/DecodeTime whose failures always raise EConvertError "Invalid Time" /
/// "Invalid Date/Time".
KEL_CALENDAR_EXPORT TDateTime EncodeTimeStrict(int Hour, int Min, int Sec, int MSec);
KEL_CALENDAR_EXPORT void DecodeTimeStrict(TDateTime Time, uint16_t &Hour, uint16_t &Min,
                                          uint16_t &Sec, uint16_t &MSec);

/// Formatting. Empty text for a value within a millisecond of zero (a microday for
/// TimeToFormatText) while BlankWhenZero is on; empty text on failure, when
/// the error also propagates while DateErrors is on.
KEL_CALENDAR_EXPORT QString DateToText(TDateTime Date, const TKelFormat &F = TKelFormat::Current());
KEL_CALENDAR_EXPORT QString DateToFormatText(const QString &Format, TDateTime Date,
                                             const TKelFormat &F = TKelFormat::Current());
KEL_CALENDAR_EXPORT QString TimeToFormatText(const QString &Format, TTime Time,
                                             const TKelFormat &F = TKelFormat::Current());
/// "9:05": hours unpadded, minutes padded, no seconds or designator.
KEL_CALENDAR_EXPORT QString TimeToHoursMinutesText(TTime Time,
                                                   const TKelFormat &F = TKelFormat::Current());

/// Typed time to a time value. AllowFirst takes the first letter of a designator
/// alone ("10:30p"). Empty text gives 0 (the default); on failure 0 (the default),
/// and the parser's error propagates while DateErrors is on.
KEL_CALENDAR_EXPORT TTime TextToTime(const QString &S, bool AllowFirst,
                                     const TKelFormat &F = TKelFormat::Current());
KEL_CALENDAR_EXPORT TTime TextToTimeDef(const QString &S, bool AllowFirst, TTime Default,
                                        const TKelFormat &F = TKelFormat::Current());

/// The two-digit-year rule: a year below 100 placed by Rule (edyCutOff: in 2000 +
/// when 1900 + Year falls before CutOff; edyHistoric: never after this year); a
/// later year, or edyNone, as it is.
KEL_CALENDAR_EXPORT int ApplyYearDigitRule(int Year, TKel2DigitYr Rule, uint16_t CutOff);

/// The order of a date format: 0 day-month-year, 1 month-day-year, 2 year-month-day.
KEL_CALENDAR_EXPORT int DateFormatOrder(const QString &Format);

/// Typed date to a date value in the order of the short date format. "+N" and "-N"
/// count days from today; names of months and days are read; missing parts come
/// from today, and with ImplyHistoric a date without a year is the latest such
/// date not after today. On failure the result is 0 (the default), and while
/// DateErrors is on EConvertError "Invalid Date - <text>" is raised.
KEL_CALENDAR_EXPORT TDateTime TextToDate(const QString &S, bool ImplyHistoric,
                                         const TKelFormat &F = TKelFormat::Current());
KEL_CALENDAR_EXPORT TDateTime TextToDateDef(const QString &S, TDateTime Default,
                                            const TKelFormat &F = TKelFormat::Current());
/// The same with Format standing in for the short date format during the call.
KEL_CALENDAR_EXPORT TDateTime TextToDateFmt(const QString &S, const QString &Format,
                                            const TKelFormat &F = TKelFormat::Current());
KEL_CALENDAR_EXPORT TDateTime TextToDateDefFmt(const QString &S, const QString &Format,
                                               TDateTime Default,
                                               const TKelFormat &F = TKelFormat::Current());

/// The first month (1-12) or day of the week (1 = Sunday) whose short, then long,
/// name begins with S ignoring case; 0 for none.
KEL_CALENDAR_EXPORT int MonthFromText(const QString &S,
                                      const TKelFormat &F = TKelFormat::Current());
KEL_CALENDAR_EXPORT int DOWFromText(const QString &S, const TKelFormat &F = TKelFormat::Current());

/// Between the runtime's numbering (1 = Sunday) and ISO 8601's (1 = Monday); a
/// number outside 1-7 raises EConvertError "Invalid Day of the Week".
KEL_CALENDAR_EXPORT int DOWToISO(int DOW);
KEL_CALENDAR_EXPORT int ISOToDOW(int ISODOW);
KEL_CALENDAR_EXPORT int ISODOWOfDate(TDateTime Date);

/// File times (100 ns since 1 January 1601 UTC) without a zone shift. Moments
/// before 1601 give a file time of 0.
KEL_CALENDAR_EXPORT TDateTime FileTimeToDate(TFileTime FileTime);
KEL_CALENDAR_EXPORT TFileTime DateToFileTime(TDateTime Date);

/// Date arithmetic. A fractional month counts 30 days and a fractional year 365.25;
/// the time of day stays. Months and years keep the day, clamped to the month's
/// last day (31 January + 1 month is 28 or 29 February).
KEL_CALENDAR_EXPORT TDateTime DateAddSeconds(Extended N, TDateTime Date);
KEL_CALENDAR_EXPORT TDateTime DateSubtractSeconds(Extended N, TDateTime Date);
KEL_CALENDAR_EXPORT TDateTime DateAddMinutes(Extended N, TDateTime Date);
KEL_CALENDAR_EXPORT TDateTime DateSubtractMinutes(Extended N, TDateTime Date);
KEL_CALENDAR_EXPORT TDateTime DateAddHours(Extended N, TDateTime Date);
KEL_CALENDAR_EXPORT TDateTime DateSubtractHours(Extended N, TDateTime Date);
KEL_CALENDAR_EXPORT TDateTime DateAddDays(Extended N, TDateTime Date);
KEL_CALENDAR_EXPORT TDateTime DateSubtractDays(Extended N, TDateTime Date);
KEL_CALENDAR_EXPORT TDateTime DateAddWeeks(Extended N, TDateTime Date);
KEL_CALENDAR_EXPORT TDateTime DateSubtractWeeks(Extended N, TDateTime Date);
KEL_CALENDAR_EXPORT TDateTime DateAddMonths(Extended N, TDateTime Date);
KEL_CALENDAR_EXPORT TDateTime DateSubtractMonths(Extended N, TDateTime Date);
KEL_CALENDAR_EXPORT TDateTime DateAddQuarters(Extended N, TDateTime Date);
KEL_CALENDAR_EXPORT TDateTime DateSubtractQuarters(Extended N, TDateTime Date);
KEL_CALENDAR_EXPORT TDateTime DateAddSemesters(Extended N, TDateTime Date);
KEL_CALENDAR_EXPORT TDateTime DateSubtractSemesters(Extended N, TDateTime Date);
KEL_CALENDAR_EXPORT TDateTime DateAddYears(Extended N, TDateTime Date);
KEL_CALENDAR_EXPORT TDateTime DateSubtractYears(Extended N, TDateTime Date);

} // namespace kel
