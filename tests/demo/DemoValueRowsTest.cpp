// The value rows of the demo's "Miscellaneous" panel: fractions, complex numbers
// and the super edit.

#include "tests/demo/DemoRowsFixture.h"

namespace kel {
namespace {

using DemoValueRows = test::DemoRows;

// Each table entry gives a row's caption, a row that must come before it, the link that edits it,
// the text it starts with and its height.
TEST_F(DemoValueRows, the_value_rows_stand_in_their_places_with_their_links) {
  struct Expected {
    const char *Caption;
    const char *After;
    TKelStartInspectorLink *Link;
    const char *Text;
    int Height;
  };
  // Fraction Edit is the one row 48 high; the other three are 29, and its link's own height is 40
  // (checked below).
  const Expected rows[] = {
      {"Complex Edit", "Sci Float Edit", fForm.kelComplexEditLink, "0:0", 29},
      {"Fraction Edit", "Complex Edit", fForm.kelFractionEditLink2, "0/1", 48},
      {"Fract Edit", "Fraction Edit", fForm.kelFractEditLink, "0", 29},
      {"Super Edit", "Hex Edit", fForm.kelSuperEditLink, "", 29},
  };
  for (const Expected &r : rows) {
    SCOPED_TRACE(r.Caption);
    // Row searches every panel, so a caption missing from all of them gives null and ends this
    // entry.
    const TInspectorItem *row = Row(r.Caption);
    ASSERT_NE(row, nullptr);
    // Only the order is checked, not that the two rows are next to each other.
    EXPECT_GT(row->Index(), Row(r.After)->Index());
    EXPECT_EQ(row->EditLink(), r.Link);
    EXPECT_EQ(row->TextValue(), QString::fromLatin1(r.Text));
    EXPECT_EQ(row->Height(), r.Height);
    // All four links share the form's KelUICtrl1 and claim Left/Right and Home/End for the editor
    // but not Up/Down or Return, which is why Return moves on to the next row in the tests below.
    EXPECT_EQ(r.Link->UICtrl(), fForm.KelUICtrl1);
    EXPECT_TRUE(r.Link->WantKeyLeftRight());
    EXPECT_FALSE(r.Link->WantKeyUpDown());
    EXPECT_TRUE(r.Link->WantKeyHomeEnd());
    EXPECT_FALSE(r.Link->WantKeyReturn());
  }
  // Super Edit must be the last row of the Miscellaneous panel.
  EXPECT_EQ(Row("Super Edit")->Index(), fForm.MiscPanel->ItemCount() - 1);
  EXPECT_TRUE(fForm.kelSuperEditLink->UIUsage().Empty());
  EXPECT_TRUE(fForm.kelSuperEditLink->Flat());
  EXPECT_EQ(fForm.kelSuperEditLink->ColorRW(), clWindow);
  EXPECT_EQ(fForm.kelFractEditLink->DecimalsFract(), 0);
  EXPECT_EQ(fForm.kelFractionEditLink2->Height(), 40);
  EXPECT_EQ(fForm.kelFractionEditLink2->LineWidth(), 1);
}

// The row is read as "0:0" but written back as "0: 0", with a space after the colon, even when
// nothing was typed.
TEST_F(DemoValueRows, the_complex_row_writes_back_what_it_reads_and_takes_a_typed_part) {
  TInspectorItem *row = Row("Complex Edit");
  Click(row);
  TKelComplexEdit *editor = fForm.kelComplexEditLink->Edit();
  ASSERT_NE(editor, nullptr);
  // Each part of the editor shows four decimals, whatever the row's text held.
  EXPECT_EQ(editor->RealEdit->text(), QStringLiteral("0.0000"));
  EXPECT_EQ(editor->ImaginaryEdit->text(), QStringLiteral("0.0000"));
  // A click on another row ends the edit and writes the editor's value into the row.
  Click(Row("Sci Float Edit"));
  EXPECT_EQ(row->TextValue(), QStringLiteral("0: 0"));

  Click(row);
  // The second open must put the focus in the real part, so the typing below goes there and Tab
  // moves on to the imaginary part.
  ASSERT_TRUE(editor->RealEdit->hasFocus());
  Type("1.5");
  Press(Qt::Key_Tab);
  Type("-2");
  Press(Qt::Key_Return); // on to the next row, with the part as typed
  // The written parts keep the digits as typed ("1.5", "-2"), not the four-decimal display.
  EXPECT_EQ(row->TextValue(), QStringLiteral("1.5: -2"));
  EXPECT_EQ(fForm.InspectorBar1->EditedItem(), Row("Fraction Edit"));
}

// The editor must be 40 pixels high on each opening, set by the link rather than by the row's own
// height of 48.
TEST_F(DemoValueRows, the_fraction_row_edits_in_a_forty_pixel_editor) {
  TInspectorItem *row = Row("Fraction Edit");
  Click(row);
  TKelFractionEdit *editor = fForm.kelFractionEditLink2->Edit();
  ASSERT_NE(editor, nullptr);
  // 40 is the link's Height, not the row's 48.
  EXPECT_EQ(editor->height(), 40);
  EXPECT_EQ(editor->NumeratorEdit->text(), QStringLiteral("0"));
  EXPECT_EQ(editor->DenominatorEdit->text(), QStringLiteral("1"));
  ASSERT_TRUE(editor->NumeratorEdit->hasFocus());
  Type("3");
  Press(Qt::Key_Tab);
  Type("4");
  Press(Qt::Key_Return);
  EXPECT_EQ(row->TextValue(), QStringLiteral("3/4"));
  // The editor pointer taken on the first click is read again after this one, so the test relies
  // on the link giving back the same editor.
  Click(row);
  EXPECT_EQ(editor->height(), 40);
  EXPECT_EQ(editor->AsString(), QStringLiteral("3/4"));
}

// Ctrl+N in either part makes the editor null: no fraction, whose parts read 0. The
// row is written empty (read back as 0/1), never as a fraction over 0.
TEST_F(DemoValueRows, a_null_fraction_row_is_written_empty_not_over_zero) {
  TInspectorItem *row = Row("Fraction Edit");
  Click(row);
  Type("2");
  Press(Qt::Key_Tab);
  // The key goes to whatever has the focus, which after Tab is the denominator; the numerator "2"
  // typed before does not survive the null state.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
  // Leaving for the "Edit" row writes the null value back.
  Click(Row("Edit"));
  EXPECT_EQ(row->TextValue(), QString());
  Click(row);
  const TKelFractionEdit *editor = fForm.kelFractionEditLink2->Edit();
  // Opening the empty row again shows the empty text as the fraction 0/1.
  EXPECT_EQ(editor->NumeratorEdit->text(), QStringLiteral("0"));
  EXPECT_EQ(editor->DenominatorEdit->text(), QStringLiteral("1"));
}

TEST_F(DemoValueRows, the_fract_row_edits_and_writes_back_its_fraction) {
  TInspectorItem *row = Row("Fract Edit");
  Click(row);
  TKelFractEdit *editor = fForm.kelFractEditLink->Edit();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), QStringLiteral("0"));
  // Everything is selected first so that the typed text replaces the "0" instead of adding to it.
  editor->selectAll();
  // A mixed number: whole part, a space, then the fraction.
  Type("2 3/4");
  Press(Qt::Key_Return); // on to the next row
  EXPECT_EQ(row->TextValue(), QStringLiteral("2 3/4"));
  // Return leaves for Percent Edit, so that row follows Fract Edit in the panel.
  EXPECT_EQ(fForm.InspectorBar1->EditedItem(), Row("Percent Edit"));

  // With no digits for a float's fraction (DecimalsFract 0) a decimal is rounded.
  Click(row);
  // The mixed number is shown again just as it was written.
  EXPECT_EQ(editor->text(), QStringLiteral("2 3/4"));
  editor->selectAll();
  Type("2.5");
  Click(Row("Percent Edit"));
  // With DecimalsFract 0, the 2.5 typed is written back as "2".
  EXPECT_EQ(row->TextValue(), QStringLiteral("2"));
}

// Free text goes in and out of the row unchanged, while its integer reading of "Any text 12" is 0.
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
