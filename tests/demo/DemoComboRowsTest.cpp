// The list rows of the demo's "Panel with ComboBox Editors".

#include "tests/demo/DemoRowsFixture.h"

#include <QAbstractItemView>
#include <QScrollBar>

namespace kel {
namespace {

class DemoComboRows : public test::DemoRows {
protected:
  DemoComboRows() {
    // Opened as the user opens it: a click on its caption.
    QTest::mouseClick(fForm.InspectorBar1, Qt::LeftButton, {},
                      fForm.InspectorBar1->PanelCaptionRect(fForm.ComboPanel).center());
    EXPECT_EQ(fForm.ComboPanel->State(), mpsOpen);
  }
  TKelLookUpComboBox *Lookup() const { return fForm.kelComboLookupEditLink->Edit(); }
  bool Dropped() const { return Lookup() && Lookup()->view()->isVisible(); }
  // A click on the panel below its rows.
  void ClickElsewhere() {
    const QRect rows = fForm.InspectorBar1->RowsArea();
    QTest::mouseClick(fForm.InspectorBar1, Qt::LeftButton, {},
                      QPoint(rows.center().x(), rows.bottom() - 5));
  }
};

TEST_F(DemoComboRows, the_lookup_row_stands_in_the_combo_panel_with_its_link) {
  TInspectorItem *row = Row("Lookup Combo");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->InspectorPanel(), fForm.ComboPanel);
  EXPECT_EQ(row->TextValue(), QStringLiteral("Item 2"));
  EXPECT_EQ(fForm.ComboPanel->ItemHeight(), 48);
  const TKelInspLookUpComboBoxEditLink *link = fForm.kelComboLookupEditLink;
  EXPECT_EQ(row->EditLink(), link);
  EXPECT_EQ(link->UICtrl(), fForm.KelUICtrl1);
  EXPECT_FALSE(link->WantKeyLeftRight());
  EXPECT_TRUE(link->WantKeyUpDown());
  EXPECT_FALSE(link->WantKeyHomeEnd());
  EXPECT_FALSE(link->WantKeyPriorNext());
  EXPECT_TRUE(link->WantKeyReturn());
  EXPECT_FALSE(link->WantKeyEscape());
  EXPECT_EQ(link->DropDownCount(), 5);
  EXPECT_EQ(link->DropDownHeigth(), 100);
  ASSERT_EQ(link->Items().size(), 10);
  EXPECT_EQ(link->Items().first(), QStringLiteral("Item 1"));
  EXPECT_EQ(link->Items().last(), QStringLiteral("Item 10"));
}

TEST_F(DemoComboRows, the_lookup_row_opens_with_its_item_shown_in_the_dropped_down_list) {
  Click(Row("Lookup Combo"));
  ASSERT_TRUE(Dropped());
  EXPECT_EQ(Lookup()->AsItem(), QStringLiteral("Item 2"));
  EXPECT_EQ(Lookup()->view()->currentIndex().row(), 1);
  EXPECT_EQ(Lookup()->view()->model()->rowCount(), 10);
}

TEST_F(DemoComboRows, a_chosen_item_goes_into_the_row_on_Enter_or_a_click_elsewhere) {
  TInspectorItem *row = Row("Lookup Combo");
  Click(row);
  test::ClickListRow(*Lookup(), 6);
  EXPECT_FALSE(Dropped());
  Press(Qt::Key_Return);
  EXPECT_EQ(row->TextValue(), QStringLiteral("Item 7"));
  EXPECT_EQ(row->IntValue(), 6);

  // The last row of the panel: Enter started it again, on the new item.
  EXPECT_EQ(fForm.InspectorBar1->EditedItem(), row);
  test::ClickListRow(*Lookup(), 3);
  ClickElsewhere();
  EXPECT_FALSE(fForm.InspectorBar1->IsEditing());
  EXPECT_EQ(row->TextValue(), QStringLiteral("Item 4"));
  EXPECT_FALSE(Lookup()->isVisible());
}

TEST_F(DemoComboRows, Escape_brings_back_the_item_the_edit_started_with) {
  TInspectorItem *row = Row("Lookup Combo");
  Click(row);
  test::ClickListRow(*Lookup(), 6);
  Press(Qt::Key_Escape);
  EXPECT_EQ(Lookup()->AsItem(), QStringLiteral("Item 2"));
  ClickElsewhere();
  EXPECT_EQ(row->TextValue(), QStringLiteral("Item 2"));
}

TEST_F(DemoComboRows, opening_and_closing_the_list_without_a_choice_leaves_the_row) {
  TInspectorItem *row = Row("Lookup Combo");
  Click(row);
  Press(Qt::Key_Escape); // closes the list
  EXPECT_FALSE(Dropped());
  test::DropDownWithMouse(*Lookup());
  ASSERT_TRUE(Dropped());
  Press(Qt::Key_Escape);
  ClickElsewhere();
  EXPECT_EQ(row->TextValue(), QStringLiteral("Item 2"));
}

TEST_F(DemoComboRows, the_EMU_row_shows_ATS_and_writes_back_the_currency_chosen) {
  TInspectorItem *row = Row("EMU Combo");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->InspectorPanel(), fForm.ComboPanel);
  EXPECT_LT(row->Index(), Row("Lookup Combo")->Index());
  EXPECT_EQ(row->TextValue(), QStringLiteral("ATS"));
  const TKelInspEMUComboBoxEditLink *link = fForm.kelComboEMUEditLink;
  EXPECT_EQ(row->EditLink(), link);
  EXPECT_EQ(link->UICtrl(), fForm.KelUICtrl1);
  EXPECT_FALSE(link->WantKeyLeftRight());
  EXPECT_TRUE(link->WantKeyUpDown());
  EXPECT_TRUE(link->WantKeyHomeEnd());
  EXPECT_TRUE(link->WantKeyPriorNext());
  EXPECT_TRUE(link->WantKeyReturn());
  EXPECT_EQ(link->DropDownCount(), 5);
  EXPECT_EQ(link->DropHeigth(), 100);

  Click(row);
  TKelEMUComboBox *list = link->Edit();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->view()->isVisible());
  EXPECT_EQ(list->Text(), QStringLiteral("ATS"));
  EXPECT_EQ(list->view()->currentIndex().row(), 0);
  test::ClickListRow(*list, 4);
  ClickElsewhere();
  EXPECT_EQ(row->TextValue(), QStringLiteral("DEM"));
  EXPECT_EQ(row->IntValue(), 4);
  EXPECT_FALSE(list->isVisible());
}

TEST_F(DemoComboRows, the_wheel_over_the_panel_scrolls_and_changes_no_value) {
  // Enough rows below the lookup row to need scrolling.
  for (int i = 0; i < 12; ++i) {
    TInspectorItem *extra = fForm.ComboPanel->AddItem();
    extra->SetCaption(QStringLiteral("Extra %1").arg(i));
    extra->SetPropertyType(ptCustom);
    extra->SetEditLink(fForm.kelComboLookupEditLink);
    extra->SetTextValue(QStringLiteral("Item 5"));
  }
  TInspectorItem *row = Row("Lookup Combo");
  Click(row);
  Press(Qt::Key_Escape);           // the list closes, the edit runs on
  fForm.InspectorBar1->setFocus(); // the list stays in its place without the focus
  ASSERT_FALSE(Lookup()->hasFocus());
  const int before = fForm.InspectorBar1->ScrollBar()->value();
  test::WheelOver(*Lookup(), Lookup()->rect().center(), -120);
  EXPECT_GT(fForm.InspectorBar1->ScrollBar()->value(), before);
  EXPECT_EQ(row->TextValue(), QStringLiteral("Item 2"));
  EXPECT_EQ(Lookup()->AsItem(), QStringLiteral("Item 2"));
}

} // namespace
} // namespace kel
