#include "bench/support/KelBench.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <unistd.h>
#include <vector>

namespace kel::bench {

namespace {

// Either a pair of benchmarks or a measure of its own.
struct Ratio {
  std::string measure, candidate, baseline;
  std::function<std::optional<double>()> measured;
};

std::vector<Ratio> &Ratios() {
  static std::vector<Ratio> ratios;
  return ratios;
}

// Passes everything to the console and keeps each benchmark's CPU time per
// iteration: the median over the repetitions where there are several, else the one
// run. On a shared machine wall time swings with the neighbours' load, CPU time far
// less, and the median of repetitions interleaved with the other benchmarks' shrugs
// off a neighbour's burst. A benchmark that asks for real time (UseRealTime, for
// work that waits for a disk, which CPU time does not see) keeps its wall time.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
  using ConsoleReporter::ConsoleReporter;
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &run : runs) {
      if (run.error_occurred) continue;
      const std::string name = run.run_name.str();
      const double time = run.run_name.time_type == "real_time" ? run.GetAdjustedRealTime()
                                                                : run.GetAdjustedCPUTime();
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        fMedians[name] = time;
      else if (run.run_type == Run::RT_Iteration && run.iterations > 0)
        fSingles[name] = time;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  const double *Time(const std::string &name) const {
    if (const auto m = fMedians.find(name); m != fMedians.end()) return &m->second;
    if (const auto s = fSingles.find(name); s != fSingles.end()) return &s->second;
    return nullptr;
  }

private:
  std::map<std::string, double> fMedians, fSingles;
};

} // namespace

bool DeclareRatio(std::string measure, std::string candidate, std::string baseline) {
  Ratios().push_back({std::move(measure), std::move(candidate), std::move(baseline), {}});
  return true;
}

bool DeclareMeasuredRatio(std::string measure, std::function<std::optional<double>()> measure_fn) {
  Ratios().push_back({std::move(measure), {}, {}, std::move(measure_fn)});
  return true;
}

} // namespace kel::bench

int main(int argc, char **argv) {
  // Defaults that a flag on the command line overrides: five repetitions of each
  // benchmark in random order, of which the console shows the summary.
  std::vector<char *> args = {argv[0]};
  char repetitions[] = "--benchmark_repetitions=5";
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  char summary[] = "--benchmark_display_aggregates_only=true";
  char minTime[] = "--benchmark_min_time=0.1";
  for (char *a : {repetitions, interleave, summary, minTime})
    args.push_back(a);
  for (int i = 1; i < argc; ++i)
    args.push_back(argv[i]);
  int count = int(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  // Colours only on a terminal: piped into a file or a grep, every ratio line starts
  // with "ratio".
  kel::bench::RecordingReporter reporter(isatty(fileno(stdout))
                                             ? benchmark::ConsoleReporter::OO_Defaults
                                             : benchmark::ConsoleReporter::OO_Tabular);
  // A binary of measured ratios only has no benchmarks to run.
  const auto &ratios = kel::bench::Ratios();
  if (std::any_of(ratios.begin(), ratios.end(), [](const auto &r) { return !r.measured; }))
    benchmark::RunSpecifiedBenchmarks(&reporter);
  std::fflush(stdout);
  // Measures of their own run first, so that all ratio lines come last together.
  std::vector<std::optional<double>> measured;
  for (const auto &r : kel::bench::Ratios())
    measured.push_back(r.measured ? r.measured() : std::nullopt);
  std::fflush(stdout);
  for (size_t i = 0; i < kel::bench::Ratios().size(); ++i) {
    const auto &r = kel::bench::Ratios()[i];
    if (r.measured) {
      if (measured[i])
        std::printf("ratio %s: %.2f\n", r.measure.c_str(), *measured[i]);
      else
        std::printf("ratio %s: n/a (not measured)\n", r.measure.c_str());
      continue;
    }
    const double *c = reporter.Time(r.candidate);
    const double *b = reporter.Time(r.baseline);
    if (!c || !b || *b <= 0) {
      std::printf("ratio %s: n/a (not run)\n", r.measure.c_str());
      continue;
    }
    std::printf("ratio %s: %.2f\n", r.measure.c_str(), *c / *b);
  }
  benchmark::Shutdown();
  return 0;
}
