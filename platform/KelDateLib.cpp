/*
 * Dates are doubles counting days from 30 December 1899, with the fraction as the time of day, and
 * a proleptic Gregorian day algorithm converts them to and from year, month and day. Text is
 * parsed by splitting numbers on the settings' separators and reading them in the order the short
 * date format names them. TDateTimeWriter writes text by walking a format string once. Now() reads
 * the clock unless SetFixedNow or a TFixedNowGuard has set gFixedNow, and Date(), Time() and
 * two-digit year expansion all go through it. The system-time and file-time routines map the same
 * day numbers to broken-down fields and to 100-nanosecond ticks since 1601.
 */
#include "platform/KelDateLib.h"
#include "platform/KelTr.h"

#include "platform/KelExceptions.h"

#include <QDateTime>
#include <cmath>
#include <iterator>

#ifdef Q_OS_UNIX
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>
#endif

namespace kel {

namespace {

// Day 0 of TDateTime (30 December 1899) counted in the civil-day numbering below,
// whose day 0 is 1 January 1970.
constexpr int64_t kDateDelta = -25569;
// 1 January 1601, the epoch of file times, as a TDateTime day.
constexpr int64_t kFileTimeEpochDay = -109205;
// File times count 100-nanosecond ticks, 10000 to the millisecond.
constexpr uint64_t kFileTicksPerMSec = 10000;
constexpr uint64_t kFileTicksPerDay = uint64_t(MSecsPerDay) * kFileTicksPerMSec;
// Day numbers of 1 January 0001 and 31 December 9999.
constexpr int64_t kMinDateDay = -693593;
constexpr int64_t kMaxDateDay = 2958465;

// When set, Now() returns this moment instead of reading the clock; SetFixedNow and TFixedNowGuard
// write it.
std::optional<TDateTime> gFixedNow;

// The year is shifted to start in March so that 29 February ends its year, and era counts 400-year
// blocks of 146097 days. For 1 January 1970: y=1969, era=4, yoe=369, doy=306, doe=135080, and
// 4*146097+135080-719468 = 0.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2;
  // Subtracting 399 first makes the division floor for negative years.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil: the day number is split into eras and March-based years, and month and
// day are read from the day of year with the 153/5 month-length pattern.
void CivilFromDays(int64_t z, int64_t &y, int &m, int &d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  // January and February belong to the next civil year in the March-based count, hence the +1.
  y = yoe + era * 400 + (m <= 2);
}

// The whole-day part of a date, truncated toward zero.
bool DayOf(TDateTime date, int64_t &day) {
  // The range test comes before the cast, so no out-of-range double is converted to int64_t.
  if (!std::isfinite(date)) return false;
  const double whole = std::trunc(date);
  if (whole < double(kMinDateDay) || whole > double(kMaxDateDay)) return false;
  day = int64_t(whole);
  return true;
}

// Milliseconds since midnight; the fraction counts forward from midnight on both
// sides of day 0, and never rounds up into the next day.
bool MSecOfDay(TDateTime time, int &msec) {
  if (!std::isfinite(time)) return false;
  // The fraction's magnitude is taken, so -1.25 reads as 06:00 just as 1.25 does.
  const double ms = std::round(std::fabs(time - std::trunc(time)) * MSecsPerDay);
  // A fraction within half a millisecond of a whole day would round to 86400000; it is held at the
  // day's last millisecond instead.
  msec = ms >= MSecsPerDay ? MSecsPerDay - 1 : int(ms);
  return true;
}

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

void SkipBlanks(QStringView s, qsizetype &pos) {
  // QChar::isSpace is used, so any Unicode white space is skipped, not only codes up to 32.
  while (pos < s.size() && s[pos].isSpace())
    ++pos;
}

// Reads a run of ASCII digits. The value saturates instead of overflowing: no
// caller accepts a number that large anyway.
bool ReadNumber(QStringView s, qsizetype &pos, int &value, int &digits) {
  value = 0;
  digits = 0;
  while (pos < s.size() && IsAsciiDigit(s[pos])) {
    // Beyond a million, digits are still consumed and counted but no longer added.
    if (value < 1000000) value = value * 10 + (s[pos].unicode() - u'0');
    ++digits;
    ++pos;
  }
  return digits > 0;
}

enum TDateOrder { doDMY, doMDY, doYMD };

// The first D, M or Y in the short date format decides, in either case: "yyyy-mm-dd" reads year
// first, and a format with none of them reads day first.
TDateOrder DateOrderOf(const QString &format) {
  for (QChar c : format) {
    switch (c.toUpper().unicode()) {
    case u'D': return doDMY;
    case u'M': return doMDY;
    case u'Y': return doYMD;
    default: break;
    }
  }
  return doDMY;
}

// With a window of 0 the year lands in the current century: 25 in 2024 is 2025. Otherwise it lands
// at or after this year minus the window: with 50 in 2024 the pivot is 1974, so 25 becomes 2025
// and 80 becomes 1980.
int ExpandTwoDigitYear(int year, const TFormatSettings &fs) {
  uint16_t thisYear, month, day;
  DecodeDate(Date(), thisYear, month, day);
  if (fs.TwoDigitYearCenturyWindow == 0) return year + thisYear / 100 * 100;
  const int pivot = thisYear - fs.TwoDigitYearCenturyWindow;
  year += pivot / 100 * 100;
  if (year < pivot) year += 100;
  return year;
}

bool ParseDate(const QString &text, const TFormatSettings &fs, TDateTime &value) {
  // Outer blanks are trimmed, but no blank may stand between a number and a separator.
  const QStringView s = QStringView(text).trimmed();
  int numbers[3];
  int digits[3];
  int count = 0;
  qsizetype pos = 0;
  for (;;) {
    // A fourth number, an empty field or a trailing separator fails here: "1/2/" reads 2, passes
    // the separator, then finds no digits.
    if (count == 3 || !ReadNumber(s, pos, numbers[count], digits[count])) return false;
    ++count;
    if (pos == s.size()) break;
    if (s[pos] != fs.DateSeparator) return false;
    ++pos;
  }
  // A lone number is never a date.
  if (count < 2) return false;

  int year, month, day, yearDigits = 4;
  const TDateOrder order = DateOrderOf(fs.ShortDateFormat);
  // With two numbers the current year is used. Only day-first formats put the day first;
  // month-first and year-first both read month, then day. yearDigits stays 4, so the current year
  // is never expanded.
  if (count == 2) {
    uint16_t y, m, d;
    DecodeDate(Date(), y, m, d);
    year = y;
    month = order == doDMY ? numbers[1] : numbers[0];
    day = order == doDMY ? numbers[0] : numbers[1];
  } else {
    switch (order) {
    case doDMY: day = numbers[0], month = numbers[1], year = numbers[2]; break;
    case doMDY: month = numbers[0], day = numbers[1], year = numbers[2]; break;
    case doYMD: year = numbers[0], month = numbers[1], day = numbers[2]; break;
    }
    // The digit count of the year field decides expansion: "5/6/07" is expanded, while "5/6/0007"
    // is year 7.
    yearDigits = digits[order == doYMD ? 0 : 2];
  }
  if (yearDigits <= 2) year = ExpandTwoDigitYear(year, fs);
  // Month and day ranges are checked only here, by TryEncodeDate.
  return TryEncodeDate(year, month, day, value);
}

enum TDesignator { dsNone, dsAM, dsPM };

// The longest of the locale's and the plain English designators found at pos,
// ignoring case.
TDesignator ReadDesignator(QStringView s, qsizetype &pos, const TFormatSettings &fs) {
  // Locale strings come before the English ones, and a candidate replaces the current match only
  // when it is strictly longer, so the locale wins on equal length; empty locale strings are
  // skipped.
  const struct {
    QStringView text;
    TDesignator kind;
  } candidates[] = {{fs.TimeAMString, dsAM}, {fs.TimePMString, dsPM}, {u"AM", dsAM}, {u"PM", dsPM}};
  TDesignator found = dsNone;
  qsizetype length = 0;
  for (const auto &c : candidates) {
    if (c.text.isEmpty() || c.text.size() <= length) continue;
    if (s.mid(pos).startsWith(c.text, Qt::CaseInsensitive)) {
      found = c.kind;
      length = c.text.size();
    }
  }
  // With no designator, pos stays where it was.
  pos += length;
  return found;
}

bool ParseTime(const QString &text, const TFormatSettings &fs, TDateTime &value) {
  const QStringView s(text);
  qsizetype pos = 0;
  SkipBlanks(s, pos);
  // A designator may lead the time, as in "PM 3:15", or follow it, but only one is read.
  TDesignator designator = ReadDesignator(s, pos, fs);
  SkipBlanks(s, pos);

  // Minutes, seconds and milliseconds default to 0, so "9" alone is 09:00.
  int hour, minute = 0, second = 0, msec = 0, digits;
  if (!ReadNumber(s, pos, hour, digits)) return false;
  if (pos < s.size() && s[pos] == fs.TimeSeparator) {
    ++pos;
    if (!ReadNumber(s, pos, minute, digits)) return false;
    if (pos < s.size() && s[pos] == fs.TimeSeparator) {
      ++pos;
      if (!ReadNumber(s, pos, second, digits)) return false;
      // The digits after the decimal separator are taken as a count of milliseconds, so
      // TryEncodeTime refuses a count above 999.
      if (pos < s.size() && s[pos] == fs.DecimalSeparator) {
        ++pos;
        if (!ReadNumber(s, pos, msec, digits)) return false;
      }
    }
  }
  SkipBlanks(s, pos);
  if (designator == dsNone) {
    designator = ReadDesignator(s, pos, fs);
    SkipBlanks(s, pos);
  }
  // Anything left over, such as a second designator or stray text, makes the time invalid.
  if (pos != s.size()) return false;

  // With a designator the hour must be 1 to 12: 12 AM becomes 0, 12 PM stays 12, and 3 PM becomes
  // 15.
  if (designator != dsNone) {
    if (hour < 1 || hour > 12) return false;
    if (hour == 12) hour = 0;
    if (designator == dsPM) hour += 12;
  }
  return TryEncodeTime(hour, minute, second, msec, value);
}

// Wraps text in single quotes for the error messages below.
QString Quoted(const QString &text) { return u'\'' + text + u'\''; }

// One pass over a format string. Date fields are decoded on first use, so that a
// time-only format never fails on a date it does not show.
class TDateTimeWriter {
public:
  // The time of day is decoded once up front, so a non-finite value throws here, before any text
  // is written.
  TDateTimeWriter(TDateTime value, const TFormatSettings &fs) : fValue(value), fs(fs) {
    if (!MSecOfDay(value, fMSec))
      throw EConvertError(TKelTr::tr("Invalid argument to time decode"));
  }

  void Write(const QString &format, int depth);
  QString Result;

private:
  // The date is decoded only when a date field first needs it, and then reused.
  void NeedDate() {
    if (!fDateDecoded) {
      DecodeDate(fValue, fYear, fMonth, fDay);
      fDateDecoded = true;
    }
  }
  void Number(int value, int width) {
    if (value < 0) {
      Result += QString::number(value).rightJustified(width, u'0');
      return;
    }
    // Digits straight into the result, with no text made for each number.
    char16_t digits[16];
    int count = int(std::size(digits));
    // Digits fill the buffer from its end, then zeros are added in front up to width: 7 with width
    // 2 gives "07". The 16 slots bound both digits and padding.
    do {
      digits[--count] = char16_t(u'0' + value % 10);
      value /= 10;
    } while (value != 0 && count > 0);
    while (count > 0 && int(std::size(digits)) - count < width)
      digits[--count] = u'0';
    Result.append(reinterpret_cast<const QChar *>(digits + count),
                  qsizetype(std::size(digits)) - count);
  }
  static bool HasTwelveHourMarker(const QString &format);
  qsizetype WriteMarker(QStringView rest, bool &handled);

  TDateTime fValue;
  const TFormatSettings &fs;
  int fMSec = 0;
  bool fDateDecoded = false;
  uint16_t fYear = 0, fMonth = 0, fDay = 0;
};

// Any am/pm, a/p or ampm outside quotes anywhere in the format switches every hour field of that
// format to the 12-hour clock.
bool TDateTimeWriter::HasTwelveHourMarker(const QString &format) {
  bool quoted = false;
  QChar quote;
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format[i];
    if (quoted) {
      // A quoted part ends only at the same quote character that opened it.
      quoted = c != quote;
    } else if (c == u'"' || c == u'\'') {
      quoted = true;
      quote = c;
    } else if (c == u'a' || c == u'A') {
      const QStringView rest = QStringView(format).mid(i);
      if (rest.startsWith(u"am/pm", Qt::CaseInsensitive) ||
          rest.startsWith(u"a/p", Qt::CaseInsensitive) ||
          rest.startsWith(u"ampm", Qt::CaseInsensitive))
        return true;
    }
  }
  return false;
}

// am/pm and a/p keep the case they are written in; ampm shows the locale's strings.
qsizetype TDateTimeWriter::WriteMarker(QStringView rest, bool &handled) {
  // Noon and later count as afternoon.
  const bool afternoon = fMSec >= MSecsPerDay / 2;
  handled = true;
  if (rest.startsWith(u"am/pm", Qt::CaseInsensitive)) {
    // The marker's own letters are copied: "AM/PM" writes "PM" in the afternoon, and "am/pm"
    // writes "am" in the morning.
    Result += afternoon ? rest.mid(3, 2) : rest.left(2);
    return 5;
  }
  if (rest.startsWith(u"a/p", Qt::CaseInsensitive)) {
    Result += afternoon ? rest.mid(2, 1) : rest.left(1);
    return 3;
  }
  if (rest.startsWith(u"ampm", Qt::CaseInsensitive)) {
    Result += afternoon ? fs.TimePMString : fs.TimeAMString;
    return 4;
  }
  // An 'a' that starts no marker is left for the caller to write as a literal.
  handled = false;
  return 0;
}

void TDateTimeWriter::Write(const QString &format, int depth) {
  // A settings format that names itself (a short date of "ddddd") must not recurse
  // for ever.
  if (depth > 2) return;
  // The twelve-hour test runs for each format string, so a nested settings format decides for
  // itself.
  const bool twelveHour = HasTwelveHourMarker(format);
  // The time fields come from fMSec once: 45296789 ms is 12:34:56.789.
  const int hour = fMSec / 3600000, minute = fMSec / 60000 % 60, second = fMSec / 1000 % 60,
            msec = fMSec % 1000;
  bool afterHour = false;
  const qsizetype n = format.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = format[i];
    if (c == u'"' || c == u'\'') {
      // An unclosed quote takes the rest of the format as literal text.
      qsizetype close = format.indexOf(c, i + 1);
      if (close < 0) close = n;
      Result += QStringView(format).mid(i + 1, close - i - 1);
      i = close + 1;
      continue;
    }
    // Only ASCII letters are folded to lower case, and run counts how often the same letter
    // repeats in either case.
    const char16_t lower = c.unicode() < 128 ? QChar::toLower(c.unicode()) : c.unicode();
    qsizetype run = 1;
    while (i + run < n && QChar::toLower(format[i + run].unicode()) == lower)
      ++run;
    // Each field sets used to the characters it consumes, and the rest of a long run is handled on
    // the next turn, so seven d's write the long date and then a one-digit day.
    qsizetype used = run;
    switch (lower) {
    case u'c':
      used = 1;
      Write(fs.ShortDateFormat, depth + 1);
      // The time follows the date only when it is not exactly midnight.
      if (fMSec != 0) {
        Result += u' ';
        Write(fs.LongTimeFormat, depth + 1);
      }
      break;
    case u'd':
      NeedDate();
      used = std::min<qsizetype>(run, 6);
      switch (used) {
      case 1: Number(fDay, 1); break;
      case 2: Number(fDay, 2); break;
      // Day names are indexed by DayOfWeek, 1 for Sunday to 7 for Saturday.
      case 3: Result += fs.ShortDayNames[DayOfWeek(fValue)]; break;
      case 4: Result += fs.LongDayNames[DayOfWeek(fValue)]; break;
      case 5: Write(fs.ShortDateFormat, depth + 1); break;
      default: Write(fs.LongDateFormat, depth + 1); break;
      }
      break;
    case u'e':
      NeedDate();
      Number(fYear, 1);
      break;
    case u'y':
      NeedDate();
      // One or two y's give two digits; three or more consume the whole run and give four.
      if (run <= 2)
        Number(fYear % 100, 2);
      else
        Number(fYear, 4);
      break;
    case u'm':
      // An m right after an hour field is minutes: in "hh:mm" the colon is not a letter and leaves
      // afterHour set, while in "mm/dd" the m is the month.
      if (afterHour) {
        used = std::min<qsizetype>(run, 2);
        Number(minute, int(used));
        break;
      }
      NeedDate();
      used = std::min<qsizetype>(run, 4);
      if (used <= 2)
        Number(fMonth, int(used));
      else
        Result += used == 3 ? fs.ShortMonthNames[fMonth] : fs.LongMonthNames[fMonth];
      break;
    case u'h': {
      used = std::min<qsizetype>(run, 2);
      int h = hour;
      if (twelveHour) {
        // Midnight and noon both show as 12 on the 12-hour clock.
        h %= 12;
        if (h == 0) h = 12;
      }
      Number(h, int(used));
      break;
    }
    case u'n':
      used = std::min<qsizetype>(run, 2);
      Number(minute, int(used));
      break;
    case u's':
      used = std::min<qsizetype>(run, 2);
      Number(second, int(used));
      break;
    case u'z':
      // Three or more z's write three digits and consume three; fewer are taken one character at a
      // time.
      used = run >= 3 ? 3 : 1;
      Number(msec, int(used));
      break;
    case u't':
      used = std::min<qsizetype>(run, 2);
      // One t is the short time format, two or more the long one.
      Write(used == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, depth + 1);
      break;
    case u'a': {
      bool handled;
      used = WriteMarker(QStringView(format).mid(i), handled);
      if (!handled) {
        used = 1;
        Result += c;
      }
      break;
    }
    // Slash and colon stand for the settings' separators, not for themselves.
    case u'/':
      used = 1;
      Result += fs.DateSeparator;
      break;
    case u':':
      used = 1;
      Result += fs.TimeSeparator;
      break;
    default:
      used = 1;
      Result += c;
      break;
    }
    // Only letters reset afterHour, so separators and blanks between h and m keep the minute
    // reading.
    if (c.isLetter()) afterHour = lower == u'h';
    i += used;
  }
}

} // namespace

// Gregorian rule: 1900 is not a leap year, 2000 is.
bool IsLeapYear(int32_t Year) { return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0); }

int DaysInAMonth(int32_t Year, int Month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A bad month gives 0, so every day then fails TryEncodeDate's test.
  if (Month < 1 || Month > 12) return 0;
  return Month == 2 && IsLeapYear(Year) ? 29 : kDays[Month - 1];
}

int64_t DayCountOf(int64_t Year, int Month, int Day) {
  // 1 January 1970 is day 25569, so 30 December 1899 is day 0 and 1 January 1900 is day 2.
  return DaysFromCivil(Year, Month, Day) - kDateDelta;
}

void DayCountToCivil(int64_t Days, int64_t &Year, int &Month, int &Day) {
  CivilFromDays(Days + kDateDelta, Year, Month, Day);
}

bool TryEncodeDate(int32_t Year, int Month, int Day, TDateTime &Date) {
  // Year, then month through DaysInAMonth, then day are all checked before any day count is made.
  if (Year < 1 || Year > 9999 || Day < 1 || Day > DaysInAMonth(Year, Month)) return false;
  Date = TDateTime(DayCountOf(Year, Month, Day));
  return true;
}

TDateTime EncodeDate(int32_t Year, int Month, int Day) {
  TDateTime date;
  if (!TryEncodeDate(Year, Month, Day, date))
    throw EConvertError(TKelTr::tr("Invalid argument to date encode"));
  return date;
}

void DecodeDate(TDateTime Date, uint16_t &Year, uint16_t &Month, uint16_t &Day) {
  int64_t day;
  // The day part is truncated toward zero, so -1.5 is day -1, 29 December 1899.
  if (!DayOf(Date, day)) throw EConvertError(TKelTr::tr("Invalid argument to date decode"));
  int64_t y;
  int m, d;
  DayCountToCivil(day, y, m, d);
  Year = uint16_t(y);
  Month = uint16_t(m);
  Day = uint16_t(d);
}

bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime &Time) {
  if (Hour < 0 || Hour > 23 || Min < 0 || Min > 59 || Sec < 0 || Sec > 59 || MSec < 0 || MSec > 999)
    return false;
  // Whole milliseconds since midnight over the length of a day: 12:00:00.000 is 0.5.
  Time = TDateTime(((Hour * 60 + Min) * 60 + Sec) * 1000 + MSec) / MSecsPerDay;
  return true;
}

TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec) {
  TDateTime time;
  if (!TryEncodeTime(Hour, Min, Sec, MSec, time))
    throw EConvertError(TKelTr::tr("Invalid argument to time encode"));
  return time;
}

void DecodeTime(TDateTime Time, uint16_t &Hour, uint16_t &Min, uint16_t &Sec, uint16_t &MSec) {
  int ms;
  if (!MSecOfDay(Time, ms)) throw EConvertError(TKelTr::tr("Invalid argument to time decode"));
  Hour = uint16_t(ms / 3600000);
  Min = uint16_t(ms / 60000 % 60);
  Sec = uint16_t(ms / 1000 % 60);
  MSec = uint16_t(ms % 1000);
}

int DayOfWeek(TDateTime Date) {
  if (!std::isfinite(Date)) throw EConvertError(TKelTr::tr("Invalid argument to date decode"));
  // Day 0 was a Saturday.
  const double r = std::fmod(std::trunc(Date) - 1, 7.0);
  // Day 1 gives fmod 0 and so 1, a Sunday; day 0 gives -1, raised to 6, and so 7.
  return int(r < 0 ? r + 7 : r) + 1;
}

#ifdef Q_OS_UNIX
namespace {

// Qt's current date-time has the C library read the zone again at every call, a
// system call that looks at the zone file, and every editor that shows today pays
// it when it is made. The zone is looked at again once a second, and at once when
// TZ changes, so a zone changed while the program runs still shows within a
// second.
void RecheckZone(time_t Second) {
  static std::mutex guard;
  // -1 matches no second, so the first call always runs tzset.
  static time_t checked = -1;
  static std::string zone;
  static bool hadZone = false;
  const std::lock_guard lock(guard);
  const char *tz = std::getenv("TZ");
  // A change between set and unset, or to another value, counts as a new zone.
  const bool zoneChanged = (tz != nullptr) != hadZone || (tz && zone != tz);
  if (Second == checked && !zoneChanged) return;
  checked = Second;
  hadZone = tz != nullptr;
  zone = tz ? tz : "";
  // localtime_r is not required to read the zone itself, so this tzset is what keeps the later
  // conversion current.
  tzset();
}

} // namespace

TDateTime Now() {
  if (gFixedNow) return *gFixedNow;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  RecheckZone(now.tv_sec);
  tm local{};
  // Milliseconds are truncated from the nanoseconds, not rounded.
  localtime_r(&now.tv_sec, &local);
  // A leap second reads as the last second of its minute.
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                    int(now.tv_nsec / 1000000));
}
#else
TDateTime Now() {
  if (gFixedNow) return *gFixedNow;
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return EncodeDate(d.year(), d.month(), d.day()) +
         EncodeTime(t.hour(), t.minute(), t.second(), t.msec());
}
#endif

// Truncation leaves the whole day, midnight of today.
TDateTime Date() { return std::trunc(Now()); }

TDateTime Time() {
  const TDateTime now = Now();
  // The fraction's magnitude is taken, so a date before day 0 still gives a forward time.
  return std::fabs(now - std::trunc(now));
}

void SetFixedNow(std::optional<TDateTime> Moment) { gFixedNow = Moment; }

// The previous fixed moment is saved here and restored on destruction, so guards nest.
TFixedNowGuard::TFixedNowGuard(TDateTime Moment) : fSaved(gFixedNow) { gFixedNow = Moment; }
TFixedNowGuard::~TFixedNowGuard() { gFixedNow = fSaved; }

bool TryStrToDate(const QString &S, TDateTime &Value, const TFormatSettings &Settings) {
  return ParseDate(S, Settings, Value);
}

TDateTime StrToDate(const QString &S, const TFormatSettings &Settings) {
  TDateTime value;
  if (!ParseDate(S, Settings, value))
    throw EConvertError(TKelTr::tr("%1 is not a valid date").arg(Quoted(S)));
  return value;
}

TDateTime StrToDateDef(const QString &S, TDateTime Default, const TFormatSettings &Settings) {
  TDateTime value;
  return ParseDate(S, Settings, value) ? value : Default;
}

bool TryStrToTime(const QString &S, TDateTime &Value, const TFormatSettings &Settings) {
  return ParseTime(S, Settings, Value);
}

TDateTime StrToTime(const QString &S, const TFormatSettings &Settings) {
  TDateTime value;
  if (!ParseTime(S, Settings, value))
    throw EConvertError(TKelTr::tr("%1 is not a valid time").arg(Quoted(S)));
  return value;
}

bool TryStrToDateTime(const QString &S, TDateTime &Value, const TFormatSettings &Settings) {
  // The text splits at its first blank into a date and a time; with no blank it is tried as a
  // date, then as a time.
  const QString s = S.trimmed();
  const qsizetype blank = s.indexOf(u' ');
  if (blank < 0) return ParseDate(s, Settings, Value) || ParseTime(s, Settings, Value);
  TDateTime date, time;
  if (!ParseDate(s.left(blank), Settings, date) || !ParseTime(s.mid(blank + 1), Settings, time))
    return false;
  // Before day 0 the time of day still counts forward, after the sign.
  Value = date < 0 ? date - time : date + time;
  return true;
}

TDateTime StrToDateTime(const QString &S, const TFormatSettings &Settings) {
  TDateTime value;
  if (!TryStrToDateTime(S, value, Settings))
    throw EConvertError(TKelTr::tr("%1 is not a valid date and time").arg(Quoted(S)));
  return value;
}

QString DateTimeToString(const QString &Format, TDateTime DateTime,
                         const TFormatSettings &Settings) {
  TDateTimeWriter writer(DateTime, Settings);
  // An empty format means "c": the short date, then the long time unless it is midnight.
  writer.Write(Format.isEmpty() ? QStringLiteral("c") : Format, 0);
  return writer.Result;
}

QString DateToStr(TDateTime Date, const TFormatSettings &Settings) {
  return DateTimeToString(Settings.ShortDateFormat, Date, Settings);
}

void DateTimeToSystemTime(TDateTime DateTime, TSystemTime &SystemTime) {
  // The fields go into a local first, so a throw from DecodeDate leaves SystemTime as it was.
  TSystemTime st;
  DecodeDate(DateTime, st.wYear, st.wMonth, st.wDay);
  DecodeTime(DateTime, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds);
  // wDayOfWeek runs from 0 for Sunday to 6 for Saturday.
  st.wDayOfWeek = uint16_t(DayOfWeek(DateTime) - 1);
  SystemTime = st;
}

TDateTime SystemTimeToDateTime(const TSystemTime &SystemTime) {
  const TDateTime date = EncodeDate(SystemTime.wYear, SystemTime.wMonth, SystemTime.wDay);
  const TDateTime time = EncodeTime(SystemTime.wHour, SystemTime.wMinute, SystemTime.wSecond,
                                    SystemTime.wMilliseconds);
  // Before day 0 the time still counts forward from midnight.
  return date < 0 ? date - time : date + time;
}

bool FileTimeToSystemTime(TFileTime FileTime, TSystemTime &SystemTime) {
  // Tick counts above INT64_MAX are refused before the split into days and milliseconds.
  if (FileTime > uint64_t(INT64_MAX)) return false;
  const int64_t days = int64_t(FileTime / kFileTicksPerDay);
  const int ms = int(FileTime % kFileTicksPerDay / kFileTicksPerMSec);
  int64_t y;
  int m, d;
  DayCountToCivil(kFileTimeEpochDay + days, y, m, d);
  SystemTime.wYear = uint16_t(y);
  SystemTime.wMonth = uint16_t(m);
  SystemTime.wDay = uint16_t(d);
  // 1 January 1601 was a Monday.
  SystemTime.wDayOfWeek = uint16_t((days + 1) % 7);
  SystemTime.wHour = uint16_t(ms / 3600000);
  SystemTime.wMinute = uint16_t(ms / 60000 % 60);
  SystemTime.wSecond = uint16_t(ms / 1000 % 60);
  SystemTime.wMilliseconds = uint16_t(ms % 1000);
  return true;
}

bool SystemTimeToFileTime(const TSystemTime &SystemTime, TFileTime &FileTime) {
  const TSystemTime &st = SystemTime;
  // Years run from 1601 to 30827, and a bad month makes DaysInAMonth 0, which fails the day test.
  if (st.wYear < 1601 || st.wYear > 30827 || st.wDay < 1 ||
      st.wDay > DaysInAMonth(st.wYear, st.wMonth) || st.wHour > 23 || st.wMinute > 59 ||
      st.wSecond > 59 || st.wMilliseconds > 999)
    return false;
  const uint64_t days = uint64_t(DayCountOf(st.wYear, st.wMonth, st.wDay) - kFileTimeEpochDay);
  // At most 86399999 ms, and the day count is never negative for years from 1601 on.
  const uint64_t ms = ((st.wHour * 60u + st.wMinute) * 60u + st.wSecond) * 1000u + st.wMilliseconds;
  FileTime = days * kFileTicksPerDay + ms * kFileTicksPerMSec;
  return true;
}

} // namespace kel
