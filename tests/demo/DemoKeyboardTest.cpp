// The demo window operated from the keyboard alone: every row of every panel is
// reached, edited and left with keys.

#include "demo/UInspectorBarKelEditors.h"

#include "tests/support/KelTestSupport.h"
#include "tests/support/KelUiTestSupport.h"

#include <QApplication>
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
