#pragma once
// Benchmarks are judged as ratios against a baseline measured in the same run.
// Declare each pair with KEL_BENCH_RATIO; the shared main prints, after the
// ordinary table, one line per pair:
//   ratio <measure>: <candidate CPU time / baseline CPU time>

#include <benchmark/benchmark.h>
#include <functional>
#include <optional>
#include <string>

namespace kel::bench {

// Candidate and baseline are full benchmark names as they appear in the table
// (for example "BM_FloatToFixedText/2").
bool DeclareRatio(std::string measure, std::string candidate, std::string baseline);

// A ratio that its own code measures (whole processes, say), run after the
// benchmarks; nullopt when it could not be measured.
bool DeclareMeasuredRatio(std::string measure, std::function<std::optional<double>()> measure_fn);

} // namespace kel::bench

#define KEL_BENCH_CONCAT2(a, b) a##b
#define KEL_BENCH_CONCAT(a, b) KEL_BENCH_CONCAT2(a, b)
#define KEL_BENCH_RATIO(measure, candidate, baseline)                                              \
  static const bool KEL_BENCH_CONCAT(kelRatio_, __LINE__) =                                        \
      ::kel::bench::DeclareRatio(measure, candidate, baseline)
#define KEL_BENCH_MEASURED_RATIO(measure, fn)                                                       \
  static const bool KEL_BENCH_CONCAT(kelRatio_, __LINE__) =                                        \
      ::kel::bench::DeclareMeasuredRatio(measure, fn)
