// Creating and destroying 1,000 editors of each class in one parent, beside the
// plain Qt control of the same kind: a QLineEdit for the line editors, an editable
// QComboBox for the lists (they take typing), a QSpinBox for the spin editors, two
// line editors in a widget for the two-part composites, a QFrame line for the
// lines. The classes are the suite's table of editor classes, so an editor that
// joins the table is measured too.
//
// A value editor shows its value from the start ("0", "0.0000"), and a QLineEdit
// that is given a text pays for laying it out and for its accessibility interface.
// So each line editor, spin editor and two-part composite is also measured beside
// the same Qt controls showing the texts it shows when made, set as a program sets
// a value.

#include "bench/support/KelBench.h"
#include "editors/KelQalEditorClasses.h"

#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMetaObject>
#include <QSpinBox>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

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

using TCreate = QWidget *(*)(QWidget *Parent);
using TMakeAll = std::function<void(QWidget *Parent)>;

// 1,000 widgets made in one parent and destroyed with it.
void Batch(const TMakeAll &Make) {
  auto *parent = new QWidget;
  Make(parent);
  // The events Qt posts to every new widget (its polish among them) are delivered
  // before the widgets go, as a program's event loop delivers them. Left waiting,
  // each widget's destruction would search all the others' events, a cost of the
  // benchmark and of no program.
  QApplication::processEvents();
  delete parent;
}

// An editor and the Qt controls it is judged against take turns, each batch of one
// timed and each of the other not: both then run on the heap and caches the other
// leaves, and neither on those of whatever the benchmark before them made (which
// moved an editor by a tenth between runs that differed only in what ran first).
void Timed(benchmark::State &state, const TMakeAll &Make, const TMakeAll &Untimed) {
  App();
  for (auto _ : state) {
    if (Untimed) {
      state.PauseTiming();
      Batch(Untimed);
      state.ResumeTiming();
    }
    Batch(Make);
  }
}

TMakeAll Editors1000(TCreate Create) {
  return [Create](QWidget *Parent) {
    for (int i = 0; i < Editors; ++i)
      Create(Parent);
  };
}

void BM_CreateAndDestroy(benchmark::State &state, TCreate create) {
  Timed(state, Editors1000(create), {});
}

// The texts of the line edits an editor of the class shows when made: its own, or
// its parts'.
QStringList ShownTexts(TCreate Create) {
  QWidget parent;
  QWidget *editor = Create(&parent);
  if (auto *line = qobject_cast<QLineEdit *>(editor)) return {line->text()};
  QStringList texts;
  for (const QLineEdit *line : editor->findChildren<QLineEdit *>()) texts << line->text();
  return texts;
}

// Line edits showing the texts an editor of the class shows, each set as a
// program sets a value: one line edit alone, more in a widget. For a spin editor, a
// QSpinBox whose line edit shows the same text (its special-value text, which it
// shows at its minimum, the value it starts at): made and not shown, a plain
// QSpinBox leaves its line edit empty.
TMakeAll ShowingAll(const QStringList &Shown, bool Spin) {
  return [Shown, Spin](QWidget *Parent) {
    for (int i = 0; i < Editors; ++i) {
      if (Spin) {
        (new QSpinBox(Parent))->setSpecialValueText(Shown.front());
        continue;
      }
      QWidget *holder = Parent;
      if (Shown.size() != 1) holder = new QWidget(Parent);
      for (const QString &text : Shown) (new QLineEdit(holder))->setText(text);
    }
  };
}

// An editor in turns with the Qt controls showing its texts; either side is the
// timed one.
enum TTimedSide { tsEditor, tsQt };

void BM_CreateInTurns(benchmark::State &state, TCreate editor,
                      const std::shared_ptr<std::optional<QStringList>> &texts, bool spin,
                      TTimedSide timed) {
  App();
  if (!*texts) *texts = ShownTexts(editor);
  const TMakeAll editors = Editors1000(editor), qt = ShowingAll(**texts, spin);
  if (timed == tsEditor)
    Timed(state, editors, qt);
  else
    Timed(state, qt, editors);
}

struct TBaseline {
  const char *Name;
  TCreate Create;
};

TBaseline BaselineOf(TKelEditorKind Kind) {
  switch (Kind) {
  case ekText: return {"QLineEdit", [](QWidget *p) -> QWidget * { return new QLineEdit(p); }};
  case ekList:
    return {"editable QComboBox", [](QWidget *p) -> QWidget * {
              auto *combo = new QComboBox(p);
              combo->setEditable(true);
              return combo;
            }};
  case ekSpin: return {"QSpinBox", [](QWidget *p) -> QWidget * { return new QSpinBox(p); }};
  case ekComposite:
    return {"two QLineEdits in a QWidget", [](QWidget *p) -> QWidget * {
              auto *pair = new QWidget(p);
              new QLineEdit(pair);
              new QLineEdit(pair);
              return pair;
            }};
  case ekLine:
    return {"QFrame line", [](QWidget *p) -> QWidget * {
              auto *line = new QFrame(p);
              line->setFrameShape(QFrame::HLine);
              return line;
            }};
  }
  return {"QWidget", [](QWidget *p) { return new QWidget(p); }};
}

const bool Registered = [] {
  bool baselines[ekLine + 1] = {};
  for (const TKelEditorClass &c : KelEditorClasses()) {
    const TBaseline baseline = BaselineOf(c.Kind);
    const std::string editor = QByteArray(c.Meta->className()).replace("kel::", "").toStdString();
    const std::string e = "BM_Create/" + editor, b = std::string("BM_Create/") + baseline.Name;
    benchmark::RegisterBenchmark(e.c_str(), BM_CreateAndDestroy, c.Create)
        ->Unit(benchmark::kMillisecond);
    // Each baseline runs once however many editors stand on it.
    if (!std::exchange(baselines[c.Kind], true))
      benchmark::RegisterBenchmark(b.c_str(), BM_CreateAndDestroy, baseline.Create)
          ->Unit(benchmark::kMillisecond);
    kel::bench::DeclareRatio("create and destroy 1000 " + editor + " / " + baseline.Name, e, b);
    if (c.Kind == ekText || c.Kind == ekComposite || c.Kind == ekSpin) {
      const char *lines = c.Kind == ekText      ? "QLineEdit showing"
                          : c.Kind == ekSpin    ? "QSpinBox showing"
                                                : "QLineEdits showing";
      const std::string same = std::string("BM_Create/") + lines + " the texts of " + editor;
      const std::string turns = "BM_Create/" + editor + " in turns";
      const auto texts = std::make_shared<std::optional<QStringList>>();
      benchmark::RegisterBenchmark(turns.c_str(), BM_CreateInTurns, c.Create, texts,
                                   c.Kind == ekSpin, tsEditor)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(same.c_str(), BM_CreateInTurns, c.Create, texts,
                                   c.Kind == ekSpin, tsQt)
          ->Unit(benchmark::kMillisecond);
      kel::bench::DeclareRatio("create and destroy 1000 " + editor + " / " + lines +
                                   " the same text",
                               turns, same);
    }
  }
  // What showing a value costs Qt itself: the number editors show theirs from the
  // start, a bare QLineEdit shows nothing.
  benchmark::RegisterBenchmark("BM_Create/QLineEdit showing 0.00", BM_CreateAndDestroy,
                               [](QWidget *p) -> QWidget * {
                                 auto *edit = new QLineEdit(p);
                                 edit->setText(QStringLiteral("0.00"));
                                 return edit;
                               })
      ->Unit(benchmark::kMillisecond);
  kel::bench::DeclareRatio("create and destroy 1000 QLineEdit showing 0.00 / QLineEdit",
                           "BM_Create/QLineEdit showing 0.00", "BM_Create/QLineEdit");
  return true;
}();

} // namespace
