#include "bench/support/KelBench.h"
#include "inspector/InspectorBar.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <memory>

using namespace kel;

namespace {

QApplication &App() {
  static int argc = 1;
  static char name[] = "inspector_bench";
  static char *argv[] = {name, nullptr};
  static QApplication *app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

// An inspector of the demo's size whose first panel holds `rows` rows; the second
// panel is there so that the first can be closed and opened again.
TInspectorBar &Bar(int rows) {
  // Kept to the end of the process: Qt's own statics may be gone before ours.
  static auto *bars = new std::map<int, std::unique_ptr<TInspectorBar>>;
  auto &bar = (*bars)[rows];
  if (bar) return *bar;
  App();
  bar = std::make_unique<TInspectorBar>();
  bar->resize(351, 378);
  bar->BeginLoading();
  for (int p = 0; p < 2; ++p) {
    TInspectorPanel *panel = bar->AddPanel();
    panel->SetCaption(QStringLiteral("Panel %1").arg(p + 1));
    panel->SetBackground(pbGradient);
    panel->SetGradientEnd(9216166);
    panel->SetGradientSteps(40);
    panel->SetGradientDirection(gdHorizontal);
    panel->SetEditBox(true);
    panel->SetItemHeight(29);
    panel->SetVariableItemHeight(true);
    for (int i = 0; i < (p == 0 ? rows : 3); ++i) {
      TInspectorItem *item = panel->AddItem();
      item->SetCaption(QStringLiteral("Row %1").arg(i));
      item->SetTextValue(QStringLiteral("value %1").arg(i));
      item->SetPropertyType(ptCustom);
      item->SetHeight(i % 7 == 3 ? 48 : 29);
    }
  }
  bar->Panel(0)->SetState(mpsOpen);
  LoadedPass(bar.get());
  bar->show();
  // One paint up front fills the caches (fonts, gradient, shading) that every later
  // frame reuses, so that neither size pays for them in its timing.
  QImage warm(bar->size(), QImage::Format_ARGB32_Premultiplied);
  bar->render(&warm);
  return *bar;
}

void BM_PaintPanel(benchmark::State &state) {
  TInspectorBar &bar = Bar(int(state.range(0)));
  QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    bar.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PaintPanel)->Arg(30)->Arg(10000);

void BM_OpenClosePanel(benchmark::State &state) {
  TInspectorBar &bar = Bar(int(state.range(0)));
  QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    bar.Panel(1)->SetState(mpsOpen); // closes the big panel
    bar.Panel(0)->SetState(mpsOpen);
    bar.render(&image);
  }
}
BENCHMARK(BM_OpenClosePanel)->Arg(30)->Arg(10000);

KEL_BENCH_RATIO("paint, 10000 rows / 30 rows", "BM_PaintPanel/10000", "BM_PaintPanel/30");
KEL_BENCH_RATIO("open and close, 10000 rows / 30 rows", "BM_OpenClosePanel/10000",
                "BM_OpenClosePanel/30");

#if defined(KEL_DEMO_EXE) && defined(KEL_EMPTY_WINDOW_EXE)

// Start to first painted frame, as a user waits for it: a fresh process each time.
void RunToScreenshot(benchmark::State &state, const char *program) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("shot.png"));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  for (auto _ : state) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QString::fromLocal8Bit(program), {QStringLiteral("--screenshot"), file});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
      state.SkipWithError("the program did not write its screenshot");
      return;
    }
  }
}

void BM_DemoStartup(benchmark::State &state) { RunToScreenshot(state, KEL_DEMO_EXE); }
void BM_EmptyWindowStartup(benchmark::State &state) {
  RunToScreenshot(state, KEL_EMPTY_WINDOW_EXE);
}
BENCHMARK(BM_EmptyWindowStartup)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_DemoStartup)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

KEL_BENCH_RATIO("demo start to first frame / empty QWidget program",
                "BM_DemoStartup/min_time:2.000/real_time",
                "BM_EmptyWindowStartup/min_time:2.000/real_time");

#endif

} // namespace
