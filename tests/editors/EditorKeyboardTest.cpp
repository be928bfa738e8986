// Every editor class of the suite is reached and left with the keyboard alone.

#include "editors/KelQalEditorClasses.h"

#include "tests/support/KelTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace kel;

// Builds one window with a plain line edit before and after every focusable editor class. It then
// walks Tab forward and Backtab back, expecting each editor to be entered exactly once, in layout
// order.
TEST(EditorKeyboard, tab_and_shift_tab_walk_through_every_editor_class_and_out) {
  QWidget window;
  auto *column = new QVBoxLayout(&window);
  auto *before = new QLineEdit(&window);
  column->addWidget(before);
  QList<QWidget *> stops;
  for (const TKelEditorClass &c : KelEditorClasses()) {
    if (c.Kind == ekLine) continue; // drawn only, no focus
    stops << c.Create(&window);
    column->addWidget(stops.last());
  }
  auto *after = new QLineEdit(&window);
  column->addWidget(after);
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  // The editor the focus is in: a composite counts once, whichever part has it.
  const auto editorOf = [&](QWidget *focus) {
    for (QWidget *editor : stops)
      if (focus == editor || editor->isAncestorOf(focus)) return editor;
    return focus;
  };
  const auto walk = [&](QWidget *from, QWidget *to, Qt::Key key) {
    from->setFocus(Qt::OtherFocusReason);
    QList<QWidget *> visited;
    // The walk stops after four key presses per editor. An editor that holds the focus then yields
    // a list missing the later stops, instead of hanging the test.
    for (int i = 0; i < 4 * stops.size() && !to->hasFocus(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), key);
      QWidget *editor = editorOf(QApplication::focusWidget());
      // Several presses inside one composite map to the same editor, so only a change of editor is
      // recorded. A two-part editor therefore appears once in the list.
      if (visited.isEmpty() || visited.last() != editor) visited << editor;
    }
    return visited;
  };

  // The expected forward order is the editors as laid out, ending at the trailing line edit; the
  // backward order is their reverse, ending at the leading one.
  QList<QWidget *> forward = stops;
  forward << after;
  EXPECT_EQ(walk(before, after, Qt::Key_Tab), forward);
  QList<QWidget *> backward(stops.rbegin(), stops.rend());
  backward << before;
  EXPECT_EQ(walk(after, before, Qt::Key_Backtab), backward);
}
