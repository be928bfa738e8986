// The forgiving date and time parsers against Qt's parsers reading the same value
// in one fixed format, and loading every time zone against a single
// QTimeZone::availableTimeZoneIds() call.

#include "bench/support/KelBench.h"
#include "calendar/KelQalDateTime.h"
#include "calendar/KelQalTimeZones.h"
#include "platform/KelFormatSettings.h"

#include <QDate>
#include <QTime>
#include <QTimeZone>

namespace {

// Day-month-year with "/" and English names.
void UseEnglishSettings() {
  // Starts from the US English settings and overrides only the short date and long time formats,
  // so the typed cases below are read day first with "/" as the separator.
  kel::TFormatSettings fs = kel::TFormatSettings::EnglishUS();
  fs.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
  fs.LongTimeFormat = QStringLiteral("hh:nn:ss");
  // The settings go into the object FormatSettings() returns, which every later TextToDate and
  // TextToTime call reads; the two flags are also fixed so each run sees the same globals,
  // whatever ran before.
  kel::FormatSettings() = fs;
  kel::GlobalDateErrors = true;
  kel::GlobalBlankWhenZero = false;
}

// One case pairs the loose text the library parser gets with the text Qt's parser gets, which must
// match its one fixed format exactly. The time cases reuse it.
struct DateCase {
  QString typed;  // what a user types
  QString text;   // the same date for Qt
  QString format; // in the one format Qt is given
};

// The array is built once, on the first call; the index comes from state.range(0) and is not
// checked, so it relies on the registrations' DenseRange(0, 2) giving only 0, 1 and 2.
const DateCase &Date(int i) {
  static const DateCase cases[] = {
      {QStringLiteral("251211"), QStringLiteral("251211"), QStringLiteral("ddMMyy")},
      {QStringLiteral("25 Dec 2011"), QStringLiteral("25 Dec 2011"), QStringLiteral("dd MMM yyyy")},
      {QStringLiteral("+7"), QStringLiteral("22/06/2011"), QStringLiteral("dd/MM/yyyy")},
  };
  return cases[i];
}

void BM_TextToDate(benchmark::State &state) {
  // The settings are applied before the timed loop, so only the parse is measured; the Qt side
  // needs none, since its format is passed in.
  UseEnglishSettings();
  const DateCase &c = Date(int(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(kel::TextToDate(c.typed, false));
}
// DenseRange(0, 2) registers BM_TextToDate/0, /1 and /2, the exact names the ratios below refer
// to.
BENCHMARK(BM_TextToDate)->DenseRange(0, 2);

void BM_QDateFromString(benchmark::State &state) {
  const DateCase &c = Date(int(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(QDate::fromString(c.text, c.format));
}
BENCHMARK(BM_QDateFromString)->DenseRange(0, 2);

// Each ratio pairs the runs with the same case index, so both parsers read the same date.
KEL_BENCH_RATIO("TextToDate 251211", "BM_TextToDate/0", "BM_QDateFromString/0");
KEL_BENCH_RATIO("TextToDate 25 Dec 2011", "BM_TextToDate/1", "BM_QDateFromString/1");
KEL_BENCH_RATIO("TextToDate +7", "BM_TextToDate/2", "BM_QDateFromString/2");

// Case 2's Qt text has "." before the milliseconds where the typed text has ":", because Qt's
// format "hh:mm:ss.zzz" takes no other separator.
const DateCase &Time(int i) {
  static const DateCase cases[] = {
      {QStringLiteral("1030"), QStringLiteral("10:30"), QStringLiteral("hh:mm")},
      {QStringLiteral("10:30 pm"), QStringLiteral("10:30 PM"), QStringLiteral("hh:mm AP")},
      {QStringLiteral("10:30:15:250"), QStringLiteral("10:30:15.250"),
       QStringLiteral("hh:mm:ss.zzz")},
  };
  return cases[i];
}

void BM_TextToTime(benchmark::State &state) {
  UseEnglishSettings();
  const DateCase &c = Time(int(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(kel::TextToTime(c.typed, false));
}
BENCHMARK(BM_TextToTime)->DenseRange(0, 2);

void BM_QTimeFromString(benchmark::State &state) {
  const DateCase &c = Time(int(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(QTime::fromString(c.text, c.format));
}
BENCHMARK(BM_QTimeFromString)->DenseRange(0, 2);

KEL_BENCH_RATIO("TextToTime 1030", "BM_TextToTime/0", "BM_QTimeFromString/0");
KEL_BENCH_RATIO("TextToTime 10:30 pm", "BM_TextToTime/1", "BM_QTimeFromString/1");
KEL_BENCH_RATIO("TextToTime 10:30:15:250", "BM_TextToTime/2", "BM_QTimeFromString/2");

void BM_LoadTimeZones(benchmark::State &state) {
  for (auto _ : state) {
    // The array is made inside the loop, so each load starts from an empty array and its
    // destruction is timed with it.
    kel::TKelTimeZoneArray zones;
    kel::LoadTimeZones(zones);
    // Passing data() keeps the loaded array observable, so the load cannot be dropped as unused.
    benchmark::DoNotOptimize(zones.data());
  }
}
BENCHMARK(BM_LoadTimeZones)->Unit(benchmark::kMillisecond);

// The Qt baseline only lists the zone ids; it builds no zone objects from them.
void BM_AvailableTimeZoneIds(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(QTimeZone::availableTimeZoneIds());
}
BENCHMARK(BM_AvailableTimeZoneIds)->Unit(benchmark::kMillisecond);

KEL_BENCH_RATIO("LoadTimeZones (all zones)", "BM_LoadTimeZones", "BM_AvailableTimeZoneIds");

} // namespace
