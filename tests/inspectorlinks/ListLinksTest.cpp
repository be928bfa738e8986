// The list-link pattern on the lookup list: the row's text into the list, the
// choice back into the row, Escape, and a list opened and closed without a choice.

#include "inspectorlinks/KelInspLinks_xtras.h"

#include "tests/inspectorlinks/LinkFixture.h"
#include "tests/support/KelUiTestSupport.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace kel {
namespace {

QStringList TenItems() {
  QStringList items;
  for (int i = 1; i <= 10; ++i)
    items << QStringLiteral("Item %1").arg(i);
  return items;
}

// Rows "Lookup" ("Item 2") and "Other" ("Item 9") on one lookup link that, as in the
// demo, leaves Enter and Up/Down to the list; "Free" holds a text of no item.
class LookupLink : public test::LinkFixture {
protected:
  LookupLink() {
    fLink = AddLink<TKelInspLookUpComboBoxEditLink>();
    fLink->SetItems(TenItems());
    fLink->SetWantKeyReturn(true);
    fLink->SetWantKeyHomeEnd(false);
    fLink->SetWantKeyPriorNext(false);
    fRow = AddRow("Lookup", "Item 2", fLink, 48);
    fOther = AddRow("Other", "Item 9", fLink, 48);
    fFree = AddRow("Free", "Something else", fLink, 48);
  }
  TKelLookUpComboBox *List() const { return fLink->Edit(); }
  bool Dropped() const { return List() && List()->view()->isVisible(); }

  TKelInspLookUpComboBoxEditLink *fLink;
  TInspectorItem *fRow;
  TInspectorItem *fOther;
  TInspectorItem *fFree;
};

TEST_F(LookupLink, starts_with_the_suites_settings) {
  TKelInspLookUpComboBoxEditLink link;
  EXPECT_EQ(link.DropDownCount(), 5);
  EXPECT_EQ(link.DropDownHeigth(), 100);
  EXPECT_TRUE(link.Items().isEmpty());
  EXPECT_EQ(link.GetEditor(), nullptr);
}

TEST_F(LookupLink, an_edit_drops_the_list_down_on_the_rows_item_over_the_whole_cell) {
  fPanel->SetFont(TFont(QStringLiteral("Tahoma"), -13));
  Click(fRow);
  ASSERT_NE(List(), nullptr);
  EXPECT_TRUE(Dropped());
  EXPECT_EQ(List()->AsItem(), QStringLiteral("Item 2"));
  EXPECT_EQ(List()->ItemIndex(), 1);
  EXPECT_EQ(List()->view()->currentIndex().row(), 1);
  EXPECT_EQ(List()->geometry(), fBar->ValueRect(fRow));
  EXPECT_EQ(List()->font().pixelSize(), 13);
  EXPECT_EQ(List()->Items(), TenItems());
  EXPECT_EQ(List()->DropDownCount(), 5);
  EXPECT_EQ(List()->UICtrl(), fCtrl);
  // The list keeps its own copy of the items.
  fLink->SetItems({QStringLiteral("Only")});
  EXPECT_EQ(List()->Items(), TenItems());
}

TEST_F(LookupLink, a_choice_left_with_Enter_goes_into_the_row) {
  Click(fRow);
  test::ClickListRow(*List(), 6);
  EXPECT_FALSE(Dropped());
  EXPECT_EQ(List()->AsItem(), QStringLiteral("Item 7"));
  Press(Qt::Key_Return);
  EXPECT_EQ(fRow->TextValue(), QStringLiteral("Item 7"));
  EXPECT_EQ(fRow->IntValue(), 6);
  // Enter moved on to the next row, which shows its own item.
  EXPECT_EQ(fBar->EditedItem(), fOther);
  EXPECT_EQ(List()->AsItem(), QStringLiteral("Item 9"));
}

TEST_F(LookupLink, a_choice_left_with_a_click_on_another_row_goes_into_the_row) {
  Click(fRow);
  test::ClickListRow(*List(), 6);
  Click(fFree);
  EXPECT_EQ(fRow->TextValue(), QStringLiteral("Item 7"));
  EXPECT_EQ(fRow->IntValue(), 6);
  // A text of no item is shown as it is and comes back unchanged, with no index.
  EXPECT_EQ(List()->AsItem(), QStringLiteral("Something else"));
  EXPECT_EQ(List()->ItemIndex(), -1);
  fFree->SetIntValue(3);
  fFree->SetTextValue(QStringLiteral("Something else"));
  fBar->StopEditing();
  EXPECT_EQ(fFree->TextValue(), QStringLiteral("Something else"));
  EXPECT_EQ(fFree->IntValue(), -1);
}

TEST_F(LookupLink, Escape_restores_the_choice_the_edit_started_with_and_the_edit_goes_on) {
  Click(fRow);
  test::ClickListRow(*List(), 6);
  Press(Qt::Key_Escape);
  EXPECT_EQ(List()->AsItem(), QStringLiteral("Item 2"));
  EXPECT_EQ(fBar->EditedItem(), fRow);
  Press(Qt::Key_Down); // the list's own key here
  EXPECT_EQ(List()->AsItem(), QStringLiteral("Item 3"));
  fBar->StopEditing();
  EXPECT_EQ(fRow->TextValue(), QStringLiteral("Item 3"));

  // A free text comes back as well.
  Click(fFree);
  test::ClickListRow(*List(), 0);
  Press(Qt::Key_Escape);
  EXPECT_EQ(List()->AsItem(), QStringLiteral("Something else"));
}

TEST_F(LookupLink, a_list_opened_and_closed_without_a_choice_leaves_the_row) {
  Click(fRow);
  Press(Qt::Key_Escape); // closes the list
  EXPECT_FALSE(Dropped());
  fBar->StopEditing();
  EXPECT_EQ(fRow->TextValue(), QStringLiteral("Item 2"));
  EXPECT_EQ(fRow->IntValue(), 1);

  // A row with no text, where nothing is chosen and nothing shows.
  TInspectorItem *empty = AddRow("Empty", "", fLink, 48);
  empty->SetIntValue(7);
  empty->SetTextValue(QString());
  Click(empty);
  EXPECT_EQ(List()->ItemIndex(), -1);
  // A click outside the dropped-down list closes it, as Escape does.
  QTest::mouseClick(List()->view()->window(), Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_FALSE(Dropped());
  fBar->StopEditing();
  EXPECT_EQ(empty->TextValue(), QString());
  EXPECT_EQ(empty->IntValue(), 7);
}

TEST_F(LookupLink, a_destroyed_row_frees_the_list_and_the_next_edit_makes_a_new_one) {
  Click(fRow);
  QPointer<TKelLookUpComboBox> first = List();
  delete fOther;
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  Click(fRow);
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->AsItem(), QStringLiteral("Item 2"));
}

} // namespace
} // namespace kel
