// The EMU list over rows: a row's code chooses its currency, a choice goes back as
// the code and its index, and a text of no code stands in the chosen entry's place.

#include "inspectorlinks/KelInspLinks_Calcs.h"

#include "tests/inspectorlinks/LinkFixture.h"
#include "tests/support/KelUiTestSupport.h"

#include <QAbstractItemView>
#include <gtest/gtest.h>

namespace kel {
namespace {

// Rows "EMU" ("ATS"), "Other" ("NLG") and "Free" (no code) on one EMU link that, as
// in the demo, leaves Enter and Up/Down to the list.
class EMULink : public test::LinkFixture {
protected:
  EMULink() {
    fLink = AddLink<TKelInspEMUComboBoxEditLink>();
    fLink->SetWantKeyReturn(true);
    fRow = AddRow("EMU", "ATS", fLink, 48);
    fOther = AddRow("Other", "NLG", fLink, 48);
    fFree = AddRow("Free", "Gulden", fLink, 48);
  }
  TKelEMUComboBox *List() const { return fLink->Edit(); }
  bool Dropped() const { return List() && List()->view()->isVisible(); }
  // The twelve codes, in the order of the EMU table.
  QStringList Entries() const { return List()->Items(); }

  TKelInspEMUComboBoxEditLink *fLink;
  TInspectorItem *fRow;
  TInspectorItem *fOther;
  TInspectorItem *fFree;
};

TEST_F(EMULink, starts_with_the_suites_settings) {
  TKelInspEMUComboBoxEditLink link;
  EXPECT_EQ(link.DropDownCount(), 5);
  EXPECT_EQ(link.DropHeigth(), 100);
  EXPECT_EQ(link.GetEditor(), nullptr);
}

TEST_F(EMULink, a_row_code_chooses_its_currency_and_a_choice_goes_back_with_its_index) {
  Click(fRow);
  ASSERT_NE(List(), nullptr);
  EXPECT_TRUE(Dropped());
  EXPECT_EQ(List()->Text(), QStringLiteral("ATS"));
  EXPECT_EQ(List()->EMU(), 1);
  EXPECT_EQ(List()->geometry(), fBar->ValueRect(fRow));
  EXPECT_EQ(List()->DropDownCount(), 5);
  test::ClickListRow(*List(), 8);
  EXPECT_EQ(List()->EMURate(), 2.20371L);
  Press(Qt::Key_Return);
  EXPECT_EQ(fRow->TextValue(), QStringLiteral("NLG"));
  EXPECT_EQ(fRow->IntValue(), 8);
  // Enter went on to the next row, whose code the list shows chosen.
  EXPECT_EQ(fBar->EditedItem(), fOther);
  EXPECT_EQ(List()->EMU(), 9);
}

TEST_F(EMULink, a_new_list_has_the_first_currency_chosen) {
  fLink->CreateEditor(fBar);
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->ItemIndex(), 0);
  EXPECT_EQ(List()->EMUShort(), QStringLiteral("ATS"));
}

// A text that is no code takes the place of the entry chosen at the start of the
// edit (the first: each edit starts there), and goes back with its index; a row
// naming a code chooses it where it stands.
TEST_F(EMULink, a_text_of_no_code_takes_the_place_of_the_chosen_entry_while_the_list_lives) {
  Click(fFree);
  EXPECT_EQ(List()->ItemIndex(), 0);
  EXPECT_EQ(List()->itemText(0), QStringLiteral("Gulden"));
  EXPECT_EQ(List()->Text(), QStringLiteral("Gulden"));
  fBar->StopEditing();
  EXPECT_EQ(fFree->TextValue(), QStringLiteral("Gulden"));
  EXPECT_EQ(fFree->IntValue(), 0);

  Click(fOther);
  EXPECT_EQ(List()->ItemIndex(), 8);
  EXPECT_EQ(List()->itemText(0), QStringLiteral("Gulden")) << "the entry keeps the text";
  fBar->StopEditing();
  EXPECT_EQ(fOther->TextValue(), QStringLiteral("NLG"));
  EXPECT_EQ(fOther->IntValue(), 8);
}

TEST_F(EMULink, Escape_brings_back_the_currency_the_edit_started_with) {
  Click(fOther);
  test::ClickListRow(*List(), 0);
  EXPECT_EQ(List()->EMUShort(), QStringLiteral("ATS"));
  Press(Qt::Key_Escape);
  EXPECT_EQ(List()->EMUShort(), QStringLiteral("NLG"));
  fBar->StopEditing();
  EXPECT_EQ(fOther->TextValue(), QStringLiteral("NLG"));
  // The next edit of a row with the code the list moved away from chooses it again.
  Click(fRow);
  EXPECT_EQ(List()->EMUShort(), QStringLiteral("ATS"));
}

} // namespace
} // namespace kel
