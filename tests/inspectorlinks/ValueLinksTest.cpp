// The links of the value rows: complex numbers, fractions, the fraction text and
// the super edit.

#include "inspectorlinks/KelInspLinks_xtras.h"

#include "platform/ui/KelMessages.h"
#include "tests/inspectorlinks/LinkFixture.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using ValueLinks = test::LinkFixture;

// With DecimalsFract at 2, the typed decimal 2.75 is expected back as the mixed fraction 2 3/4,
// three quarters being .75.
TEST_F(ValueLinks, the_fraction_text_row_gets_the_fraction_of_a_typed_decimal) {
  auto *link = AddLink<TKelInspFractEditLink>();
  link->SetDecimalsFract(2);
  TInspectorItem *row = AddRow("Fract Edit", "1/3", link);
  // The second row supplies the click that ends the edit; leaving the edited row is what writes
  // the editor's text into it.
  TInspectorItem *other = AddRow("Other", "x", AddLink<TKelInspFractEditLink>());
  Click(row);
  TKelFractEdit *editor = link->Edit();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->text(), QStringLiteral("1/3"));
  // Selecting all first makes the typing replace "1/3" rather than add to it.
  editor->selectAll();
  Type("2.75");
  Click(other);
  EXPECT_EQ(row->TextValue(), QStringLiteral("2 3/4"));
  // The pointer taken before the click still works after the edit ends: the editor is hidden, not
  // freed.
  EXPECT_FALSE(editor->isVisible());
}

TEST_F(ValueLinks, the_fraction_text_link_copies_its_settings_at_every_edit) {
  auto *link = AddLink<TKelInspFractEditLink>();
  TInspectorItem *row = AddRow("Fract Edit", "1/8", link);
  Click(row);
  TKelFractEdit *editor = link->Edit();
  EXPECT_EQ(editor->DecimalPlaces(), 0);
  EXPECT_EQ(editor->DecimalsFract(), 0);
  EXPECT_FALSE(editor->BoundsEnabled());
  // Stopping here means the next Click starts a fresh edit, which is where the link copies its
  // settings into the editor.
  fBar->StopEditing();

  link->SetDecimalPlaces(3);
  link->SetDecimalsFract(4);
  link->SetBoundLower(-1);
  link->SetBoundUpper(2);
  link->SetBoundsEnabled(true);
  link->SetTrimTrailingZeroes(true);
  Click(row);
  // The pointer from the first edit is read again, so the test relies on the link reusing one
  // editor across edits and refreshing it with the settings changed in between.
  EXPECT_EQ(editor->DecimalPlaces(), 3);
  EXPECT_EQ(editor->DecimalsFract(), 4);
  EXPECT_EQ(editor->BoundLower(), -1);
  EXPECT_EQ(editor->BoundUpper(), 2);
  EXPECT_TRUE(editor->BoundsEnabled());
  EXPECT_TRUE(editor->TrimTrailingZeroes());
  EXPECT_EQ(editor->UICtrl(), fCtrl);
}

// The start text comes back with Escape, unless it was empty.
TEST_F(ValueLinks, escape_puts_back_a_start_text_that_was_not_empty) {
  fCtrl->SetESCAsUndo(false); // what is tested is the link's doing, not the editor's undo
  struct Case {
    const char *Name;
    TInspectorEditLink *Link;
    const char *Start;
    const char *AfterEscape;
  };
  // For the empty start texts the typed "5/6" survives Escape, since only a start text that was
  // not empty is put back.
  const Case cases[] = {
      {"fraction_text", AddLink<TKelInspFractEditLink>(), "3/4", "3/4"},
      {"fraction_text_empty", AddLink<TKelInspFractEditLink>(), "", "5/6"},
      {"super", AddLink<TKelInspSuperEditLink>(), "some text", "some text"},
      {"super_empty", AddLink<TKelInspSuperEditLink>(), "", "5/6"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // The cast reaches SetUIUsage through the base both fraction-text and super links are treated
    // as here.
    static_cast<TKelStartInspectorLink *>(c.Link)->SetUIUsage({eutNavigation});
    TInspectorItem *row = AddRow(c.Name, c.Start, c.Link);
    Click(row);
    // GetEditor returns a plain widget; both editors are read as line edits for their text and
    // selection.
    auto *editor = static_cast<QLineEdit *>(c.Link->GetEditor());
    editor->selectAll();
    Type("5/6");
    Press(Qt::Key_Escape);
    EXPECT_EQ(editor->text(), QString::fromLatin1(c.AfterEscape));
    EXPECT_TRUE(editor->hasFocus()); // the edit goes on
    // Ending the edit clears the bar before the next case adds and clicks its own row.
    fBar->StopEditing();
  }
}

TEST_F(ValueLinks, the_super_row_edits_its_text_in_a_frameless_editor_leaving_button_room) {
  auto *link = AddLink<TKelInspSuperEditLink>();
  EXPECT_TRUE(link->UIUsage().Empty());
  link->SetTrimLeading(true);
  TInspectorItem *row = AddRow("Super Edit", "", link);
  Click(row);
  TKelSuperEdit *editor = link->Edit();
  ASSERT_TRUE(editor);
  const QRect cell = fBar->ValueRect(row);
  // The editor is inset 2 px at the left and 1 px at top and bottom, and is 24 px narrower than
  // the cell to leave room for its button; a 150 by 29 cell, for example, gives a 126 by 27
  // editor.
  EXPECT_EQ(editor->geometry(),
            QRect(cell.x() + 2, cell.y() + 1, cell.width() - 24, cell.height() - 2));
  EXPECT_FALSE(editor->hasFrame());
  EXPECT_TRUE(editor->TrimLeading());
  EXPECT_TRUE(editor->UIUsage().Empty());
  // TrimLeading drops the two leading spaces; the trailing one stays.
  Type("  anything at all ");
  Press(Qt::Key_Return);
  // The link's TrimTrailing (off) replaces the editor's own default.
  EXPECT_EQ(row->TextValue(), QStringLiteral("anything at all "));
}

TEST_F(ValueLinks, a_complex_row_is_written_back_as_it_is_read) {
  struct Case {
    const char *Row;
    const char *Shown;
    const char *Written;
  };
  // Each row text maps to the two parts shown with four decimals and to the written "real:
  // imaginary", which drops trailing zeroes and expands the exponent; an empty row reads as zero
  // in both parts.
  const Case cases[] = {
      {"0:0", "0.0000|0.0000", "0: 0"},
      {"2: 3", "2.0000|3.0000", "2: 3"},
      {" -1.5 : 1.5E3", "-1.5000|1500.0000", "-1.5: 1500"},
      {"", "0.0000|0.0000", "0: 0"},
  };
  // One link serves every case, so each edit reuses the editor and must overwrite what the
  // previous case left in it.
  auto *link = AddLink<TKelInspComplexEditLink>();
  TInspectorItem *other = AddRow("Other", "x", AddLink<TKelInspSuperEditLink>());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Row);
    TInspectorItem *row = AddRow("Complex Edit", c.Row, link);
    Click(row);
    TKelComplexEdit *editor = link->Edit();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->RealEdit->hasFocus());
    EXPECT_EQ(editor->RealEdit->text() + u'|' + editor->ImaginaryEdit->text(),
              QString::fromLatin1(c.Shown));
    Click(other);
    EXPECT_EQ(row->TextValue(), QString::fromLatin1(c.Written));
    // Opening and leaving the written text unchanged must give it back the same, so the written
    // form is one the link reads again.
    Click(row); // and read back
    Click(other);
    EXPECT_EQ(row->TextValue(), QString::fromLatin1(c.Written));
  }
}

// However the edit stops, the part that has the focus gives its number first.
TEST_F(ValueLinks, a_complex_row_gets_the_part_being_typed) {
  fCtrl->SetArrowsAsTab(false); // Down goes to the inspector
  auto *link = AddLink<TKelInspComplexEditLink>();
  // With the link declining Up/Down, Down ends the edit and moves on, so the second half leaves
  // with Down instead of Return.
  link->SetWantKeyUpDown(false);
  TInspectorItem *row = AddRow("Complex Edit", "1:2", link);
  AddRow("Next", "x", AddLink<TKelInspSuperEditLink>());
  Click(row);
  // Typing replaces the focused real part's text, so 7 takes the place of 1.
  Type("7");
  Press(Qt::Key_Tab);
  Type("-3");
  Press(Qt::Key_Return);
  EXPECT_EQ(row->TextValue(), QStringLiteral("7: -3"));
  // Only the real part is typed this time; the -3 from the first edit shows in the result.
  Click(row);
  Type("5");
  Press(Qt::Key_Down);
  EXPECT_EQ(row->TextValue(), QStringLiteral("5: -3"));
}

TEST_F(ValueLinks, a_complex_row_text_that_does_not_read_is_reported_and_the_edit_goes_on) {
  // The recorder collects message boxes so their texts can be checked instead of shown.
  TRecordingMessageHandler boxes;
  auto *link = AddLink<TKelInspComplexEditLink>();
  TInspectorItem *row = AddRow("Complex Edit", "1:x", link);
  Click(row);
  // The message comes at the start of the edit, when the row's text is read into the editor.
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("'x' is not a valid floating point value")});
  ASSERT_TRUE(link->Edit()->isVisible());
  EXPECT_TRUE(link->Edit()->RealEdit->hasFocus());
  // The real part stays 0 though its "1" reads: the row's text is taken whole or not at all.
  EXPECT_EQ(link->Edit()->RealPortion(), 0); // neither part was taken
}

TEST_F(ValueLinks, escape_puts_back_the_start_value_of_a_composite_row) {
  fCtrl->SetESCAsUndo(false);
  auto *complex = AddLink<TKelInspComplexEditLink>();
  Click(AddRow("Complex Edit", "1: 2", complex));
  Type("9");
  Press(Qt::Key_Tab);
  // Escape comes after Tab has moved the focus to the imaginary part, yet the real part typed
  // before is still put back to 1.
  Press(Qt::Key_Escape);
  EXPECT_EQ(complex->Edit()->AsComplex().Real, 1);
  EXPECT_EQ(complex->Edit()->RealEdit->text(), QStringLiteral("1.0000"));

  auto *fraction = AddLink<TKelInspFractionEditLink>();
  Click(AddRow("Fraction Edit", "3/4", fraction, 48));
  Type("5");
  Press(Qt::Key_Escape);
  EXPECT_EQ(fraction->Edit()->AsString(), QStringLiteral("3/4"));
  // The focus goes back to the numerator, so the edit continues from the first part.
  EXPECT_TRUE(fraction->Edit()->NumeratorEdit->hasFocus());
}

TEST_F(ValueLinks, a_fraction_row_edits_in_an_editor_of_the_links_height) {
  auto *link = AddLink<TKelInspFractionEditLink>();
  // The link's height, not the row's 48, sets the editor's height, and at every edit.
  link->SetHeight(40);
  TInspectorItem *row = AddRow("Fraction Edit", "0/1", link, 48);
  TInspectorItem *other = AddRow("Other", "x", AddLink<TKelInspSuperEditLink>());
  Click(row);
  TKelFractionEdit *editor = link->Edit();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->height(), 40);
  EXPECT_EQ(editor->LineWidth(), 1);
  EXPECT_EQ(editor->NumeratorEdit->text() + u'|' + editor->DenominatorEdit->text(),
            QStringLiteral("0|1"));
  Click(other);
  EXPECT_EQ(row->TextValue(), QStringLiteral("0/1"));

  Click(row);
  EXPECT_EQ(editor->height(), 40); // the second edit too
  // Typing replaces the numerator's 0 with 3; Tab moves to the denominator, whose 1 the 4
  // replaces.
  Type("3");
  Press(Qt::Key_Tab);
  Type("4");
  Click(other);
  EXPECT_EQ(row->TextValue(), QStringLiteral("3/4"));
}

// The row never gets a fraction it cannot read back: an entry over 0 stays open.
TEST_F(ValueLinks, a_fraction_row_keeps_its_edit_while_the_denominator_is_zero) {
  TRecordingMessageHandler boxes;
  auto *link = AddLink<TKelInspFractionEditLink>();
  TInspectorItem *row = AddRow("Fraction Edit", "3/4", link, 48);
  AddRow("Next", "x", AddLink<TKelInspSuperEditLink>());
  Click(row);
  // Tab moves to the denominator; a 0 there is an entry the row could not read back.
  Press(Qt::Key_Tab);
  Type("0");
  Press(Qt::Key_Return);
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Denominator cannot be 0")});
  EXPECT_EQ(fBar->EditedItem(), row);
  EXPECT_EQ(row->TextValue(), QStringLiteral("3/4"));
  // The result 3/8 relies on the 0 being replaced by the new typing rather than kept as 08.
  Type("8");
  Press(Qt::Key_Return);
  EXPECT_EQ(row->TextValue(), QStringLiteral("3/8"));
}

// An empty row is zero over the denominator the editor holds: the link's (when it
// gives one) or the last row's.
TEST_F(ValueLinks, an_empty_fraction_row_is_zero_over_the_editors_denominator) {
  auto *link = AddLink<TKelInspFractionEditLink>();
  TInspectorItem *row = AddRow("Fraction Edit", "3/8", link, 48);
  TInspectorItem *empty = AddRow("Empty", "", link, 48);
  // This first edit leaves 8 in the shared editor's denominator, which the empty row then shows
  // because the link gives none.
  Click(row);
  fBar->StopEditing();
  Click(empty);
  const auto shown = [link] {
    return link->Edit()->NumeratorEdit->text() + u'|' + link->Edit()->DenominatorEdit->text();
  };
  EXPECT_EQ(shown(), QStringLiteral("0|8"));
  fBar->StopEditing();
  EXPECT_EQ(empty->TextValue(), QStringLiteral("0/8"));
  // A denominator set on the link takes over from the one the editor held.
  link->SetDenominator(5);
  // The row is emptied again because the stopped edit wrote "0/8" into it.
  empty->SetTextValue(QString());
  Click(empty);
  EXPECT_EQ(shown(), QStringLiteral("0|5"));
}

TEST_F(ValueLinks, a_fraction_row_is_read_whole_or_not_at_all) {
  TRecordingMessageHandler boxes;
  auto *link = AddLink<TKelInspFractionEditLink>();
  // The link's value 1/7 is what the editor keeps whenever the row's text fails to read.
  link->SetNumerator(1);
  link->SetDenominator(7);
  // Spaces around the slash still read, and the row is written back without them.
  TInspectorItem *row = AddRow("Fraction Edit", "2 / 3", link, 48);
  Click(row);
  EXPECT_EQ(link->Edit()->AsString(), QStringLiteral("2/3"));
  fBar->StopEditing();
  EXPECT_EQ(row->TextValue(), QStringLiteral("2/3"));
  // The editor keeps the link's value: no part of the row's text is taken.
  const char *bad[] = {"5/0", "5/x", "x/5", "5"};
  for (const char *text : bad) {
    SCOPED_TRACE(text);
    row->SetTextValue(QString::fromLatin1(text));
    Click(row);
    EXPECT_EQ(link->Edit()->AsString(), QStringLiteral("1/7"));
    fBar->StopEditing();
  }
  // One message per bad text, in order: the zero denominator, x in either part, and "5", whose
  // missing denominator reads as an empty integer.
  EXPECT_EQ(boxes.Texts(), (QStringList{QStringLiteral("Denominator cannot be 0"),
                                        QStringLiteral("'x' is not a valid integer value"),
                                        QStringLiteral("'x' is not a valid integer value"),
                                        QStringLiteral("'' is not a valid integer value")}));
}

} // namespace
} // namespace kel
