// What a screen reader reads from the inspector, through QAccessible.

#include "tests/inspector/InspectorTestSupport.h"

#include <QAccessible>

using namespace kel;
using namespace kel::test;

namespace {

// Each test gets a new fixture, so a row hidden or a panel opened in one test is not seen by the
// next.
class InspectorAccessibility : public InspectorFixture {
protected:
  // This is the accessible interface of the bar widget, from which the panels and rows are reached
  // as children.
  QAccessibleInterface *BarIface() const { return QAccessible::queryAccessibleInterface(fBar); }
  // What the screen reader reads for the keyboard's place in the bar.
  QAccessibleInterface *Current() const { return BarIface()->focusChild(); }
  static QString Name(QAccessibleInterface *iface) { return iface->text(QAccessible::Name); }
  static QString Value(QAccessibleInterface *iface) { return iface->text(QAccessible::Value); }
};

} // namespace

TEST_F(InspectorAccessibility, panels_are_lists_of_their_shown_rows_named_by_captions) {
  // Hiding C leaves the first panel with four rows, A, B, D and E, and their indices close up with
  // no gap.
  Row("C")->SetVisible(false);
  QAccessibleInterface *bar = BarIface();
  ASSERT_GE(bar->childCount(), 2);
  QAccessibleInterface *first = bar->child(0);
  QAccessibleInterface *second = bar->child(1);
  EXPECT_EQ(first->role(), QAccessible::List);
  EXPECT_EQ(Name(first), QStringLiteral("First"));
  EXPECT_TRUE(first->state().expanded);
  EXPECT_TRUE(second->state().collapsed);
  // The second panel starts closed, so it reports no rows, although it has two that appear once it
  // is opened.
  EXPECT_EQ(second->childCount(), 0); // a closed panel shows no rows
  EXPECT_EQ(first->parent()->object(), fBar);
  EXPECT_EQ(bar->indexOfChild(second), 1);

  ASSERT_EQ(first->childCount(), 4);
  const char *shown[] = {"A", "B", "D", "E"};
  for (int i = 0; i < 4; ++i) {
    QAccessibleInterface *row = first->child(i);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(Name(row), QLatin1String(shown[i]));
    EXPECT_EQ(Value(row), QStringLiteral("value ") + QLatin1String(shown[i]));
    EXPECT_EQ(first->indexOfChild(row), i);
    // Each row's parent is the panel widget, not the bar.
    EXPECT_EQ(row->parent()->object(), fFirst);
  }
  Row("B")->SetReadOnly(true);
  // A read-only row is reported as read-only at its own index, 1.
  EXPECT_TRUE(first->child(1)->state().readOnly);

  // Toggling a panel is what a click on its caption does.
  second->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(fBar->OpenPanel(), fSecond);
  EXPECT_TRUE(second->state().expanded);
  EXPECT_EQ(second->childCount(), 2);
}

TEST_F(InspectorAccessibility, the_current_row_or_caption_is_read_with_caption_and_value) {
  fBar->setFocus(Qt::OtherFocusReason);
  // Two presses of Down put the keyboard on row B, which is then both focused and selected.
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  QAccessibleInterface *current = Current();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->object(), Row("B"));
  EXPECT_EQ(Name(current), QStringLiteral("B"));
  EXPECT_EQ(Value(current), QStringLiteral("value B"));
  EXPECT_TRUE(current->state().focused);
  EXPECT_TRUE(current->state().selected);

  Press(Qt::Key_Home);
  // Home followed by Up lands on the first panel's caption, which becomes the focus in place of
  // row B.
  Press(Qt::Key_Up);
  current = Current();
  EXPECT_EQ(current->object(), fFirst);
  EXPECT_TRUE(current->state().focused);
  EXPECT_FALSE(BarIface()->child(0)->child(1)->state().focused);
}

TEST_F(InspectorAccessibility, the_editor_of_an_edit_is_the_focus_and_bears_the_rows_caption) {
  // Clicking a row opens its editor, and that editor, not the row, becomes the focus child.
  Click(Row("B"));
  QAccessibleInterface *current = Current();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->object(), fLink->Editor());
  EXPECT_EQ(Name(current), QStringLiteral("B"));
  EXPECT_EQ(Value(current), QStringLiteral("value B"));
  EXPECT_FALSE(BarIface()->child(0)->child(1)->state().focused);
  // The editor is a child of the bar, where the tree finds it.
  EXPECT_GE(BarIface()->indexOfChild(current), fBar->PanelCount());

  // Tab moves the editing on to the next row, C, which is read with its own caption and value.
  Press(Qt::Key_Tab);
  current = Current();
  EXPECT_EQ(Name(current), QStringLiteral("C"));
  EXPECT_EQ(Value(current), QStringLiteral("value C"));
}
