// The rows of "Panel with Spin Editors": each one edits with its spin edit. The
// demo's controller has ArrowsAsTab on, so Up and Down move between the rows (as
// in every other row) while the buttons and Page Up / Page Down step the value.

#include "tests/demo/DemoRowsFixture.h"
#include "tests/support/KelUiTestSupport.h"

#include "calendar/KelQalDateTime.h"
#include "platform/KelDateLib.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

class DemoSpinRows : public test::DemoRows {
protected:
  DemoSpinRows() {
    // Opened again as the user opens it: a click on its caption.
    QTest::mouseClick(fForm.InspectorBar1, Qt::LeftButton, {},
                      fForm.InspectorBar1->PanelCaptionRect(fForm.SpinPanel).center());
    EXPECT_EQ(fForm.SpinPanel->State(), mpsOpen);
  }
  TFixedNowGuard fToday{EncodeDate(2011, 6, 15) + EncodeTime(9, 30, 0, 0)};

  // The spin edit over the row being edited.
  TKelCustomSpinEdit *Editing() const {
    QWidget *w = QApplication::focusWidget();
    return w ? qobject_cast<TKelCustomSpinEdit *>(w->parentWidget()) : nullptr;
  }
};

TEST_F(DemoSpinRows, every_row_steps_with_page_up_and_keeps_the_result) {
  struct Case {
    const char *Caption, *Shown, *Written;
  };
  const Case cases[] = {
      {"Float Spin", "0.00", "10.00"}, {"Pos Spin", "0", "10"},
      {"Year Spin", "1900", "1910"},   {"Month Spin", "Jan", "Apr"},
      {"DOW Spin", "", "Wed"}, // "zo" names no day: Sunday, then three on
      {"Int Spin", "0", "10"},
  };
  const char *other = "Int Spin";
  for (const Case &c : cases) {
    Click(Row(c.Caption));
    TKelCustomSpinEdit *spin = Editing();
    ASSERT_TRUE(spin) << c.Caption;
    EXPECT_EQ(spin->Text(), QString::fromLatin1(c.Shown)) << c.Caption;
    Press(Qt::Key_PageUp);
    // Left for a row the next case does not click (a click on the row being edited
    // would go to its editor).
    Click(Row(other));
    EXPECT_EQ(Row(c.Caption)->TextValue(), QString::fromLatin1(c.Written)) << c.Caption;
    other = c.Caption;
  }
}

TEST_F(DemoSpinRows, three_clicks_on_the_up_button_give_3_and_the_row_keeps_it) {
  Click(Row("Int Spin"));
  TKelCustomSpinEdit *spin = Editing();
  ASSERT_TRUE(spin);
  for (int i = 0; i < 3; ++i)
    test::ClickOn(*spin->UpBtn);
  EXPECT_EQ(spin->Text(), QStringLiteral("3"));
  Click(Row("Pos Spin"));
  EXPECT_EQ(Row("Int Spin")->TextValue(), QStringLiteral("3"));
  Click(Row("Int Spin"));
  Click(Row("Pos Spin"));
  EXPECT_EQ(Row("Int Spin")->TextValue(), QStringLiteral("3"));
}

TEST_F(DemoSpinRows, up_and_down_step_a_spin_row_and_move_on_from_the_month_spin) {
  Click(Row("Month Spin"));
  ASSERT_TRUE(Editing());
  EXPECT_EQ(Editing()->Text(), FormatSettings().ShortMonthNames[1]);
  Press(Qt::Key_Down);
  ASSERT_TRUE(Editing());
  EXPECT_EQ(fForm.InspectorBar1->EditedItem(), Row("DOW Spin"));
  EXPECT_EQ(Row("Month Spin")->TextValue(), QStringLiteral("Jan"));

  Click(Row("Int Spin"));
  Press(Qt::Key_Up);
  Press(Qt::Key_Up);
  Press(Qt::Key_Down);
  EXPECT_EQ(fForm.InspectorBar1->EditedItem(), Row("Int Spin"));
  EXPECT_EQ(Editing()->Text(), QStringLiteral("1"));
  Click(Row("Float Spin"));
  EXPECT_EQ(Row("Int Spin")->TextValue(), QStringLiteral("1"));
}

TEST_F(DemoSpinRows, escape_in_a_year_row_that_started_empty_shows_this_year) {
  Row("Year Spin")->SetTextValue(QString());
  Click(Row("Year Spin"));
  ASSERT_TRUE(Editing());
  Press(Qt::Key_PageUp);
  Press(Qt::Key_Escape);
  EXPECT_EQ(Editing()->Text(), QStringLiteral("2011"));
}

} // namespace
} // namespace kel
