// Dates in formats the caller gives: TextToDateFmt and TextToDateDefFmt over any
// format and text raise only "Invalid Date - " with the text and leave the
// settings as they found them; DateToFormatText and TimeToFormatText never fail
// for a real date; a date written in a format built of day, month and year parts
// reads back through that format, its month and weekday names through
// MonthFromText and DOWFromText; and the settings store's date and time reads
// give what the quiet parsers give, and read back what the store wrote.
//
// Input: a flag byte (CalendarFuzzSupport.h), a shape byte that builds the
// round-trip format, then the caller's format up to the first line break and the
// typed text after it.

#include "calendar/KelQalDateTime.h"
#include "fuzz/calendar/CalendarFuzzSupport.h"
#include "numtext/KelQalConvert.h"
#include "platform/KelExceptions.h"
#include "platform/KelIniFile.h"
#include "uisettings/KelQalStoreCtrl.h"

#include <algorithm>
#include <cmath>

using namespace kel;

namespace {

bool Same(TDateTime a, TDateTime b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// An INI store of the input's own, in memory (the store's in-memory entry), so
// that nothing piles up from one input to the next and no input costs a file.
void UseStore(TKelStoreCtrl &store) { store.SetIniBytes({}); }

// TextToDateFmt's outcome: the date, or the text of the error it raised.
struct TOutcome {
  TDateTime Value = 0;
  bool Raised = false;
};

// The settings the input set (ReadCalendarInput), taken once: no parse or format
// may change them.
TFormatSettings &InputSettings() {
  static TFormatSettings settings;
  return settings;
}

template <typename Parse> TOutcome Run(const QString &text, const QString &what, Parse parse) {
  const TFormatSettings &before = InputSettings();
  const bool blank = GlobalBlankWhenZero;
  TOutcome o;
  try {
    o.Value = parse();
  } catch (const EConvertError &e) {
    KEL_FUZZ_EXPECT(e.Message() == QStringLiteral("Invalid Date - ") + text, what);
    o.Raised = true;
  }
  KEL_FUZZ_EXPECT(FormatSettings() == before && GlobalBlankWhenZero == blank, what);
  return o;
}

// A format of day, month and year parts in one of the three orders, with a
// separator the date parser reads between them (none when every part has a fixed
// width), optionally after the weekday's name.
QString RoundTripFormat(uint8_t shape) {
  static const char *const days[] = {"d", "dd"};
  static const char *const months[] = {"m", "mm", "mmm", "mmmm"};
  static const char *const separators[] = {"/", "-", ".", " ", ", ", ""};
  const QString day = QString::fromLatin1(days[shape & 1]);
  const QString month = QString::fromLatin1(months[(shape >> 1) & 3]);
  QString sep = QString::fromLatin1(separators[(shape >> 3) % 6]);
  if (sep.isEmpty() && (day != QLatin1String("dd") || month != QLatin1String("mm")))
    sep = QStringLiteral("/");
  const QString year = QStringLiteral("yyyy");
  QString format;
  switch ((shape >> 6) % 3) {
  case 0: format = day + sep + month + sep + year; break;
  case 1: format = month + sep + day + sep + year; break;
  default: format = year + sep + month + sep + day; break;
  }
  // The weekday's name stands before a day-first or month-first date, as in a long
  // date; the parser reads eight digits in a row only when nothing else is typed.
  const bool weekday = (shape & 0x80) && (shape >> 6) % 3 != 2 && !sep.isEmpty();
  return weekday ? QStringLiteral("dddd, ") + format : format;
}

// A date from the input's bytes, anywhere from the year 100 to 9999, and a time
// of day in whole minutes.
struct TMoment {
  TDateTime Date = 0;
  TTime Time = 0;
};

TMoment MomentOf(const uint8_t *data, size_t size) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < size; ++i)
    h = (h ^ data[i]) * 16777619u;
  const uint16_t year = uint16_t(100 + h % 9900), month = uint16_t(1 + (h >> 14) % 12);
  const uint16_t day = uint16_t(1 + (h >> 18) % DaysInAMonth(year, month));
  return {EncodeDate(year, month, day), EncodeTime(uint16_t((h >> 8) % 24), uint16_t(h % 60), 0, 0)};
}

void CheckFormatting(const QString &format, TDateTime value, const QString &what) {
  const TFormatSettings &before = InputSettings();
  try {
    DateToFormatText(format, value);
    TimeToFormatText(format, value);
  } catch (const Exception &e) {
    KEL_FUZZ_EXPECT(false, what + QStringLiteral(" raised ") + e.Message());
  }
  KEL_FUZZ_EXPECT(FormatSettings() == before, what);
}

void CheckRoundTrip(const QString &format, const TMoment &moment, const QString &what) {
  const TDateTime date = moment.Date;
  const QString shown = DateToFormatText(format, date);
  const TOutcome back = Run(shown, what, [&] { return TextToDateFmt(shown, format); });
  KEL_FUZZ_EXPECT(!back.Raised && back.Value == date,
                  what + QStringLiteral(": ") + format + QStringLiteral(" -> ") + shown);

  uint16_t y, m, d;
  DecodeDate(date, y, m, d);
  for (const char *name : {"mmm", "mmmm"})
    KEL_FUZZ_EXPECT(MonthFromText(DateToFormatText(QString::fromLatin1(name), date)) == m, what);
  for (const char *name : {"ddd", "dddd"})
    KEL_FUZZ_EXPECT(DOWFromText(DateToFormatText(QString::fromLatin1(name), date)) ==
                        DayOfWeek(date),
                    what);

  TKelStoreCtrl store;
  UseStore(store);
  store.WriteDate(QStringLiteral("Date"), format, date);
  KEL_FUZZ_EXPECT(store.ReadDate(QStringLiteral("Date"), format, -7) == date, what);
  store.WriteDate(QStringLiteral("Date"), date);
  KEL_FUZZ_EXPECT(store.ReadDate(QStringLiteral("Date"), -7) == date, what);
  store.WriteTime(QStringLiteral("Time"), moment.Time);
  KEL_FUZZ_EXPECT(store.ReadTime(QStringLiteral("Time"), -7) == moment.Time, what);
}

// The store's reads never raise, leave the error switches as they were, and give
// what the quiet parsers give for the text it holds.
void CheckStoreReads(const QString &format, const QString &text, const QString &what) {
  TKelStoreCtrl store;
  UseStore(store);
  try {
    store.WriteString(QStringLiteral("Text"), text);
  } catch (const EIniFileException &) {
    return; // an INI file cannot hold a line break in a value, and says so
  }
  const QString stored = store.ReadString(QStringLiteral("Text"), QString());
  TDateTime date = 0, dateFmt = 0, time = 0;
  try {
    date = store.ReadDate(QStringLiteral("Text"), -7);
    dateFmt = store.ReadDate(QStringLiteral("Text"), format, -7);
    time = store.ReadTime(QStringLiteral("Text"), -7);
  } catch (const Exception &e) {
    KEL_FUZZ_EXPECT(false, what + QStringLiteral(" raised ") + e.Message());
  }
  KEL_FUZZ_EXPECT(GlobalDateErrors && !GlobalFloatErrors, what);
  TValueGuard<bool> quiet(GlobalDateErrors, false);
  KEL_FUZZ_EXPECT(Same(date, TextToDateDef(stored, -7)), what);
  KEL_FUZZ_EXPECT(Same(dateFmt, TextToDateDefFmt(stored, format, -7)), what);
  KEL_FUZZ_EXPECT(Same(time, TextToTimeDef(stored, false, -7)), what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz::ReadCalendarInput(data, std::min<size_t>(size, 1));
  InputSettings() = FormatSettings();
  const uint8_t shape = size > 1 ? data[1] : 0;
  const QString input =
      size > 2 ? QString::fromUtf8(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2))
               : QString();
  const qsizetype lineBreak = input.indexOf(u'\n');
  const QString format = lineBreak < 0 ? input : input.left(lineBreak);
  const QString text = lineBreak < 0 ? QString() : input.mid(lineBreak + 1);
  const QString what = format + QStringLiteral(" | ") + text;
  GlobalYearDigitType = TKel2DigitYr((data[0] >> 2) % 3);

  // Any format, any text.
  const TOutcome plain = Run(text, what, [&] { return TextToDateFmt(text, format); });
  const TOutcome def = Run(text, what, [&] { return TextToDateDefFmt(text, format, -7); });
  // The default form reads the completed text with the forgiving parser, which
  // gives the default rather than an error.
  KEL_FUZZ_EXPECT(!def.Raised || plain.Raised, what);
  if (plain.Raised && !def.Raised) KEL_FUZZ_EXPECT(def.Value == -7, what);
  {
    TValueGuard<bool> quiet(GlobalDateErrors, false);
    KEL_FUZZ_EXPECT(Same(TextToDateFmt(text, format), plain.Raised ? 0 : plain.Value), what);
    if (plain.Raised) KEL_FUZZ_EXPECT(TextToDateDefFmt(text, format, -7) == -7, what);
  }
  const int month = MonthFromText(text), dow = DOWFromText(text);
  KEL_FUZZ_EXPECT(month >= 0 && month <= 12 && dow >= 0 && dow <= 7, what);
  KEL_FUZZ_EXPECT((month == 0 && dow == 0) || !text.isEmpty(), what);

  const TMoment moment = MomentOf(data, size);
  CheckFormatting(format, moment.Date + moment.Time, what);
  if (!plain.Raised && std::isfinite(plain.Value) && plain.Value >= -693593 &&
      plain.Value <= 2958465)
    CheckFormatting(format, plain.Value, what);

  // Formats a caller would build, over dates of every century from the year 100.
  CheckRoundTrip(RoundTripFormat(shape), moment, what);
  CheckStoreReads(format, text, what);
  return 0;
}
