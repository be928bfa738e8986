// The number and money rows of the demo's "Miscellaneous" panel.

#include "tests/demo/DemoRowsFixture.h"

#include "platform/ui/KelMessages.h"

#include <functional>
#include <vector>

namespace kel {
namespace {

using DemoNumRows = test::DemoRows;

// Each row's index must exceed the one before it, starting from the plain "Edit" row, so these
// rows come after it in this order, though other rows may sit between them.
TEST_F(DemoNumRows, the_number_rows_follow_the_plain_edit_row_in_their_order) {
  struct Expected {
    const char *Caption;
    TInspectorEditLink *Link;
    const char *Text;
  };
  const Expected rows[] = {
      {"Curr Edit", fForm.kelCurrEditLink, "0"},
      {"Long Curr Edit", fForm.kelLongCurrEditLink, "0"},
      {"Currency Edit", fForm.kelCurrencyEditLink, "0"},
      {"Int Edit", fForm.kelIntEditLink, "0"},
      {"Pos Edit", fForm.kelPosEditLink, "0"},
      {"Float Edit", fForm.kelFloatEditLink, "0"},
      {"Pos Float Edit", fForm.kelPosFloatEditLink, "0"},
      {"Sci Float Edit", fForm.kelSciFloatEditLink, "0.0E+0"},
      {"Percent Edit", fForm.kelPercentEditLink, "0"},
      {"IP Edit", fForm.kelIPEditLink, "0.0.0.0"},
      {"Hex Edit", fForm.kelHexEditLink, "00000000"},
  };
  int previous = Row(QStringLiteral("Edit"))->Index();
  for (const Expected &r : rows) {
    SCOPED_TRACE(r.Caption);
    const TInspectorItem *row = Row(QString::fromLatin1(r.Caption));
    ASSERT_NE(row, nullptr);
    EXPECT_GT(row->Index(), previous);
    previous = row->Index();
    // Each row must hold the very link object the form names, compared by pointer.
    EXPECT_EQ(row->EditLink(), r.Link);
    EXPECT_EQ(row->TextValue(), QString::fromLatin1(r.Text));
    EXPECT_EQ(row->Height(), 29);
    // The static_cast assumes every link listed here is a TKelStartInspectorLink; each must want
    // the left, right, up and down keys but not page keys or Return.
    const auto *link = static_cast<const TKelStartInspectorLink *>(r.Link);
    EXPECT_EQ(link->UICtrl(), fForm.KelUICtrl1);
    EXPECT_TRUE(link->WantKeyLeftRight());
    EXPECT_TRUE(link->WantKeyUpDown());
    EXPECT_FALSE(link->WantKeyPriorNext());
    EXPECT_FALSE(link->WantKeyReturn());
  }
  // These settings explain the texts expected later: the float row shows "0" rather than four
  // zeroes because trailing zeroes are trimmed, and the percent and money rows use two places.
  EXPECT_EQ(fForm.kelFloatEditLink->DecimalPlaces(), 4);
  EXPECT_TRUE(fForm.kelFloatEditLink->TrimTrailingZeroes());
  EXPECT_EQ(fForm.kelPercentEditLink->DecimalPlaces(), 2);
  EXPECT_EQ(fForm.kelCurrEditLink->DecimalPlaces(), 2);
  EXPECT_EQ(fForm.kelLongCurrEditLink->DecimalPlaces(), 2);
  EXPECT_EQ(fForm.kelCurrencyEditLink->DecimalPlaces(), 2);
}

TEST_F(DemoNumRows, the_money_rows_edit_and_write_back_two_decimals) {
  struct Case {
    const char *Caption;
    std::function<QLineEdit *()> Editor;
    const char *Typed;
    const char *Written;
  };
  // Each case replaces the editor's text and leaves the row. "-1234.5" gains a zero to become
  // "-1234.50", "0.125" becomes "0.12", and "99999999999.999" carries up to "100000000000.00".
  const Case cases[] = {
      {"Curr Edit", [this] { return fForm.kelCurrEditLink->Edit(); }, "-1234.5", "-1234.50"},
      {"Long Curr Edit", [this] { return fForm.kelLongCurrEditLink->Edit(); }, "0.125",
       "0.12"},
      {"Currency Edit", [this] { return fForm.kelCurrencyEditLink->Edit(); }, "99999999999.999",
       "100000000000.00"},
  };
  // The guard puts the minus sign in front for this test, which is the form "-1234.50" expects.
  TValueGuard<TNegativeFormatType> negative(GlobalNegativeFormat, nftFront);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Caption);
    TInspectorItem *row = Row(QString::fromLatin1(c.Caption));
    Click(row);
    QLineEdit *editor = c.Editor();
    ASSERT_NE(editor, nullptr);
    // The row holds "0" (see the first test), yet its editor opens with two decimals.
    EXPECT_EQ(editor->text(), QStringLiteral("0.00"));
    editor->selectAll();
    Type(c.Typed);
    // A click on another row ends the edit and writes the editor's text back to the row.
    Click(Row(QStringLiteral("Int Edit")));
    EXPECT_EQ(row->TextValue(), QString::fromLatin1(c.Written));
    // Edited again and left unchanged, the row keeps its text.
    Click(row);
    // Reopened, the editor shows the text written before, and leaving it unchanged writes the same
    // text again.
    EXPECT_EQ(editor->text(), QString::fromLatin1(c.Written));
    Click(Row(QStringLiteral("Int Edit")));
    EXPECT_EQ(row->TextValue(), QString::fromLatin1(c.Written));
  }
}

TEST_F(DemoNumRows, the_float_row_keeps_pi_to_four_decimals) {
  TInspectorItem *row = Row(QStringLiteral("Float Edit"));
  Click(row);
  TKelFloatEdit *editor = fForm.kelFloatEditLink->Edit();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), QStringLiteral("0"));
  editor->selectAll();
  Type("3.14159265");
  Click(Row(QStringLiteral("Int Edit")));
  // Typed to eight decimals, the value is rounded to four: 3.14159265 is written as 3.1416.
  EXPECT_EQ(row->TextValue(), QStringLiteral("3.1416"));

  // Edited again and left unchanged, the row keeps its text.
  Click(row);
  EXPECT_EQ(editor->text(), QStringLiteral("3.1416"));
  Click(Row(QStringLiteral("Int Edit")));
  EXPECT_EQ(row->TextValue(), QStringLiteral("3.1416"));
}

TEST_F(DemoNumRows, the_percent_row_shows_its_sign_and_the_hex_row_its_eight_digits) {
  Click(Row(QStringLiteral("Percent Edit")));
  EXPECT_EQ(fForm.kelPercentEditLink->Edit()->text(), QStringLiteral("0.00%"));
  Click(Row(QStringLiteral("Hex Edit")));
  fForm.kelHexEditLink->Edit()->selectAll();
  // The hex row pads to eight digits and writes letters in upper case, so "1f" becomes "0000001F".
  Type("1f");
  Click(Row(QStringLiteral("IP Edit")));
  EXPECT_EQ(Row(QStringLiteral("Hex Edit"))->TextValue(), QStringLiteral("0000001F"));
  // Only visiting the percent row changed its text from "0" to the editor's "0.00%".
  EXPECT_EQ(Row(QStringLiteral("Percent Edit"))->TextValue(), QStringLiteral("0.00%"));
}

// A component above 255 fails the IP row's entry: Enter or a click elsewhere shows
// the message once and leaves the row in edit with the typed text; the row keeps
// its old text, which Escape puts back into the editor.
TEST_F(DemoNumRows, an_address_component_above_255_keeps_the_ip_row_in_edit) {
  TInspectorItem *row = Row(QStringLiteral("IP Edit"));
  TInspectorItem *next = Row(QStringLiteral("Hex Edit"));
  const std::vector<std::pair<const char *, std::function<void()>>> ends = {
      {"Enter", [] { Press(Qt::Key_Return); }},
      {"a click on another row", [&] { Click(next); }},
  };
  // Each way of ending the edit gets its own recorder, so each must raise exactly one message.
  for (const auto &[name, end] : ends) {
    SCOPED_TRACE(name);
    TRecordingMessageHandler boxes;
    Click(row);
    TKelIPEdit *editor = fForm.kelIPEditLink->Edit();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    Type("300.1.1.1");
    end();
    EXPECT_EQ(boxes.Texts(),
              QStringList{QStringLiteral("IP Address Components must be between 0 and 255")});
    EXPECT_EQ(fForm.InspectorBar1->EditedItem(), row);
    EXPECT_EQ(editor->text(), QStringLiteral("300.1.1.1"));
    EXPECT_EQ(row->TextValue(), QStringLiteral("0.0.0.0"));
    // Focus comes back to the editor after the message, so the test waits up to a second for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }, 1000));

    // Escape restores the row's old text but keeps the edit open; the following Return is what
    // moves the edit on to the next row.
    Press(Qt::Key_Escape);
    EXPECT_EQ(editor->text(), QStringLiteral("0.0.0.0"));
    Press(Qt::Key_Return);
    EXPECT_EQ(fForm.InspectorBar1->EditedItem(), next);
    EXPECT_EQ(row->TextValue(), QStringLiteral("0.0.0.0"));
    // Neither the restored text nor the move to the next row may raise a second message.
    EXPECT_EQ(boxes.Texts().size(), 1);
    // Visited again and left, the row shows no error.
    Click(row);
    // A later visit shows the old address and leaves without any new message.
    EXPECT_EQ(editor->text(), QStringLiteral("0.0.0.0"));
    Press(Qt::Key_Return);
    EXPECT_EQ(fForm.InspectorBar1->EditedItem(), next);
    EXPECT_EQ(boxes.Texts().size(), 1);
  }
}

} // namespace
} // namespace kel
