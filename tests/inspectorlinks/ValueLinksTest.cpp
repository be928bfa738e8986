// The links of the value rows: the fraction text and the super edit.

#include "inspectorlinks/KelInspLinks_xtras.h"

#include "tests/inspectorlinks/LinkFixture.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using ValueLinks = test::LinkFixture;

TEST_F(ValueLinks, the_fraction_text_row_gets_the_fraction_of_a_typed_decimal) {
  auto *link = AddLink<TKelInspFractEditLink>();
  link->SetDecimalsFract(2);
  TInspectorItem *row = AddRow("Fract Edit", "1/3", link);
  TInspectorItem *other = AddRow("Other", "x", AddLink<TKelInspFractEditLink>());
  Click(row);
  TKelFractEdit *editor = link->Edit();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->text(), QStringLiteral("1/3"));
  editor->selectAll();
  Type("2.75");
  Click(other);
  EXPECT_EQ(row->TextValue(), QStringLiteral("2 3/4"));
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
  fBar->StopEditing();

  link->SetDecimalPlaces(3);
  link->SetDecimalsFract(4);
  link->SetBoundLower(-1);
  link->SetBoundUpper(2);
  link->SetBoundsEnabled(true);
  link->SetTrimTrailingZeroes(true);
  Click(row);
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
  const Case cases[] = {
      {"fraction_text", AddLink<TKelInspFractEditLink>(), "3/4", "3/4"},
      {"fraction_text_empty", AddLink<TKelInspFractEditLink>(), "", "5/6"},
      {"super", AddLink<TKelInspSuperEditLink>(), "some text", "some text"},
      {"super_empty", AddLink<TKelInspSuperEditLink>(), "", "5/6"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    static_cast<TKelStartInspectorLink *>(c.Link)->SetUIUsage({eutNavigation});
    TInspectorItem *row = AddRow(c.Name, c.Start, c.Link);
    Click(row);
    auto *editor = static_cast<QLineEdit *>(c.Link->GetEditor());
    editor->selectAll();
    Type("5/6");
    Press(Qt::Key_Escape);
    EXPECT_EQ(editor->text(), QString::fromLatin1(c.AfterEscape));
    EXPECT_TRUE(editor->hasFocus()); // the edit goes on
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
  EXPECT_EQ(editor->geometry(), QRect(cell.x() + 2, cell.y() + 1, cell.width() - 24,
                                      cell.height() - 2));
  EXPECT_FALSE(editor->hasFrame());
  EXPECT_TRUE(editor->TrimLeading());
  EXPECT_TRUE(editor->UIUsage().Empty());
  Type("  anything at all ");
  Press(Qt::Key_Return);
  // The link's TrimTrailing (off) replaces the editor's own default.
  EXPECT_EQ(row->TextValue(), QStringLiteral("anything at all "));
}

} // namespace
} // namespace kel
