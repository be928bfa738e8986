#pragma once
// The runtime's date and time library: calendar arithmetic on TDateTime values,
// the local clock, and conversion between dates and text by the process-wide
// format settings, read at the moment of each call.
//
// A TDateTime counts days from 30 December 1899; its fraction is the time of day.
// Before that day the whole part is negative and the fraction still counts forward
// from midnight: -1.25 is 29 December 1899 at 06:00.

#include "platform/KelFormatSettings.h"
#include "platform/KelPlatformExport.h"
#include "platform/KelTypes.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace kel {

constexpr int HoursPerDay = 24;
constexpr int MinsPerDay = 24 * 60;
constexpr int SecsPerDay = 24 * 60 * 60;
constexpr int MSecsPerDay = SecsPerDay * 1000;

/// The operating system's broken-down time: wDayOfWeek counts 0 = Sunday.
struct KEL_PLATFORM_EXPORT TSystemTime {
  uint16_t wYear = 0;
  uint16_t wMonth = 0;
  uint16_t wDayOfWeek = 0;
  uint16_t wDay = 0;
  uint16_t wHour = 0;
  uint16_t wMinute = 0;
  uint16_t wSecond = 0;
  uint16_t wMilliseconds = 0;
  bool operator==(const TSystemTime &) const = default;
};

/// 100-nanosecond intervals since 1 January 1601, UTC.
using TFileTime = uint64_t;

KEL_PLATFORM_EXPORT bool IsLeapYear(int32_t Year);
/// 0 for a month outside 1..12.
KEL_PLATFORM_EXPORT int DaysInAMonth(int32_t Year, int Month);

/// The proleptic Gregorian calendar over any whole-day count (day 0 = 30 December
/// 1899), without the 1..9999 limit of EncodeDate/DecodeDate.
KEL_PLATFORM_EXPORT int64_t DayCountOf(int64_t Year, int Month, int Day);
KEL_PLATFORM_EXPORT void DayCountToCivil(int64_t Days, int64_t &Year, int &Month, int &Day);

/// Dates in the years 1..9999. EncodeDate raises EConvertError for an impossible
/// date; DecodeDate for a value outside that range (or not a number).
KEL_PLATFORM_EXPORT bool TryEncodeDate(int32_t Year, int Month, int Day, TDateTime &Date);
KEL_PLATFORM_EXPORT TDateTime EncodeDate(int32_t Year, int Month, int Day);
KEL_PLATFORM_EXPORT void DecodeDate(TDateTime Date, uint16_t &Year, uint16_t &Month, uint16_t &Day);

/// Times of day. EncodeTime raises EConvertError for hour > 23, minute > 59,
/// second > 59 or millisecond > 999; DecodeTime only for a value that is not a
/// finite number. The two are exact inverses for valid times.
KEL_PLATFORM_EXPORT bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime &Time);
KEL_PLATFORM_EXPORT TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec);
KEL_PLATFORM_EXPORT void DecodeTime(TDateTime Time, uint16_t &Hour, uint16_t &Min, uint16_t &Sec,
                                    uint16_t &MSec);

/// 1 = Sunday ... 7 = Saturday.
KEL_PLATFORM_EXPORT int DayOfWeek(TDateTime Date);

/// The local clock: the moment, the date alone and the time of day alone.
KEL_PLATFORM_EXPORT TDateTime Now();
KEL_PLATFORM_EXPORT TDateTime Date();
KEL_PLATFORM_EXPORT TDateTime Time();

/// Stops the clock at a fixed moment (tests install 15 June 2011), or lets it run
/// again with std::nullopt.
KEL_PLATFORM_EXPORT void SetFixedNow(std::optional<TDateTime> Moment);

/// Installs a fixed moment for the scope and puts back whatever was there before.
class KEL_PLATFORM_EXPORT TFixedNowGuard {
public:
  explicit TFixedNowGuard(TDateTime Moment);
  ~TFixedNowGuard();
  TFixedNowGuard(const TFixedNowGuard &) = delete;
  TFixedNowGuard &operator=(const TFixedNowGuard &) = delete;

private:
  std::optional<TDateTime> fSaved;
};

/// Text to dates and times. StrToDate reads two or three numbers separated by the
/// date separator, ordered by the first of d, m and y in the short date format;
/// without a year the current year is used, and a year of one or two digits is
/// placed in the hundred years that start TwoDigitYearCenturyWindow years ago.
/// StrToTime reads `hour[:minute[:second[<decimal separator>millisecond]]]` with an
/// optional AM/PM designator before or after. Both raise EConvertError for
/// anything else.
KEL_PLATFORM_EXPORT TDateTime StrToDate(const QString &S,
                                        const TFormatSettings &Settings = FormatSettings());
KEL_PLATFORM_EXPORT TDateTime StrToDateDef(const QString &S, TDateTime Default,
                                           const TFormatSettings &Settings = FormatSettings());
KEL_PLATFORM_EXPORT bool TryStrToDate(const QString &S, TDateTime &Value,
                                      const TFormatSettings &Settings = FormatSettings());
KEL_PLATFORM_EXPORT TDateTime StrToTime(const QString &S,
                                        const TFormatSettings &Settings = FormatSettings());
KEL_PLATFORM_EXPORT bool TryStrToTime(const QString &S, TDateTime &Value,
                                      const TFormatSettings &Settings = FormatSettings());

/// A date, then after a blank a time, as StrToDate and StrToTime read them; either
/// alone reads too (a date at midnight, a time on day 0).
KEL_PLATFORM_EXPORT TDateTime StrToDateTime(const QString &S,
                                            const TFormatSettings &Settings = FormatSettings());
KEL_PLATFORM_EXPORT bool TryStrToDateTime(const QString &S, TDateTime &Value,
                                          const TFormatSettings &Settings = FormatSettings());

/// Dates and times to text in the format letters of KelFormatSettings.h, plus
///   c        short date, then the long time when the time is not midnight
///   ddddd    short date, dddddd long date; t short time, tt long time
///   e        the year without padding
///   "..." '...'   literal text
/// An "m" that follows an hour stands for minutes; any am/pm marker switches the
/// hours to the twelve-hour clock. Raises EConvertError for a date it cannot decode.
KEL_PLATFORM_EXPORT QString DateTimeToString(const QString &Format, TDateTime DateTime,
                                             const TFormatSettings &Settings = FormatSettings());
KEL_PLATFORM_EXPORT QString DateToStr(TDateTime Date,
                                      const TFormatSettings &Settings = FormatSettings());

/// Broken-down time. SystemTimeToDateTime raises EConvertError for impossible fields.
KEL_PLATFORM_EXPORT void DateTimeToSystemTime(TDateTime DateTime, TSystemTime &SystemTime);
KEL_PLATFORM_EXPORT TDateTime SystemTimeToDateTime(const TSystemTime &SystemTime);

/// The operating system's file-time conversions, without any time-zone shift. They
/// fail (false) outside what a file time can hold: a file time above 2^63 - 1, a
/// year outside 1601..30827 or impossible fields.
KEL_PLATFORM_EXPORT bool FileTimeToSystemTime(TFileTime FileTime, TSystemTime &SystemTime);
KEL_PLATFORM_EXPORT bool SystemTimeToFileTime(const TSystemTime &SystemTime, TFileTime &FileTime);

} // namespace kel
