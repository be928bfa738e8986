#include "bench/support/KelBench.h"

#include <cstdio>
#include <map>
#include <vector>

namespace kel::bench {

namespace {

struct Ratio {
  std::string measure, candidate, baseline;
};

std::vector<Ratio> &Ratios() {
  static std::vector<Ratio> ratios;
  return ratios;
}

// Passes everything to the console and keeps each run's CPU time per iteration:
// on a shared machine wall time swings with the neighbours' load, CPU time far less.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &run : runs)
      if (run.run_type == Run::RT_Iteration && run.iterations > 0)
        fTimes[run.benchmark_name()] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> fTimes;
};

} // namespace

bool DeclareRatio(std::string measure, std::string candidate, std::string baseline) {
  Ratios().push_back({std::move(measure), std::move(candidate), std::move(baseline)});
  return true;
}

} // namespace kel::bench

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  kel::bench::RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::fflush(stdout);
  for (const auto &r : kel::bench::Ratios()) {
    const auto c = reporter.fTimes.find(r.candidate);
    const auto b = reporter.fTimes.find(r.baseline);
    if (c == reporter.fTimes.end() || b == reporter.fTimes.end() || b->second <= 0) {
      std::printf("ratio %s: n/a (not run)\n", r.measure.c_str());
      continue;
    }
    std::printf("ratio %s: %.2f\n", r.measure.c_str(), c->second / b->second);
  }
  benchmark::Shutdown();
  return 0;
}
