// Creating and destroying 1,000 editors of each class in one parent, beside the
// plain Qt control each one is built on: a QLineEdit for the line editors, an
// editable QComboBox for the lists (they take typing), two line editors in a widget
// for the two-part composites. One line per editor class below: a class that lands
// adds its line; its header comes with the generated list of every editor header.

#include "KelEditorHeaders.h"
#include "bench/support/KelBench.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <set>
#include <string>

using namespace kel;

namespace {

QApplication &App() {
  static int argc = 1;
  static char name[] = "editor_create_bench";
  static char *argv[] = {name, nullptr};
  static QApplication *app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

constexpr int Editors = 1000;

// The plain form of a two-part composite editor: a widget holding two line editors.
class TwoLineEdits : public QWidget {
public:
  explicit TwoLineEdits(QWidget *parent) : QWidget(parent) {
    new QLineEdit(this);
    new QLineEdit(this);
  }
};

class EditableComboBox : public QComboBox {
public:
  explicit EditableComboBox(QWidget *parent) : QComboBox(parent) { setEditable(true); }
};

template <typename Control> void BM_CreateAndDestroy(benchmark::State &state) {
  App();
  for (auto _ : state) {
    auto *parent = new QWidget;
    for (int i = 0; i < Editors; ++i)
      new Control(parent);
    // The events Qt posts to every new widget (its polish among them) are delivered
    // before the widgets go, as a program's event loop delivers them. Left waiting,
    // each widget's destruction would search all the others' events, a cost of
    // the benchmark and of no program.
    QApplication::processEvents();
    delete parent;
  }
}

// Each baseline runs once however many editors stand on it.
void RegisterOnce(const std::string &name, void (*run)(benchmark::State &)) {
  static std::set<std::string> registered;
  if (registered.insert(name).second)
    benchmark::RegisterBenchmark(name.c_str(), run)->Unit(benchmark::kMillisecond);
}

template <typename Editor, typename Baseline>
bool Compare(const std::string &editor, const std::string &baseline) {
  const std::string e = "BM_Create/" + editor, b = "BM_Create/" + baseline;
  RegisterOnce(e, BM_CreateAndDestroy<Editor>);
  RegisterOnce(b, BM_CreateAndDestroy<Baseline>);
  return kel::bench::DeclareRatio("create and destroy 1000 " + editor + " / " + baseline, e, b);
}

#define KEL_EDITOR(Editor, Baseline)                                                               \
  const bool KEL_BENCH_CONCAT(kelEditor_, __LINE__) = Compare<Editor, Baseline>(#Editor, #Baseline)

KEL_EDITOR(TKelQalEdit, QLineEdit);
KEL_EDITOR(TKelSuperEdit, QLineEdit);
KEL_EDITOR(TKelPosEdit, QLineEdit);
KEL_EDITOR(TKelIntEdit, QLineEdit);
KEL_EDITOR(TKelPosFloatEdit, QLineEdit);
KEL_EDITOR(TKelFloatEdit, QLineEdit);
KEL_EDITOR(TKelPercentEdit, QLineEdit);
KEL_EDITOR(TKelSciFloatEdit, QLineEdit);
KEL_EDITOR(TKelIPEdit, QLineEdit);
KEL_EDITOR(TKelHexEdit, QLineEdit);
KEL_EDITOR(TKelFractEdit, QLineEdit);
KEL_EDITOR(TKelCurrEdit, QLineEdit);
KEL_EDITOR(TKelLongCurrEdit, QLineEdit);
KEL_EDITOR(TKelCurrencyEdit, QLineEdit);
KEL_EDITOR(TKelLookUpComboBox, EditableComboBox);
KEL_EDITOR(TKelEMUComboBox, EditableComboBox);
KEL_EDITOR(TKelComplexEdit, TwoLineEdits);
KEL_EDITOR(TKelFractionEdit, TwoLineEdits);

} // namespace
