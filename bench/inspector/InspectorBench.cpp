// The inspector at 1,000, 10,000 and 100,000 rows beside a QTreeWidget holding the
// same rows (caption and value in two columns): building, destroying, adding rows
// to a loaded and shown inspector, painting a frame and scrolling by a page. The
// work of the measure only is timed: what a step needs first is built with the
// timer paused, and what it leaves is cleared the same way.

#include "bench/support/KelBench.h"
#include "inspector/InspectorBar.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTreeWidget>
#include <map>
#include <memory>
#include <string>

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

// The demo's size, and its look for the rows' panel.
const QSize WindowSize(351, 378);

QString Caption(int i) { return QStringLiteral("Row %1").arg(i); }
QString Value(int i) { return QStringLiteral("value %1").arg(i); }

void AddRows(TInspectorPanel *panel, int from, int count) {
  for (int i = from; i < from + count; ++i) {
    TInspectorItem *item = panel->AddItem();
    item->SetCaption(Caption(i));
    item->SetTextValue(Value(i));
    item->SetPropertyType(ptCustom);
  }
}

// An inspector with the rows in its first (open) panel, built as a form builds it:
// while loading, then the Loaded() pass. The second panel lets the first close.
std::unique_ptr<TInspectorBar> BuildBar(int rows) {
  auto bar = std::make_unique<TInspectorBar>();
  bar->resize(WindowSize);
  bar->BeginLoading();
  for (int p = 0; p < 2; ++p) {
    TInspectorPanel *panel = bar->AddPanel();
    panel->BeginLoading();
    panel->SetCaption(QStringLiteral("Panel %1").arg(p + 1));
    panel->SetBackground(pbGradient);
    panel->SetGradientEnd(9216166);
    panel->SetGradientSteps(40);
    panel->SetGradientDirection(gdHorizontal);
    panel->SetEditBox(true);
    panel->SetItemHeight(29);
    AddRows(panel, 0, p == 0 ? rows : 3);
  }
  bar->Panel(0)->SetState(mpsOpen);
  LoadedPass(bar.get());
  return bar;
}

std::unique_ptr<QTreeWidget> BuildTree(int rows) {
  auto tree = std::make_unique<QTreeWidget>();
  tree->resize(WindowSize);
  tree->setColumnCount(2);
  tree->setUniformRowHeights(true);
  QList<QTreeWidgetItem *> items;
  items.reserve(rows);
  for (int i = 0; i < rows; ++i)
    items.append(new QTreeWidgetItem({Caption(i), Value(i)}));
  tree->addTopLevelItems(items);
  return tree;
}

// Shown and painted once, so that later frames find their caches filled.
template <typename W> void ShowAndPaint(W &w) {
  w.show();
  QImage frame(w.size(), QImage::Format_ARGB32_Premultiplied);
  w.render(&frame);
  QApplication::processEvents();
}

int Rows(const benchmark::State &state) { return int(state.range(0)); }

// ---- build

void BM_InspectorBuild(benchmark::State &state) {
  App();
  for (auto _ : state) {
    auto bar = BuildBar(Rows(state));
    state.PauseTiming();
    bar.reset();
    state.ResumeTiming();
  }
}

void BM_TreeBuild(benchmark::State &state) {
  App();
  for (auto _ : state) {
    auto tree = BuildTree(Rows(state));
    state.PauseTiming();
    tree.reset();
    state.ResumeTiming();
  }
}

// ---- destroy

void BM_InspectorDestroy(benchmark::State &state) {
  App();
  for (auto _ : state) {
    state.PauseTiming();
    auto bar = BuildBar(Rows(state));
    ShowAndPaint(*bar);
    state.ResumeTiming();
    bar.reset();
  }
}

void BM_TreeDestroy(benchmark::State &state) {
  App();
  for (auto _ : state) {
    state.PauseTiming();
    auto tree = BuildTree(Rows(state));
    ShowAndPaint(*tree);
    state.ResumeTiming();
    tree.reset();
  }
}

// ---- add after loading: the rows go one by one into a shown widget, which then
// handles its events (and so lays out and paints) once.

void BM_InspectorAdd(benchmark::State &state) {
  App();
  for (auto _ : state) {
    state.PauseTiming();
    auto bar = BuildBar(0);
    ShowAndPaint(*bar);
    state.ResumeTiming();
    AddRows(bar->Panel(0), 0, Rows(state));
    QApplication::processEvents();
    state.PauseTiming();
    bar.reset();
    state.ResumeTiming();
  }
}

void BM_TreeAdd(benchmark::State &state) {
  App();
  for (auto _ : state) {
    state.PauseTiming();
    auto tree = BuildTree(0);
    ShowAndPaint(*tree);
    state.ResumeTiming();
    for (int i = 0; i < Rows(state); ++i)
      new QTreeWidgetItem(tree.get(), {Caption(i), Value(i)});
    QApplication::processEvents();
    state.PauseTiming();
    tree.reset();
    state.ResumeTiming();
  }
}

// ---- paint and scroll: one widget per size, kept for the process (Qt's own
// statics may be gone before ours at exit).

template <typename W> W &Kept(int rows, std::unique_ptr<W> (*build)(int)) {
  static auto *kept = new std::map<int, std::unique_ptr<W>>;
  auto &w = (*kept)[rows];
  if (!w) {
    App();
    w = build(rows);
    ShowAndPaint(*w);
  }
  return *w;
}

template <typename W> void Paint(benchmark::State &state, W &w) {
  QImage frame(w.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    w.render(&frame);
    benchmark::DoNotOptimize(frame.constBits());
  }
}

// Pages down through the rows and back to the top, painting each position.
template <typename W> void Scroll(benchmark::State &state, W &w, QScrollBar *bar) {
  QImage frame(w.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    const int next = bar->value() + bar->pageStep();
    bar->setValue(next > bar->maximum() ? 0 : next);
    w.render(&frame);
    benchmark::DoNotOptimize(frame.constBits());
  }
}

void BM_InspectorPaint(benchmark::State &state) { Paint(state, Kept(Rows(state), BuildBar)); }
void BM_TreePaint(benchmark::State &state) { Paint(state, Kept(Rows(state), BuildTree)); }

void BM_InspectorScroll(benchmark::State &state) {
  TInspectorBar &bar = Kept(Rows(state), BuildBar);
  Scroll(state, bar, bar.ScrollBar());
}
void BM_TreeScroll(benchmark::State &state) {
  QTreeWidget &tree = Kept(Rows(state), BuildTree);
  Scroll(state, tree, tree.verticalScrollBar());
}

// The pairs and the ratios: each measure at 100,000 rows against the tree, and its
// growth from 10,000 to 100,000 rows (linear growth reads 10).
const bool Registered = [] {
  const struct {
    const char *Measure;
    void (*Inspector)(benchmark::State &);
    void (*Tree)(benchmark::State &);
  } measures[] = {
      {"build", BM_InspectorBuild, BM_TreeBuild},
      {"destroy", BM_InspectorDestroy, BM_TreeDestroy},
      {"add after loading", BM_InspectorAdd, BM_TreeAdd},
      {"paint", BM_InspectorPaint, BM_TreePaint},
      {"scroll", BM_InspectorScroll, BM_TreeScroll},
  };
  for (const auto &m : measures) {
    const std::string name = m.Measure;
    std::string id = name;
    for (char &c : id)
      if (c == ' ') c = '_';
    const std::string inspector = "BM_Inspector_" + id, tree = "BM_Tree_" + id;
    for (int rows : {1000, 10000, 100000}) {
      benchmark::RegisterBenchmark(inspector.c_str(), m.Inspector)
          ->Arg(rows)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(tree.c_str(), m.Tree)->Arg(rows)->Unit(benchmark::kMillisecond);
    }
    for (int rows : {1000, 10000, 100000})
      kel::bench::DeclareRatio(
          "inspector " + name + ", " + std::to_string(rows) + " rows / QTreeWidget",
          inspector + "/" + std::to_string(rows), tree + "/" + std::to_string(rows));
    kel::bench::DeclareRatio("inspector " + name + ", growth 10000 to 100000 rows",
                             inspector + "/100000", inspector + "/10000");
  }
  return true;
}();

} // namespace
