// Number text against the library paths it replaces. Baselines:
//   (a) std::to_chars(double, fixed, p) + QString::fromLatin1
//   (b) snprintf("%.*Lf") + QString::fromLatin1
//   (c) std::to_chars(int64_t) + QString::fromLatin1
//   (d) copy to a stack Latin-1 buffer + fast_float::from_chars (double), or
//       std::from_chars for the 64-bit integer
//   (e) QString::toLatin1 + strtold (strtoll for the integer)
// The messy parser inputs are measured against the baselines reading the clean
// number they stand for, since the library parsers take nothing else.

#include "bench/support/KelBench.h"
#include "numtext/KelQalConvert.h"
#include "platform/KelFormatSettings.h"

#include <QString>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fast_float/fast_float.h>
#include <string>
#include <vector>

namespace {

using kel::Extended;

// The eight values mix magnitudes, signs and fractions; each benchmark walks through them in turn,
// so no single value's cost sets the result.
const Extended FloatValues[] = {1234567.891L, 0.5L,        2.675L, -98765.4321L,
                                3.14159265L,  333333.333L, 42.0L,  -0.0625L};
// The count comes from the array's size, so adding a value needs no other change.
constexpr int FloatCount = sizeof FloatValues / sizeof FloatValues[0];

// Each integer benchmark cycles through these the same way; the int32 ones cast each value with
// int32_t and the 64-bit ones multiply it by 1000003, and each baseline applies the same step, so
// both sides format identical numbers.
const int64_t IntValues[] = {0, 7, -42, 123456, -2147483647, 9876543210LL, 31, -65535};
constexpr int IntCount = sizeof IntValues / sizeof IntValues[0];

// Fixed global settings, so the candidate's output does not depend on whichever benchmark ran
// before.
void UseEnglishSettings() {
  kel::FormatSettings() = kel::TFormatSettings::EnglishUS();
  kel::GlobalShowPosSign = false;
  kel::GlobalBlankWhenZero = false;
  kel::GlobalFloatErrors = false;
}

// ---- Float formatting

void BM_FloatToFixedText(benchmark::State &state) {
  UseEnglishSettings();
  const auto p = uint8_t(state.range(0));
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kel::FloatToFixedText(FloatValues[i], p));
    // The index wraps at FloatCount: 0 through 7, then 0 again.
    i = (i + 1) % FloatCount;
  }
}
BENCHMARK(BM_FloatToFixedText)->Arg(2)->Arg(6);

void BM_FloatToGroupedText(benchmark::State &state) {
  UseEnglishSettings();
  const auto p = uint8_t(state.range(0));
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kel::FloatToGroupedText(FloatValues[i], p, false));
    i = (i + 1) % FloatCount;
  }
}
BENCHMARK(BM_FloatToGroupedText)->Arg(2);

void BM_ToCharsDoubleFixed(benchmark::State &state) { // (a)
  const int p = int(state.range(0));
  int i = 0;
  for (auto _ : state) {
    char buf[64];
    // The 64-byte buffer is ample: the widest case, 1234567.891 at p=6, is "1234567.891000", 14
    // characters. The long double is narrowed to double, since to_chars here is given a double.
    const auto r =
        std::to_chars(buf, buf + sizeof buf, double(FloatValues[i]), std::chars_format::fixed, p);
    benchmark::DoNotOptimize(QString::fromLatin1(buf, r.ptr - buf));
    i = (i + 1) % FloatCount;
  }
}
BENCHMARK(BM_ToCharsDoubleFixed)->Arg(2)->Arg(6);

void BM_SnprintfLongDouble(benchmark::State &state) { // (b)
  const int p = int(state.range(0));
  int i = 0;
  for (auto _ : state) {
    char buf[64];
    // snprintf keeps the long double precision; n counts the characters written without the
    // terminator.
    const int n = std::snprintf(buf, sizeof buf, "%.*Lf", p, FloatValues[i]);
    benchmark::DoNotOptimize(QString::fromLatin1(buf, n));
    i = (i + 1) % FloatCount;
  }
}
BENCHMARK(BM_SnprintfLongDouble)->Arg(2)->Arg(6);

KEL_BENCH_RATIO("FloatToFixedText p=2 / (a) to_chars(double)", "BM_FloatToFixedText/2",
                "BM_ToCharsDoubleFixed/2");
KEL_BENCH_RATIO("FloatToFixedText p=6 / (a) to_chars(double)", "BM_FloatToFixedText/6",
                "BM_ToCharsDoubleFixed/6");
// The grouped text is set against the ungrouped baselines, since neither library path groups
// digits.
KEL_BENCH_RATIO("FloatToGroupedText p=2 / (a) to_chars(double)", "BM_FloatToGroupedText/2",
                "BM_ToCharsDoubleFixed/2");
KEL_BENCH_RATIO("FloatToFixedText p=2 / (b) snprintf(%Lf)", "BM_FloatToFixedText/2",
                "BM_SnprintfLongDouble/2");
KEL_BENCH_RATIO("FloatToFixedText p=6 / (b) snprintf(%Lf)", "BM_FloatToFixedText/6",
                "BM_SnprintfLongDouble/6");
KEL_BENCH_RATIO("FloatToGroupedText p=2 / (b) snprintf(%Lf)", "BM_FloatToGroupedText/2",
                "BM_SnprintfLongDouble/2");

// ---- Integer formatting

void BM_IntToText(benchmark::State &state) {
  UseEnglishSettings();
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kel::IntToText(int32_t(IntValues[i])));
    i = (i + 1) % IntCount;
  }
}
BENCHMARK(BM_IntToText);

void BM_IntToGroupedText(benchmark::State &state) {
  UseEnglishSettings();
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kel::IntToGroupedText(int32_t(IntValues[i]), false));
    i = (i + 1) % IntCount;
  }
}
BENCHMARK(BM_IntToGroupedText);

void BM_Int64ToText(benchmark::State &state) {
  UseEnglishSettings();
  int i = 0;
  for (auto _ : state) {
    // The multiplier pushes the values into 64-bit range, for example 123456 * 1000003 =
    // 123456370368.
    benchmark::DoNotOptimize(kel::Int64ToText(IntValues[i] * 1000003));
    i = (i + 1) % IntCount;
  }
}
BENCHMARK(BM_Int64ToText);

// Wide=false feeds the same int32_t-cast values as BM_IntToText, and Wide=true the same scaled
// values as BM_Int64ToText; 24 bytes hold any int64 in decimal, at most 20 characters with the
// sign.
template <bool Wide> void BM_ToCharsInt64(benchmark::State &state) { // (c)
  int i = 0;
  for (auto _ : state) {
    char buf[24];
    const int64_t v = Wide ? IntValues[i] * 1000003 : int32_t(IntValues[i]);
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    benchmark::DoNotOptimize(QString::fromLatin1(buf, r.ptr - buf));
    i = (i + 1) % IntCount;
  }
}
// Name() gives the two instantiations the names the ratios below use.
BENCHMARK(BM_ToCharsInt64<false>)->Name("BM_ToCharsInt32");
BENCHMARK(BM_ToCharsInt64<true>)->Name("BM_ToCharsInt64");

KEL_BENCH_RATIO("IntToText / (c) to_chars(int)", "BM_IntToText", "BM_ToCharsInt32");
KEL_BENCH_RATIO("IntToGroupedText / (c) to_chars(int)", "BM_IntToGroupedText", "BM_ToCharsInt32");
KEL_BENCH_RATIO("Int64ToText / (c) to_chars(int64)", "BM_Int64ToText", "BM_ToCharsInt64");

// ---- Parsing

// Each class of text users meet, with the clean number the library parsers read.
struct ParseInput {
  std::string Name;
  QString Typed;     // what the candidate reads
  std::string Clean; // what the library baselines read
};

// The pattern '1' + (i*7 + i/10) % 9 gives only the digits 1 to 9, so no input starts with a zero:
// i=0 gives '1', i=1 gives '8', i=2 gives '6'.
std::string Digits(int n) {
  std::string d;
  for (int i = 0; i < n; ++i)
    d.push_back(char('1' + (i * 7 + i / 10) % 9));
  return d;
}

// A comma goes before each digit with a multiple of three digits left after it, except the first:
// for "1234567" the commas fall at k=1 and k=4, giving "1,234,567".
QString Grouped(const std::string &d) {
  QString g;
  for (size_t k = 0; k < d.size(); ++k) {
    if (k && (d.size() - k) % 3 == 0) g.append(u',');
    g.append(QChar(d[k]));
  }
  return g;
}

const std::vector<ParseInput> &FloatInputs() {
  // Built once: seven fixed cases, then grouped inputs of 30, 100 and 1000 digits, whose clean
  // forms are the same digits without commas, ten inputs in all.
  static const std::vector<ParseInput> inputs = [] {
    std::vector<ParseInput> v = {
        {"clean", QStringLiteral("1234567.891"), "1234567.891"},
        {"(1,234.50)", QStringLiteral("(1,234.50)"), "-1234.50"},
        {"98,765.43-", QStringLiteral("98,765.43-"), "-98765.43"},
        {"1.5E-", QStringLiteral("1.5E-"), "-1.5"},
        {"21 significant digits", QStringLiteral("12345678901.234567891"), "12345678901.234567891"},
        {"1.5e-30", QStringLiteral("1.5e-30"), "1.5e-30"},
        {"12.5%", QStringLiteral("12.5%"), "12.5"},
    };
    for (int n : {30, 100, 1000})
      v.push_back({"grouped " + std::to_string(n) + " digits", Grouped(Digits(n)), Digits(n)});
    return v;
  }();
  return inputs;
}
// This is read by the DenseRange registrations below, so it must stay above them: namespace-scope
// initializers in one file run in order of definition.
const int FloatInputCount = int(FloatInputs().size());

void BM_TextToFloat(benchmark::State &state) {
  UseEnglishSettings();
  // The text is copied before the loop, so only the parse is timed.
  const QString text = FloatInputs()[size_t(state.range(0))].Typed;
  for (auto _ : state)
    benchmark::DoNotOptimize(kel::TextToFloat(text));
}
BENCHMARK(BM_TextToFloat)->DenseRange(0, FloatInputCount - 1);

void BM_FastFloatDouble(benchmark::State &state) { // (d)
  const QString text = QString::fromStdString(FloatInputs()[size_t(state.range(0))].Clean);
  for (auto _ : state) {
    // The copy to a stack buffer is inside the loop because it is part of baseline (d); 2048 bytes
    // cover the 1000-digit input, and std::min would cut anything longer.
    char buf[2048];
    const qsizetype n = std::min<qsizetype>(text.size(), sizeof buf);
    for (qsizetype i = 0; i < n; ++i)
      buf[i] = char(text[i].unicode());
    double v = 0;
    fast_float::from_chars(buf, buf + n, v);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_FastFloatDouble)->DenseRange(0, FloatInputCount - 1);

void BM_StrtoldLatin1(benchmark::State &state) { // (e)
  const QString text = QString::fromStdString(FloatInputs()[size_t(state.range(0))].Clean);
  // toLatin1 builds a new byte array on every pass, and that conversion is counted as part of
  // baseline (e).
  for (auto _ : state)
    benchmark::DoNotOptimize(std::strtold(text.toLatin1().constData(), nullptr));
}
BENCHMARK(BM_StrtoldLatin1)->DenseRange(0, FloatInputCount - 1);

const bool FloatRatios = [] {
  // Two ratios per input, against each baseline, named by index as in "BM_TextToFloat/3", twenty
  // in all.
  for (int i = 0; i < FloatInputCount; ++i) {
    const std::string &name = FloatInputs()[size_t(i)].Name;
    const std::string arg = "/" + std::to_string(i);
    kel::bench::DeclareRatio("TextToFloat " + name + " / (d) fast_float", "BM_TextToFloat" + arg,
                             "BM_FastFloatDouble" + arg);
    kel::bench::DeclareRatio("TextToFloat " + name + " / (e) strtold", "BM_TextToFloat" + arg,
                             "BM_StrtoldLatin1" + arg);
  }
  return true;
}();

// Thirteen digits and a sign, beyond int32 range, so the 64-bit paths are the ones exercised.
const QString IntText = QStringLiteral("-1234567890123");

void BM_TextToInt64(benchmark::State &state) {
  UseEnglishSettings();
  for (auto _ : state)
    benchmark::DoNotOptimize(kel::TextToInt64(IntText));
}
BENCHMARK(BM_TextToInt64);

void BM_FromCharsInt64(benchmark::State &state) { // (d) for integers
  for (auto _ : state) {
    char buf[32];
    // The 32-byte buffer holds the 14 characters of IntText.
    const qsizetype n = std::min<qsizetype>(IntText.size(), sizeof buf);
    for (qsizetype i = 0; i < n; ++i)
      buf[i] = char(IntText[i].unicode());
    int64_t v = 0;
    std::from_chars(buf, buf + n, v);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_FromCharsInt64);

void BM_StrtollLatin1(benchmark::State &state) { // (e) for integers
  for (auto _ : state)
    benchmark::DoNotOptimize(std::strtoll(IntText.toLatin1().constData(), nullptr, 10));
}
BENCHMARK(BM_StrtollLatin1);

KEL_BENCH_RATIO("TextToInt64 / (d) from_chars", "BM_TextToInt64", "BM_FromCharsInt64");
KEL_BENCH_RATIO("TextToInt64 / (e) strtoll", "BM_TextToInt64", "BM_StrtollLatin1");

} // namespace
