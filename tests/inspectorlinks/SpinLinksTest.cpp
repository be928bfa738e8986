// The spin links: the row's text into the spin edit and back after its end of
// entry, the link's settings copied in, and Escape putting the start text back as
// text.

#include "inspectorlinks/KelInspLinks_Calcs.h"
#include "inspectorlinks/KelInspLinks_Dates.h"

#include "platform/ui/KelMessages.h"
#include "tests/inspectorlinks/LinkFixture.h"
#include "tests/support/KelUiTestSupport.h"

#include <QStringList>

namespace kel {
namespace {

class SpinLinks : public test::LinkFixture {
protected:
  SpinLinks() { fCtrl->SetESCAsUndo(false); }
  TFixedNowGuard fToday{EncodeDate(2011, 6, 15) + EncodeTime(9, 30, 0, 0)};
  TInspectorItem *fOther = AddRow("Other", "x", AddLink<TKelInspQalEditLink>());
};

TEST_F(SpinLinks, buttons_and_page_keys_step_the_row_and_it_gets_the_result) {
  auto *link = AddLink<TKelInspIntSpinEditLink>();
  TInspectorItem *row = AddRow("Int Spin", "40", link, 48);
  Click(row);
  ASSERT_TRUE(link->Edit());
  TKelIntSpinEdit *spin = link->Edit();
  EXPECT_TRUE(spin->isVisible());
  EXPECT_TRUE(spin->ValueEdit->hasFocus());
  EXPECT_TRUE(spin->ColorSet()->Flat());
  // The editor's own height (AutoSize), not the row's.
  EXPECT_EQ(spin->height(), spin->ValueEdit->sizeHint().height());
  test::ClickOn(*spin->UpBtn);
  Press(Qt::Key_PageUp);
  EXPECT_EQ(spin->ValueEdit->text(), QStringLiteral("51"));
  Click(fOther);
  EXPECT_EQ(row->TextValue(), QStringLiteral("51"));
}

// The spin edit's own Ctrl+Page Up/Down (to Max, to Min) win over the inspector's
// panel keys, which still serve a row whose editor has no use for them.
TEST_F(SpinLinks, ctrl_page_keys_take_a_spin_row_to_its_bounds) {
  auto *link = AddLink<TKelInspIntSpinEditLink>();
  link->SetWantKeyPriorNext(false);
  TInspectorItem *row = AddRow("Int Spin", "40", link, 48);
  fBar->AddPanel();
  Click(row);
  QTest::keyClick(test::KeyboardTarget(), Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(link->Edit()->ValueEdit->text(), QStringLiteral("100"));
  QTest::keyClick(test::KeyboardTarget(), Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(link->Edit()->ValueEdit->text(), QStringLiteral("0"));
  EXPECT_EQ(fBar->EditedItem(), row);
  EXPECT_EQ(fBar->OpenPanel(), fBar->Panel(0));
  // With Shift the keys change panels from the spin row too.
  QTest::keyClick(test::KeyboardTarget(), Qt::Key_PageDown,
                  Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(fBar->OpenPanel(), fBar->Panel(1));
  EXPECT_EQ(link->Edit()->ValueEdit->text(), QStringLiteral("0"));
  QTest::keyClick(test::KeyboardTarget(), Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(fBar->OpenPanel(), fBar->Panel(0));
  Click(fOther);
  EXPECT_EQ(row->TextValue(), QStringLiteral("0"));
  QTest::keyClick(test::KeyboardTarget(), Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(fBar->OpenPanel(), fBar->Panel(1));
}

// Up goes to the editor with Home and End (WantKeyHomeEnd), but in a spin row Up
// and Down stay a pair: a link that declines them moves between rows with both.
TEST_F(SpinLinks, Up_follows_WantKeyHomeEnd_except_in_a_spin_row) {
  // Arrows as Tab would move the text row's edit on their own.
  fCtrl->SetArrowsAsTab(false);
  auto *text = AddLink<TKelInspQalEditLink>();
  auto *month = AddLink<TKelInspMonthSpinEditLink>();
  for (TInspectorEditLink *link : {static_cast<TInspectorEditLink *>(text),
                                   static_cast<TInspectorEditLink *>(month)}) {
    link->SetWantKeyUpDown(false);
    link->SetWantKeyHomeEnd(true);
  }
  TInspectorItem *textRow = AddRow("Text", "abc", text);
  TInspectorItem *monthRow = AddRow("Month Spin", "jan", month);
  Click(textRow);
  Press(Qt::Key_Up);
  EXPECT_EQ(fBar->EditedItem(), textRow);
  Press(Qt::Key_Down);
  EXPECT_EQ(fBar->EditedItem(), monthRow);
  Press(Qt::Key_Up);
  EXPECT_EQ(fBar->EditedItem(), textRow);
  EXPECT_EQ(monthRow->TextValue().toLower(), QStringLiteral("jan")) << "Up did not spin";
}

TEST_F(SpinLinks, a_typed_value_beyond_the_bounds_reaches_the_row_pulled_in) {
  auto *link = AddLink<TKelInspPosSpinEditLink>();
  TInspectorItem *row = AddRow("Pos Spin", "0", link);
  Click(row);
  Type("500");
  Click(fOther);
  EXPECT_EQ(row->TextValue(), QStringLiteral("100"));
}

// A start text that does not read as a number (grouped, empty) comes back as it
// was instead of failing to convert and leaving the typed value in place.
TEST_F(SpinLinks, escape_restores_the_start_text_as_text) {
  TRecordingMessageHandler boxes;
  struct Case {
    const char *Name;
    TInspectorEditLink *Link;
    const char *Start;
  };
  const Case cases[] = {
      {"int grouped", AddLink<TKelInspIntSpinEditLink>(), "1,000"},
      {"int empty", AddLink<TKelInspIntSpinEditLink>(), ""},
      {"float", AddLink<TKelInspFloatSpinEditLink>(), "2.5"},
      {"float empty", AddLink<TKelInspFloatSpinEditLink>(), ""},
      {"pos", AddLink<TKelInspPosSpinEditLink>(), "7"},
  };
  for (const Case &c : cases) {
    TInspectorItem *row = AddRow(c.Name, c.Start, c.Link);
    Click(row);
    auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_TRUE(edit) << c.Name;
    const QString start = edit->text();
    edit->selectAll();
    Type("9");
    Press(Qt::Key_Escape);
    EXPECT_EQ(edit->text(), start) << c.Name;
    Click(fOther);
  }
  EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join(u'|').toStdString();
}

TEST_F(SpinLinks, the_links_copy_their_settings_into_the_editor) {
  auto *floatLink = AddLink<TKelInspFloatSpinEditLink>();
  floatLink->SetDecimalPlaces(2);
  floatLink->SetShowThousandSeparators(true);
  TInspectorItem *row = AddRow("Float Spin", "1234.5", floatLink);
  Click(row);
  ASSERT_TRUE(floatLink->Edit());
  EXPECT_EQ(floatLink->Edit()->ValueEdit->text(), QStringLiteral("1,234.50"));
  Press(Qt::Key_PageDown);
  Click(fOther);
  EXPECT_EQ(row->TextValue(), QStringLiteral("90.00")); // pulled to Max 100 first
}

TEST_F(SpinLinks, the_year_row_places_two_digits_and_escape_brings_back_a_year) {
  auto *link = AddLink<TKelInspYearSpinEditLink>();
  link->SetYearCutOff(1950);
  TInspectorItem *row = AddRow("Year Spin", "", link);
  Click(row);
  ASSERT_TRUE(link->Edit());
  EXPECT_EQ(link->Edit()->YearCutOff(), 1950);
  link->Edit()->ValueEdit->selectAll();
  Type("1999");
  Press(Qt::Key_Escape); // the start text was empty: this year
  EXPECT_EQ(link->Edit()->ValueEdit->text(), QStringLiteral("2011"));
  link->Edit()->ValueEdit->selectAll();
  Type("45");
  Click(fOther);
  EXPECT_EQ(row->TextValue(), QStringLiteral("2045"));
}

TEST_F(SpinLinks, the_month_and_weekday_rows_read_names) {
  auto *month = AddLink<TKelInspMonthSpinEditLink>();
  TInspectorItem *monthRow = AddRow("Month Spin", "feb", month);
  TInspectorItem *emptyRow = AddRow("Month Spin 2", "", month);
  auto *dow = AddLink<TKelInspDOWSpinEditLink>();
  TInspectorItem *dowRow = AddRow("DOW Spin", "mon", dow);

  Click(monthRow);
  ASSERT_TRUE(month->Edit());
  EXPECT_EQ(month->Edit()->ValueEdit->text(), QStringLiteral("Feb"));
  test::ClickOn(*month->Edit()->DownBtn);
  test::ClickOn(*month->Edit()->DownBtn);
  Click(emptyRow);
  EXPECT_EQ(monthRow->TextValue(), QStringLiteral("Dec"));
  EXPECT_EQ(month->Edit()->ValueEdit->text(), QStringLiteral("Jun")); // this month
  Press(Qt::Key_PageUp);
  Press(Qt::Key_Escape);
  EXPECT_EQ(month->Edit()->ValueEdit->text(), QStringLiteral("Jun"));

  Click(dowRow);
  ASSERT_TRUE(dow->Edit());
  EXPECT_EQ(dow->Edit()->DOW(), 2);
  Press(Qt::Key_PageUp);
  Click(fOther);
  EXPECT_EQ(dowRow->TextValue(), QStringLiteral("Thu"));
}

} // namespace
} // namespace kel
