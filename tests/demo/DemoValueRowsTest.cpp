// The value rows of the demo's "Miscellaneous" panel: fractions, complex numbers
// and the super edit.

#include "tests/demo/DemoRowsFixture.h"

namespace kel {
namespace {

using DemoValueRows = test::DemoRows;

TEST_F(DemoValueRows, the_value_rows_stand_in_their_places_with_their_links) {
  struct Expected {
    const char *Caption;
    const char *After;
    TKelStartInspectorLink *Link;
    const char *Text;
  };
  const Expected rows[] = {
      {"Fract Edit", "Sci Float Edit", fForm.kelFractEditLink, "0"},
      {"Super Edit", "Hex Edit", fForm.kelSuperEditLink, ""},
  };
  for (const Expected &r : rows) {
    SCOPED_TRACE(r.Caption);
    const TInspectorItem *row = Row(r.Caption);
    ASSERT_NE(row, nullptr);
    EXPECT_GT(row->Index(), Row(r.After)->Index());
    EXPECT_EQ(row->EditLink(), r.Link);
    EXPECT_EQ(row->TextValue(), QString::fromLatin1(r.Text));
    EXPECT_EQ(row->Height(), 29);
    EXPECT_EQ(r.Link->UICtrl(), fForm.KelUICtrl1);
    EXPECT_TRUE(r.Link->WantKeyLeftRight());
    EXPECT_FALSE(r.Link->WantKeyUpDown());
    EXPECT_TRUE(r.Link->WantKeyHomeEnd());
    EXPECT_FALSE(r.Link->WantKeyReturn());
  }
  EXPECT_EQ(Row("Super Edit")->Index(), fForm.MiscPanel->ItemCount() - 1);
  EXPECT_TRUE(fForm.kelSuperEditLink->UIUsage().Empty());
  EXPECT_TRUE(fForm.kelSuperEditLink->Flat());
  EXPECT_EQ(fForm.kelSuperEditLink->ColorRW(), clWindow);
  EXPECT_EQ(fForm.kelFractEditLink->DecimalsFract(), 0);
}

TEST_F(DemoValueRows, the_fract_row_edits_and_writes_back_its_fraction) {
  TInspectorItem *row = Row("Fract Edit");
  Click(row);
  TKelFractEdit *editor = fForm.kelFractEditLink->Edit();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), QStringLiteral("0"));
  editor->selectAll();
  Type("2 3/4");
  Press(Qt::Key_Return); // on to the next row
  EXPECT_EQ(row->TextValue(), QStringLiteral("2 3/4"));
  EXPECT_EQ(fForm.InspectorBar1->EditedItem(), Row("Percent Edit"));

  // With no digits for a float's fraction (DecimalsFract 0) a decimal is rounded.
  Click(row);
  EXPECT_EQ(editor->text(), QStringLiteral("2 3/4"));
  editor->selectAll();
  Type("2.5");
  Click(Row("Percent Edit"));
  EXPECT_EQ(row->TextValue(), QStringLiteral("2"));
}

TEST_F(DemoValueRows, the_super_row_edits_and_writes_back_its_text) {
  TInspectorItem *row = Row("Super Edit");
  Click(row);
  TKelSuperEdit *editor = fForm.kelSuperEditLink->Edit();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->hasFocus());
  Type("Any text 12");
  Click(Row("Hex Edit"));
  EXPECT_EQ(row->TextValue(), QStringLiteral("Any text 12"));
  Click(row);
  EXPECT_EQ(editor->text(), QStringLiteral("Any text 12"));
  EXPECT_EQ(editor->AsInteger(), 0);
}

} // namespace
} // namespace kel
