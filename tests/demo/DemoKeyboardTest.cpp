// The demo window operated from the keyboard alone: every row of every panel is
// reached, edited and left with keys.

#include "demo/UInspectorBarKelEditors.h"

#include "tests/support/KelTestSupport.h"
#include "tests/support/KelUiTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace kel;
using namespace kel::test;

namespace {

class DemoKeyboard : public FormatSettingsFixture {
protected:
  DemoKeyboard() {
    fForm.show();
    QApplication::setActiveWindow(&fForm);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&fForm));
  }
  static void Press(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QWidget *target = KeyboardTarget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, mods);
  }
  // The keyboard is inside the inspector: on the bar, in an editor it placed, or in
  // the dropped-down list of such an editor.
  bool KeyboardInInspector() const {
    QWidget *target = KeyboardTarget();
    if (!target || !target->isVisible()) return false;
    for (QWidget *w = target; w; w = w->parentWidget())
      if (w == fForm.InspectorBar1) return true;
    return false;
  }
  // A dropped-down list takes the keys until Enter chooses from it and closes it.
  static void CloseList() {
    if (QApplication::activePopupWidget()) Press(Qt::Key_Return);
  }
  // Ctrl+Shift+Page Down: a spin row keeps Ctrl+Page Down (to Min) for itself.
  void NextPanel() {
    CloseList();
    Press(Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier);
  }
  // Edits the first row of the open panel when no edit runs: Down goes to it from
  // the panel's caption (or from nowhere), Enter edits it.
  void EditFirstRow() {
    TInspectorBar *bar = fForm.InspectorBar1;
    if (bar->IsEditing()) return;
    Press(Qt::Key_Down);
    ASSERT_NE(bar->SelectedItem(), nullptr);
    ASSERT_EQ(bar->SelectedItem(), bar->OpenPanel()->Item(0));
    Press(Qt::Key_Return);
  }
  // Tab on until the edit moves to another row: a composite editor takes one Tab
  // per part before it lets the edit go; a dropped-down list is closed with Enter
  // first, as its choice.
  void TabToNextRow() {
    TInspectorItem *from = fForm.InspectorBar1->EditedItem();
    for (int i = 0; i < 4 && fForm.InspectorBar1->EditedItem() == from; ++i) {
      CloseList();
      Press(Qt::Key_Tab);
    }
  }

  TForm1 fForm;
};

} // namespace

TEST_F(DemoKeyboard, every_row_of_every_panel_is_edited_with_keys_only) {
  TInspectorBar *bar = fForm.InspectorBar1;
  ASSERT_TRUE(KeyboardInInspector());
  int edited = 0, rows = 0;
  for (int p = 0; p < bar->PanelCount(); ++p) {
    TInspectorPanel *panel = bar->Panel(p);
    SCOPED_TRACE(panel->Caption().toStdString());
    if (p > 0) NextPanel();
    ASSERT_EQ(bar->OpenPanel(), panel);
    rows += panel->ItemCount();
    if (panel->ItemCount() == 0) continue;
    EditFirstRow();
    for (int i = 0; i < panel->ItemCount(); ++i) {
      const TInspectorItem *row = panel->Item(i);
      SCOPED_TRACE(row->Caption().toStdString());
      if (i > 0) TabToNextRow();
      ASSERT_EQ(bar->EditedItem(), row);
      ASSERT_TRUE(KeyboardInInspector());
      ++edited;
    }
  }
  EXPECT_EQ(edited, rows);
  EXPECT_GT(rows, 0);
}

TEST_F(DemoKeyboard, tab_commits_what_was_typed_and_shift_tab_goes_back) {
  TInspectorBar *bar = fForm.InspectorBar1;
  TInspectorPanel *misc = fForm.MiscPanel;
  for (int p = 0; p < bar->PanelCount() && bar->OpenPanel() != misc; ++p)
    NextPanel();
  ASSERT_EQ(bar->OpenPanel(), misc);
  EditFirstRow();
  ASSERT_EQ(bar->EditedItem(), misc->Item(0)); // "Edit"
  QTest::keyClicks(KeyboardTarget(), QStringLiteral("typed"));
  Press(Qt::Key_Tab);
  EXPECT_EQ(misc->Item(0)->TextValue(), QStringLiteral("typed"));
  EXPECT_EQ(bar->EditedItem(), misc->Item(1));
  Press(Qt::Key_Backtab);
  EXPECT_EQ(bar->EditedItem(), misc->Item(0));
}

TEST_F(DemoKeyboard, escape_restores_then_leaves_the_edit_and_the_keyboard_walks_on) {
  TInspectorBar *bar = fForm.InspectorBar1;
  TInspectorPanel *misc = fForm.MiscPanel;
  for (int p = 0; p < bar->PanelCount() && bar->OpenPanel() != misc; ++p)
    NextPanel();
  EditFirstRow();
  Press(Qt::Key_Tab); // "Date Edit"
  TInspectorItem *row = bar->EditedItem();
  ASSERT_EQ(row, misc->Item(1));
  QTest::keyClicks(KeyboardTarget(), QStringLiteral("1/1/2020"));
  Press(Qt::Key_Escape);
  EXPECT_EQ(bar->EditedItem(), row); // the first Escape puts the text back
  EXPECT_EQ(qobject_cast<QLineEdit *>(KeyboardTarget())->text(), row->TextValue());
  Press(Qt::Key_Escape);
  EXPECT_FALSE(bar->IsEditing()); // the second leaves, the row still chosen
  EXPECT_EQ(bar->SelectedItem(), row);
  EXPECT_TRUE(bar->hasFocus());
  EXPECT_EQ(row->TextValue(), QStringLiteral("10/10/2002"));

  // From the rows up to the panel's caption, which shows that it has the keyboard,
  // and Enter there closes and opens the panel.
  Press(Qt::Key_Up);
  Press(Qt::Key_Up);
  ASSERT_EQ(bar->SelectedCaption(), misc);
  const QRect caption = bar->PanelCaptionRect(misc);
  const QImage marked = bar->grab(caption).toImage();
  bar->clearFocus();
  EXPECT_NE(bar->grab(caption).toImage(), marked);
  bar->setFocus();
  Press(Qt::Key_Return);
  EXPECT_EQ(misc->State(), mpsClose);
  Press(Qt::Key_Return);
  EXPECT_EQ(misc->State(), mpsOpen);
}

TEST_F(DemoKeyboard, the_panel_keys_work_with_a_list_dropped_down) {
  TInspectorBar *bar = fForm.InspectorBar1;
  NextPanel();
  ASSERT_EQ(bar->OpenPanel(), fForm.ComboPanel);
  EditFirstRow();
  ASSERT_NE(QApplication::activePopupWidget(), nullptr); // the list is open
  Press(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(bar->OpenPanel(), fForm.MiscPanel);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(KeyboardInInspector());
  EXPECT_EQ(fForm.ComboPanel->Item(0)->TextValue(), QStringLiteral("January"));
}

TEST_F(DemoKeyboard, up_and_down_step_the_spin_rows_and_move_on_from_the_month_spin) {
  TInspectorBar *bar = fForm.InspectorBar1;
  TInspectorPanel *spins = fForm.SpinPanel;
  ASSERT_EQ(bar->OpenPanel(), spins);
  EditFirstRow();
  for (const char *caption : {"Int Spin", "Float Spin", "Pos Spin", "Year Spin"}) {
    TInspectorItem *row = bar->EditedItem();
    ASSERT_EQ(row->Caption(), QLatin1String(caption));
    const QString before = qobject_cast<QLineEdit *>(KeyboardTarget())->text();
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    Press(Qt::Key_Down);
    EXPECT_EQ(bar->EditedItem(), row) << caption;
    EXPECT_NE(qobject_cast<QLineEdit *>(KeyboardTarget())->text(), before) << caption;
    Press(Qt::Key_Return); // on to the next row, with the stepped value
    EXPECT_NE(row->TextValue(), before) << caption;
  }
  // The month spin leaves Up and Down to the inspector: Down moves to the next row.
  ASSERT_EQ(bar->EditedItem()->Caption(), QStringLiteral("Month Spin"));
  Press(Qt::Key_Down);
  ASSERT_EQ(bar->EditedItem()->Caption(), QStringLiteral("DOW Spin"));
  const QString day = qobject_cast<QLineEdit *>(KeyboardTarget())->text();
  Press(Qt::Key_Up);
  EXPECT_EQ(bar->EditedItem()->Caption(), QStringLiteral("DOW Spin"));
  EXPECT_NE(qobject_cast<QLineEdit *>(KeyboardTarget())->text(), day);
}
