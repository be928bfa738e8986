#include "calendar/KelQalDateTime.h"
#include "platform/KelTr.h"

#include "numtext/KelQalConvert.h"
#include "platform/KelExceptions.h"
#include "platform/KelFormatSettings.h"

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

constexpr double kOneMSec = 1.0 / MSecsPerDay;
constexpr double kOneMicroDay = 0.000001;
// 1 January 1601, where file times start.
constexpr double kFileTimeEpoch = -109205;

// Formatting never fails towards its caller unless DateErrors asks for it.
template <typename Format>
QString FormatGuarded(TDateTime value, double blankLimit, const TKelFormat &F, Format format) {
  if (F.Switches().BlankWhenZero && std::fabs(value) < blankLimit) return QString();
  try {
    return format();
  } catch (const Exception &) {
    if (F.Switches().DateErrors) throw;
    return QString();
  }
}

// A TDateTime before day 0 counts its time forward from midnight (-1.25 is 29
// December 1899, 06:00), so adding to one goes through a plain count of days:
// otherwise an hour added to 29 December at 23:30 would land on 29 December.
Extended ToDayCount(TDateTime date) {
  const double whole = std::trunc(date);
  return Extended(whole) + std::fabs(date - whole);
}

TDateTime FromDayCount(Extended days) {
  const Extended day = std::floor(days);
  const Extended time = days - day;
  return TDateTime(day >= 0 ? day + time : day - time);
}

TDateTime ShiftDate(TDateTime date, Extended days) { return FromDayCount(ToDayCount(date) + days); }

// The whole part of a count of months or years, bounded so that far too large a
// count still ends in EncodeDate's refusal rather than in an overflow.
int64_t WholeUnits(Extended n) {
  if (!std::isfinite(n)) return 2000000;
  return int64_t(std::clamp<Extended>(std::trunc(n), -2000000, 2000000));
}

void ClampDay(int32_t year, int32_t month, int32_t &day) {
  day = std::min(day, DaysInAMonth(year, month));
}

// ---- Time text ------------------------------------------------------------------

// Finds a designator, deletes it and tells whether it was there. The forgiving
// form ignores case and also takes "am", "a.m." and "a.m" (or their "p" forms);
// the strict form of TextToTimeDef takes the locale's designator as written.
bool TakeDesignator(QString &s, const QString &designator, bool allowFirst, bool strict,
                    std::initializer_list<QStringView> plainForms) {
  bool found = false;
  if (!designator.isEmpty()) {
    const QString key = strict ? designator : LocaleLower(designator);
    const QString text = strict ? s : LocaleLower(s);
    qsizetype at = text.indexOf(key);
    if (at >= 0) {
      s.remove(at, designator.size());
      found = true;
    } else if (allowFirst && (at = text.indexOf(key[0])) >= 0) {
      s.remove(at, 1);
      found = true;
    }
  }
  if (strict) return found;
  const QString lower = LocaleLower(s);
  for (const QStringView form : plainForms) {
    const qsizetype at = lower.indexOf(form);
    if (at >= 0) {
      s.remove(at, form.size());
      return true;
    }
  }
  return found;
}

TTime ParseTimeText(const QString &text, bool allowFirst, bool strict, TTime empty,
                    const TKelFormat &F) {
  const TFormatSettings &fs = F.Settings();
  QString s = TrimBlanks(text);
  if (s.isEmpty()) return empty;
  try {
    const QChar d = fs.DecimalSeparator, t = fs.TimeSeparator;
    if (IsDigitText(s)) {
      if (s.size() == 4)
        s = s.left(2) + t + s.mid(2);
      else if (s.size() == 6)
        s = s.left(2) + t + s.mid(2, 2) + t + s.mid(4);
    }
    const bool am =
        TakeDesignator(s, fs.TimeAMString, allowFirst, strict, {u"am", u"a.m.", u"a.m"});
    const bool pm =
        TakeDesignator(s, fs.TimePMString, allowFirst, strict, {u"pm", u"p.m.", u"p.m"});
    for (QChar &c : s)
      if (c == u'.' || c == u',' || c == u':') c = t;
    // A fourth number is the milliseconds.
    const int third = CharPosNth(t, s, 3, 1);
    if (third > 0) s[third - 1] = d;
    if (!s.isEmpty() && (s.back() == t || s.back() == d)) s.chop(1);
    if (s.isEmpty()) return 0;
    if (s.startsWith(QLatin1String("24"))) s.replace(0, 2, QStringLiteral("0"));
    if (pm)
      s += fs.TimePMString;
    else if (am)
      s += fs.TimeAMString;
    // Quiet parsing asks without an exception: a thrown one costs more than the
    // parse.
    TDateTime value;
    if (F.Switches().DateErrors)
      value = StrToTime(s, fs);
    else if (!TryStrToTime(s, value, fs))
      return empty;
    return value - std::trunc(value);
  } catch (const Exception &) {
    if (F.Switches().DateErrors) throw;
    return empty;
  }
}

// ---- Date text ------------------------------------------------------------------

// Replaces the first of the names that occurs in s by what replacement gives for
// its index; false when none occurs.
template <int N, typename Replacement>
bool ReplaceFirstName(QString &s, const OneBasedArray<QString, N> &names, Replacement replacement) {
  for (int i = 1; i <= N; ++i) {
    // A name whose first letter s lacks is not there: most are not, and need no
    // capitalised copy and no search.
    if (names[i].isEmpty()) continue;
    if (!s.contains(QChar(AsciiUpperChar(names[i].front().unicode())))) continue;
    const QString name = AsciiUpper(names[i]);
    const qsizetype at = s.indexOf(name);
    if (at >= 0) {
      s.replace(at, name.size(), replacement(i));
      return true;
    }
  }
  return false;
}

int ExpandYear(int year, const TKelFormat &F) {
  return ApplyYearDigitRule(year, F.Switches().YearDigitType, F.Switches().YearCutOff);
}

// Completes the separated numbers of s to day, month and year in the given order.
// F never blanks a zero: numbers written back into the text must not vanish.
void CompleteDate(QString &s, QChar p, int order, bool implyHistoric, const TKelFormat &F) {
  const auto NumberText = [&F](int value) { return IntToText(value, F); };
  const qsizetype first = s.indexOf(p);
  if (first < 0) {
    const QString month = NumberText(ThisMonth()), year = NumberText(ThisYear());
    if (order == 0)
      s = s + p + month + p + year;
    else if (order == 1)
      s = month + p + s + p + year;
    else
      s = year + p + month + p + s;
    return;
  }
  const qsizetype second = s.indexOf(p, first + 1);
  if (second < 0) {
    int year = ThisYear();
    if (implyHistoric) {
      const QStringView before = QStringView(s).left(first), after = QStringView(s).mid(first + 1);
      const int month = TextToInt(order == 0 ? after : before, F);
      const int day = TextToInt(order == 0 ? before : after, F);
      if (month > ThisMonth() || (month == ThisMonth() && day > ThisDay())) --year;
    }
    s = order == 2 ? NumberText(year) + p + s : s + p + NumberText(year);
    return;
  }
  if (order == 2) {
    s = NumberText(ExpandYear(TextToWord(QStringView(s).left(first), F), F)) + s.mid(first);
  } else {
    // Whatever follows the year is dropped.
    s = s.left(second + 1) +
        NumberText(ExpandYear(TextToWord(QStringView(s).mid(second + 1), F), F));
  }
}

QString OrderFormat(int order, QChar p) {
  switch (order) {
  case 1: return QStringLiteral("MM") + p + QStringLiteral("DD") + p + QStringLiteral("YYYY");
  case 2: return QStringLiteral("YYYY") + p + QStringLiteral("MM") + p + QStringLiteral("DD");
  default: return QStringLiteral("DD") + p + QStringLiteral("MM") + p + QStringLiteral("YYYY");
  }
}

// The shared steps of TextToDate and TextToDateDef; with a default (Def) the year
// is never implied historic and the platform's forgiving parser is used. The
// order of day, month and year comes from shortDateFormat, which the ...Fmt forms
// give in place of F's own: a copy of the whole settings for one format would
// cost more than the parse.
TDateTime ParseDateText(const QString &text, bool implyHistoric, const TDateTime *def,
                        const TKelFormat &F, const QString &shortDateFormat) {
  QString s = AsciiUpper(TrimBlanks(text));
  if (s.isEmpty()) return def ? *def : 0;
  if (s[0] == u'+') return TodayDate() + double(TextToFloat(QStringView(s).mid(1), F));
  if (s[0] == u'-') return TodayDate() - double(TextToFloat(QStringView(s).mid(1), F));

  const TFormatSettings &fs = F.Settings();
  const QChar p = fs.DateSeparator;
  const int order = DateFormatOrder(shortDateFormat);
  const TKelFormat numbers = F.WithBlankWhenZero(false);
  const auto NumberText = [&numbers](int value) { return IntToText(value, numbers); };
  try {
    if (IsDigitText(s)) {
      if (s.size() == 4)
        s = s.left(2) + p + s.mid(2);
      else if (s.size() == 6)
        s = s.left(2) + p + s.mid(2, 2) + p + s.mid(4);
      else if (s.size() == 8 && order == 2)
        s = s.left(4) + p + s.mid(4, 2) + p + s.mid(6);
      else if (s.size() == 8)
        s = s.left(2) + p + s.mid(2, 2) + p + s.mid(4);
    } else {
      if (!ReplaceFirstName(s, fs.LongMonthNames, NumberText))
        ReplaceFirstName(s, fs.ShortMonthNames, NumberText);
      auto toBlank = [](int) { return QStringLiteral(" "); };
      if (!ReplaceFirstName(s, fs.LongDayNames, toBlank))
        ReplaceFirstName(s, fs.ShortDayNames, toBlank);
      s = TrimBlanks(s);
    }
    for (QChar &c : s)
      if (c == u'-' || c == u'/' || c == u'\\' || c == u' ' || c == u'.' || c == u',') c = p;
    while (s.endsWith(p))
      s.chop(1);
    while (s.startsWith(p))
      s.remove(0, 1);
    if (s.isEmpty()) return 0;
    const QString doubled(2, p);
    for (qsizetype at; (at = s.indexOf(doubled)) >= 0;)
      s.remove(at, 1);
    CompleteDate(s, p, order, implyHistoric && !def, numbers);

    TFormatSettings ordered = fs;
    ordered.ShortDateFormat = OrderFormat(order, p);
    // Asked without an exception: text that is no date raises once, below, not
    // also inside the parser.
    TDateTime value;
    if (TryStrToDate(s, value, ordered)) return std::trunc(value);
    if (def) return *def;
  } catch (const Exception &) {
    // A number that does not read on the way is text that is no date, as below.
  }
  if (F.Switches().DateErrors) throw EConvertError(TKelTr::tr("Invalid Date - %1").arg(text));
  return def ? *def : 0;
}

// ---- Names ----------------------------------------------------------------------

template <int N>
int NameIndex(const QString &s, const OneBasedArray<QString, N> &shortNames,
              const OneBasedArray<QString, N> &longNames) {
  if (s.isEmpty()) return 0;
  const int length = int(s.size());
  const QString wanted = LocaleUpper(s);
  // Capitals of ASCII text are its ASCII capitals: such a name is compared in
  // place, without a capitalised copy of it.
  const auto sameAscii = [&wanted](QStringView name) {
    for (qsizetype i = 0; i < name.size(); ++i)
      if (AsciiUpperChar(name[i].unicode()) != wanted[i].unicode()) return false;
    return true;
  };
  for (const auto *names : {&shortNames, &longNames})
    for (int i = 1; i <= N; ++i) {
      const QStringView name = QStringView((*names)[i]).left(length);
      if (QtPrivate::isAscii(name) ? name.size() == wanted.size() && sameAscii(name)
                                   : LocaleUpper(name.toString()) == wanted)
        return i;
    }
  return 0;
}

[[noreturn]] void InvalidDayOfWeek() {
  throw EConvertError(TKelTr::tr("Invalid Day of the Week"));
}

} // namespace

// ---- Today ----------------------------------------------------------------------

TDateTime TodayDate() { return Date(); }

uint16_t ThisYear() {
  uint16_t y, m, d;
  DecodeDate(Date(), y, m, d);
  return y;
}

uint16_t ThisMonth() {
  uint16_t y, m, d;
  DecodeDate(Date(), y, m, d);
  return m;
}

uint16_t ThisDay() {
  uint16_t y, m, d;
  DecodeDate(Date(), y, m, d);
  return d;
}

int ThisDOW() { return DayOfWeek(TodayDate()); }
int ThisISODOW() { return ISODOWOfDate(TodayDate()); }

// ---- Calendar -------------------------------------------------------------------

TDateTime DateTimeOf(TDateTime Day, TTime Time) {
  const double day = std::trunc(Day);
  return day < 0 ? day - Time : day + Time;
}

TTime TimeOfDay(TDateTime Moment) { return std::fabs(Moment - std::trunc(Moment)); }

void DayCountToYMD(TDateTime Date, int32_t &Year, int32_t &Month, int32_t &Day) {
  if (!std::isfinite(Date) || std::fabs(Date) > 1e12)
    throw EConvertError(TKelTr::tr("Invalid argument to date decode"));
  int64_t y;
  int m, d;
  DayCountToCivil(int64_t(std::trunc(Date)), y, m, d);
  Year = int32_t(y);
  Month = m;
  Day = d;
}

void DayCountToYMD(TDateTime Date, uint16_t &Year, uint16_t &Month, uint16_t &Day) {
  int32_t y, m, d;
  DayCountToYMD(Date, y, m, d);
  Year = uint16_t(y);
  Month = uint16_t(m);
  Day = uint16_t(d);
}

bool YearIsLeap(uint16_t Year) { return IsLeapYear(Year); }
bool YearIsLeap(int32_t Year) { return IsLeapYear(Year); }

TDateTime EncodeTimeStrict(int Hour, int Min, int Sec, int MSec) {
  TDateTime time;
  if (!TryEncodeTime(Hour, Min, Sec, MSec, time))
    throw EConvertError(TKelTr::tr("Invalid Time"));
  return time;
}

void DecodeTimeStrict(TDateTime Time, uint16_t &Hour, uint16_t &Min, uint16_t &Sec,
                      uint16_t &MSec) {
  try {
    DecodeTime(Time, Hour, Min, Sec, MSec);
  } catch (const Exception &) {
    throw EConvertError(TKelTr::tr("Invalid Date/Time"));
  }
}

// ---- Formatting -----------------------------------------------------------------

QString DateToText(TDateTime Date, const TKelFormat &F) {
  return FormatGuarded(Date, kOneMSec, F, [&] { return DateToStr(Date, F.Settings()); });
}

QString DateToFormatText(const QString &Format, TDateTime Date, const TKelFormat &F) {
  return FormatGuarded(Date, kOneMSec, F,
                       [&] { return DateTimeToString(Format, Date, F.Settings()); });
}

QString TimeToFormatText(const QString &Format, TTime Time, const TKelFormat &F) {
  return FormatGuarded(Time, kOneMicroDay, F,
                       [&] { return DateTimeToString(Format, Time, F.Settings()); });
}

QString TimeToHoursMinutesText(TTime Time, const TKelFormat &F) {
  return FormatGuarded(Time, kOneMSec, F, [&] {
    uint16_t h, n, s, ms;
    DecodeTimeStrict(Time, h, n, s, ms);
    const TKelFormat numbers = F.WithBlankWhenZero(false);
    return IntToText(h, numbers) + F.Settings().TimeSeparator + IntToZeroText(n, 2, numbers);
  });
}

// ---- Parsing --------------------------------------------------------------------

TTime TextToTime(const QString &S, bool AllowFirst, const TKelFormat &F) {
  return ParseTimeText(S, AllowFirst, false, 0, F);
}

TTime TextToTimeDef(const QString &S, bool AllowFirst, TTime Default, const TKelFormat &F) {
  return ParseTimeText(S, AllowFirst, true, Default, F);
}

int ApplyYearDigitRule(int Year, TKel2DigitYr Rule, uint16_t CutOff) {
  if (Year >= 100) return Year;
  switch (Rule) {
  case edyCutOff: return Year + 1900 < CutOff ? Year + 2000 : Year + 1900;
  case edyHistoric: return ThisYear() < Year + 2000 ? Year + 1900 : Year + 2000;
  case edyNone: break;
  }
  return Year;
}

int DateFormatOrder(const QString &Format) {
  QString f = AsciiUpper(Format);
  // Weekday names say nothing about the order.
  for (const QLatin1String dayName : {QLatin1String("DDDD"), QLatin1String("DDD")}) {
    const qsizetype at = f.indexOf(dayName);
    if (at >= 0) f.remove(at, dayName.size());
  }
  for (const QChar c : f) {
    switch (c.unicode()) {
    case u'D': return 0;
    case u'M': return 1;
    case u'E':
    case u'Y': return 2;
    default: break;
    }
  }
  return 0;
}

TDateTime TextToDate(const QString &S, bool ImplyHistoric, const TKelFormat &F) {
  return ParseDateText(S, ImplyHistoric, nullptr, F, F.Settings().ShortDateFormat);
}

TDateTime TextToDateDef(const QString &S, TDateTime Default, const TKelFormat &F) {
  return ParseDateText(S, false, &Default, F, F.Settings().ShortDateFormat);
}

TDateTime TextToDateFmt(const QString &S, const QString &Format, const TKelFormat &F) {
  return ParseDateText(S, false, nullptr, F, Format);
}

TDateTime TextToDateDefFmt(const QString &S, const QString &Format, TDateTime Default,
                           const TKelFormat &F) {
  return ParseDateText(S, false, &Default, F, Format);
}

int MonthFromText(const QString &S, const TKelFormat &F) {
  const TFormatSettings &fs = F.Settings();
  return NameIndex(S, fs.ShortMonthNames, fs.LongMonthNames);
}

int DOWFromText(const QString &S, const TKelFormat &F) {
  const TFormatSettings &fs = F.Settings();
  return NameIndex(S, fs.ShortDayNames, fs.LongDayNames);
}

int DOWToISO(int DOW) {
  if (DOW < 1 || DOW > 7) InvalidDayOfWeek();
  return DOW == 1 ? 7 : DOW - 1;
}

int ISOToDOW(int ISODOW) {
  if (ISODOW < 1 || ISODOW > 7) InvalidDayOfWeek();
  return ISODOW == 7 ? 1 : ISODOW + 1;
}

int ISODOWOfDate(TDateTime Date) { return DOWToISO(DayOfWeek(Date)); }

// ---- File times -----------------------------------------------------------------

TDateTime FileTimeToDate(TFileTime FileTime) {
  TSystemTime st;
  if (!FileTimeToSystemTime(FileTime, st)) throw EConvertError(TKelTr::tr("Invalid file time"));
  return SystemTimeToDateTime(st);
}

TFileTime DateToFileTime(TDateTime Date) {
  // Compared by day, since before day 0 a later time of day is a smaller number:
  // noon on 1 January 1601 is -109205.5.
  if (!(std::trunc(Date) >= kFileTimeEpoch)) return 0;
  TSystemTime st;
  DateTimeToSystemTime(Date, st);
  TFileTime fileTime = 0;
  SystemTimeToFileTime(st, fileTime);
  return fileTime;
}

// ---- Arithmetic -----------------------------------------------------------------

TDateTime DateAddSeconds(Extended N, TDateTime Date) { return ShiftDate(Date, N / SecsPerDay); }
TDateTime DateSubtractSeconds(Extended N, TDateTime Date) {
  return ShiftDate(Date, -N / SecsPerDay);
}
TDateTime DateAddMinutes(Extended N, TDateTime Date) { return ShiftDate(Date, N / MinsPerDay); }
TDateTime DateSubtractMinutes(Extended N, TDateTime Date) {
  return ShiftDate(Date, -N / MinsPerDay);
}
TDateTime DateAddHours(Extended N, TDateTime Date) { return ShiftDate(Date, N / HoursPerDay); }
TDateTime DateSubtractHours(Extended N, TDateTime Date) {
  return ShiftDate(Date, -N / HoursPerDay);
}
TDateTime DateAddDays(Extended N, TDateTime Date) { return ShiftDate(Date, N); }
TDateTime DateSubtractDays(Extended N, TDateTime Date) { return ShiftDate(Date, -N); }
TDateTime DateAddWeeks(Extended N, TDateTime Date) { return ShiftDate(Date, 7 * N); }
TDateTime DateSubtractWeeks(Extended N, TDateTime Date) { return ShiftDate(Date, -7 * N); }

TDateTime DateAddMonths(Extended N, TDateTime Date) {
  int32_t year, month, day;
  DayCountToYMD(Date, year, month, day);
  int64_t c = month + WholeUnits(N);
  int64_t y = year;
  if (c > 12) {
    y += (c - 1) / 12;
    c %= 12;
    if (c == 0) c = 12;
  } else if (c < 1) {
    y += c / 12 - 1;
    c = 12 - (-c % 12);
  }
  y = std::clamp<int64_t>(y, INT32_MIN, INT32_MAX);
  ClampDay(int32_t(y), int32_t(c), day);
  const TDateTime base = EncodeDate(int32_t(y), int(c), day);
  return FromDayCount(base + (N - std::trunc(N)) * 30 + TimeOfDay(Date));
}

TDateTime DateSubtractMonths(Extended N, TDateTime Date) { return DateAddMonths(-N, Date); }
TDateTime DateAddQuarters(Extended N, TDateTime Date) { return DateAddMonths(3 * N, Date); }
TDateTime DateSubtractQuarters(Extended N, TDateTime Date) { return DateAddMonths(-3 * N, Date); }
TDateTime DateAddSemesters(Extended N, TDateTime Date) { return DateAddMonths(6 * N, Date); }
TDateTime DateSubtractSemesters(Extended N, TDateTime Date) { return DateAddMonths(-6 * N, Date); }

TDateTime DateAddYears(Extended N, TDateTime Date) {
  int32_t year, month, day;
  DayCountToYMD(Date, year, month, day);
  const int64_t y = std::clamp<int64_t>(year + WholeUnits(N), INT32_MIN, INT32_MAX);
  ClampDay(int32_t(y), month, day);
  const TDateTime base = EncodeDate(int32_t(y), month, day);
  return FromDayCount(base + (N - std::trunc(N)) * Extended(365.25) + TimeOfDay(Date));
}

TDateTime DateSubtractYears(Extended N, TDateTime Date) { return DateAddYears(-N, Date); }

} // namespace kel
