// The demo's start to its first painted frame against an empty QWidget program of
// the same size doing the same (show, paint the first frame, exit): each a fresh
// process, timed on the wall clock from start to exit, the two alternated so that
// both meet the same load, and judged on the median of the pairs' ratios.

#include "bench/support/KelBench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Pairs = 21;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Milliseconds from start to exit, or a negative number when the program failed.
double RunToFirstFrame(const char *program) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(env);
  QElapsedTimer timer;
  timer.start();
  process.start(QString::fromLocal8Bit(program), {QStringLiteral("--first-frame")});
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return -1;
  return double(timer.nsecsElapsed()) / 1e6;
}

std::optional<double> DemoStartup() {
  static int argc = 1;
  static char name[] = "startup_bench";
  static char *argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  std::vector<double> demo, empty, ratios;
  // One run of each first, unmeasured: the page cache then holds both programs.
  if (RunToFirstFrame(KEL_DEMO_EXE) < 0 || RunToFirstFrame(KEL_EMPTY_WINDOW_EXE) < 0)
    return std::nullopt;
  for (int i = 0; i < Pairs; ++i) {
    // Which goes first alternates too.
    const bool demoFirst = i % 2 == 0;
    const double a = RunToFirstFrame(demoFirst ? KEL_DEMO_EXE : KEL_EMPTY_WINDOW_EXE);
    const double b = RunToFirstFrame(demoFirst ? KEL_EMPTY_WINDOW_EXE : KEL_DEMO_EXE);
    if (a < 0 || b < 0) return std::nullopt;
    demo.push_back(demoFirst ? a : b);
    empty.push_back(demoFirst ? b : a);
    ratios.push_back(demo.back() / empty.back());
  }
  std::printf("start to first frame, median of %d runs: demo %.1f ms, empty QWidget program %.1f "
              "ms\n",
              Pairs, Median(demo), Median(empty));
  return Median(ratios);
}

KEL_BENCH_MEASURED_RATIO("demo start to first frame / empty QWidget program", DemoStartup);

} // namespace
