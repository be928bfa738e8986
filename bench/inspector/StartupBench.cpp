// The demo's start against two QWidget programs of the same size doing the same
// (show, paint the first frame, exit): an empty window, and one showing a line of
// text. Each run is a fresh process, the three taken in turn with the order
// rotated so that each meets the same load in every place, and each ratio is the
// median of the rounds' ratios. Two moments are timed on the wall clock from the
// start: the first frame, which the program reports on the steady clock once it
// is painted, and the exit after it. Against the empty window they differ by more
// than the teardown: Qt reads the system's font configuration on first use, which
// a program drawing text does before its first frame and an empty window only on
// its way out.

#include "bench/support/KelBench.h"

#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int Rounds = 24; // a multiple of three: each program takes each place as often

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The clock the programs report their first frame on: the system's steady clock,
// one for every process.
long long SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

struct TStartTimes {
  double FirstFrame; // ms from start to the first painted frame
  double Exit;       // ms from start to exit
};

std::optional<TStartTimes> RunToFirstFrame(const char *program, const QStringList &extra = {}) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(env);
  const long long start = SteadyNs();
  process.start(QString::fromLocal8Bit(program),
                QStringList{QStringLiteral("--first-frame")} + extra);
  if (!process.waitForFinished(60000)) return std::nullopt;
  const long long exit = SteadyNs();
  long long frame = 0;
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
      std::sscanf(process.readAllStandardOutput().constData(), "first frame at %lld ns", &frame) !=
          1 ||
      frame < start || frame > exit)
    return std::nullopt;
  return TStartTimes{double(frame - start) / 1e6, double(exit - start) / 1e6};
}

struct TStartRatios {
  double FirstFrame;     // demo / empty window
  double Exit;           // demo / empty window
  double TextFirstFrame; // demo / window showing a line of text
};

// Every ratio comes from the same runs, made once.
const std::optional<TStartRatios> &MeasureStart() {
  static const std::optional<TStartRatios> result = []() -> std::optional<TStartRatios> {
    static int argc = 1;
    static char name[] = "startup_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    enum { Demo, Empty, Text, Programs };
    const auto run = [](int program) {
      return program == Demo    ? RunToFirstFrame(KEL_DEMO_EXE)
             : program == Empty ? RunToFirstFrame(KEL_EMPTY_WINDOW_EXE)
                                : RunToFirstFrame(KEL_EMPTY_WINDOW_EXE, {QStringLiteral("--text")});
    };
    // One run of each first, unmeasured: the page cache then holds them all.
    for (int p = 0; p < Programs; ++p)
      if (!run(p)) return std::nullopt;
    std::vector<double> frame[Programs], exit[Programs], frameRatios, exitRatios, textRatios;
    for (int round = 0; round < Rounds; ++round) {
      TStartTimes times[Programs];
      for (int k = 0; k < Programs; ++k) {
        const int p = (round + k) % Programs;
        const auto t = run(p);
        if (!t) return std::nullopt;
        times[p] = *t;
        frame[p].push_back(t->FirstFrame);
        exit[p].push_back(t->Exit);
      }
      frameRatios.push_back(times[Demo].FirstFrame / times[Empty].FirstFrame);
      exitRatios.push_back(times[Demo].Exit / times[Empty].Exit);
      textRatios.push_back(times[Demo].FirstFrame / times[Text].FirstFrame);
    }
    std::printf("start, medians of %d runs each, ms to first frame / to exit: demo %.1f / %.1f, "
                "empty QWidget program %.1f / %.1f, QWidget program showing a line of text "
                "%.1f / %.1f\n",
                Rounds, Median(frame[Demo]), Median(exit[Demo]), Median(frame[Empty]),
                Median(exit[Empty]), Median(frame[Text]), Median(exit[Text]));
    return TStartRatios{Median(frameRatios), Median(exitRatios), Median(textRatios)};
  }();
  return result;
}

std::optional<double> StartRatio(double TStartRatios::*which) {
  const auto &r = MeasureStart();
  return r ? std::optional<double>((*r).*which) : std::nullopt;
}

KEL_BENCH_MEASURED_RATIO("demo start to first frame / empty QWidget program",
                         [] { return StartRatio(&TStartRatios::FirstFrame); });
KEL_BENCH_MEASURED_RATIO("demo start to exit after first frame / empty QWidget program",
                         [] { return StartRatio(&TStartRatios::Exit); });
KEL_BENCH_MEASURED_RATIO("demo start to first frame / QWidget program showing a line of text",
                         [] { return StartRatio(&TStartRatios::TextFirstFrame); });

} // namespace
