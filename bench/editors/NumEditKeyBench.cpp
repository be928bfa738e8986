// The cost of one typed digit: key press and release through the editor's key
// model, the filter, the conversion, regrouping and the repaint request, in a
// TKelFloatEdit regrouping as one types, beside the same key in a plain QLineEdit.
// Both hold a 15-digit grouped value with the caret at its end. Only the key is
// timed: putting the value back before it, and the paints it asked for, run with
// the timer paused.

#include "bench/support/KelBench.h"
#include "editors/KelQalNumEdit.h"
#include "platform/KelFormatSettings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

using namespace kel;

namespace {

QApplication &App() {
  static int argc = 1;
  static char name[] = "editors_bench";
  static char *argv[] = {name, nullptr};
  static QApplication *app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

const QString kGrouped = QStringLiteral("123,456,789,012,345");

// Both editors in one shown window, made once and kept to the end of the process:
// Qt's own statics may be gone before ours.
struct Editors {
  QWidget Window;
  QLineEdit *Plain;
  TKelFloatEdit *Float;

  Editors() {
    auto *layout = new QVBoxLayout(&Window);
    Plain = new QLineEdit(&Window);
    Float = new TKelFloatEdit(&Window);
    layout->addWidget(Plain);
    layout->addWidget(Float);
    Float->SetDecimalPlaces(0);
    Float->SetThousandSeparators(essAuto);
    Float->SetAsFloat(123456789012345.0L);
    Window.show();
    QApplication::processEvents();
  }
};

Editors &Fields() {
  App();
  FormatSettings().ThousandSeparator = u',';
  FormatSettings().DecimalSeparator = u'.';
  static auto *editors = new Editors;
  return *editors;
}

void TypeDigit(QWidget *field) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
  QApplication::sendEvent(field, &press);
  QApplication::sendEvent(field, &release);
}

void TimeDigits(benchmark::State &state, QWidget *field, const std::function<void()> &reset) {
  for (auto _ : state) {
    state.PauseTiming();
    reset();
    // Paints asked for by the previous key happen here.
    QApplication::processEvents();
    state.ResumeTiming();
    TypeDigit(field);
  }
}

void BM_QLineEditDigit(benchmark::State &state) {
  QLineEdit *plain = Fields().Plain;
  TimeDigits(state, plain, [plain] { plain->setText(kGrouped); });
  if (plain->text() != QStringLiteral("123,456,789,012,3457")) state.SkipWithError("not typed");
}
BENCHMARK(BM_QLineEditDigit);

void BM_FloatEditDigit(benchmark::State &state) {
  TKelFloatEdit *edit = Fields().Float;
  TimeDigits(state, edit, [edit] { edit->SetText(kGrouped); });
  if (edit->text() != QStringLiteral("1,234,567,890,123,457")) state.SkipWithError("not regrouped");
}
BENCHMARK(BM_FloatEditDigit);

} // namespace

KEL_BENCH_RATIO("typed digit (key alone), TKelFloatEdit essAuto / QLineEdit", "BM_FloatEditDigit",
                "BM_QLineEditDigit");
