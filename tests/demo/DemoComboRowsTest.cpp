// The list rows of the demo's "Panel with ComboBox Editors".

#include "tests/demo/DemoRowsFixture.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QSignalSpy>

namespace kel {
namespace {

class DemoComboRows : public test::DemoRows {
protected:
  // Each test starts with the combo panel opened by a click on its caption, the way a user would
  // open it.
  DemoComboRows() {
    // Opened as the user opens it: a click on its caption.
    QTest::mouseClick(fForm.InspectorBar1, Qt::LeftButton, {},
                      fForm.InspectorBar1->PanelCaptionRect(fForm.ComboPanel).center());
    // Checked here so that a panel left closed shows up as its own failure, ahead of the row
    // checks.
    EXPECT_EQ(fForm.ComboPanel->State(), mpsOpen);
  }
  TKelLookUpComboBox *Lookup() const { return fForm.kelComboLookupEditLink->Edit(); }
  // Lookup() is checked for null before its view is used, so Dropped can be asked before any edit
  // has made the combo box.
  bool Dropped() const { return Lookup() && Lookup()->view()->isVisible(); }
  // A click on the panel below its rows.
  void ClickElsewhere() {
    // The click lands at the horizontal middle of the rows area, 5 pixels above its bottom. The
    // tests show this click ends an edit and commits it.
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
  // Rows in this panel are 48 pixels high.
  EXPECT_EQ(fForm.ComboPanel->ItemHeight(), 48);
  const TKelInspLookUpComboBoxEditLink *link = fForm.kelComboLookupEditLink;
  EXPECT_EQ(row->EditLink(), link);
  EXPECT_EQ(link->UICtrl(), fForm.KelUICtrl1);
  // Of these keys, the link takes only Up, Down and Return; it does not want Left, Right, Home,
  // End, Page Up, Page Down or Escape.
  EXPECT_FALSE(link->WantKeyLeftRight());
  EXPECT_TRUE(link->WantKeyUpDown());
  EXPECT_FALSE(link->WantKeyHomeEnd());
  EXPECT_FALSE(link->WantKeyPriorNext());
  EXPECT_TRUE(link->WantKeyReturn());
  EXPECT_FALSE(link->WantKeyEscape());
  EXPECT_EQ(link->DropDownCount(), 5);
  EXPECT_EQ(link->DropDownHeigth(), 100);
  // There are ten items, Item 1 to Item 10, so index n holds Item n+1.
  ASSERT_EQ(link->Items().size(), 10);
  EXPECT_EQ(link->Items().first(), QStringLiteral("Item 1"));
  EXPECT_EQ(link->Items().last(), QStringLiteral("Item 10"));
}

TEST_F(DemoComboRows, the_lookup_row_opens_with_its_item_shown_in_the_dropped_down_list) {
  Click(Row("Lookup Combo"));
  ASSERT_TRUE(Dropped());
  EXPECT_EQ(Lookup()->AsItem(), QStringLiteral("Item 2"));
  // Item 2 sits at row 1, since indexes count from 0.
  EXPECT_EQ(Lookup()->view()->currentIndex().row(), 1);
  EXPECT_EQ(Lookup()->view()->model()->rowCount(), 10);
}

TEST_F(DemoComboRows, a_chosen_item_goes_into_the_row_on_Enter_or_a_click_elsewhere) {
  TInspectorItem *row = Row("Lookup Combo");
  Click(row);
  // Row 6 is Item 7. The click closes the list, but the edit goes on until Return commits it, with
  // the index as IntValue.
  test::ClickListRow(*Lookup(), 6);
  EXPECT_FALSE(Dropped());
  Press(Qt::Key_Return);
  EXPECT_EQ(row->TextValue(), QStringLiteral("Item 7"));
  EXPECT_EQ(row->IntValue(), 6);

  // Enter went on to the next row.
  EXPECT_EQ(fForm.InspectorBar1->EditedItem(), Row("Country Combo"));
  Click(row);
  // Opening the row again shows the committed item, not the one the first edit started with.
  EXPECT_EQ(Lookup()->AsItem(), QStringLiteral("Item 7"));
  test::ClickListRow(*Lookup(), 3);
  // Row 3 is Item 4. A click outside the rows ends the edit and commits the choice without Return.
  ClickElsewhere();
  EXPECT_FALSE(fForm.InspectorBar1->IsEditing());
  EXPECT_EQ(row->TextValue(), QStringLiteral("Item 4"));
  EXPECT_FALSE(Lookup()->isVisible());
}

TEST_F(DemoComboRows, Escape_brings_back_the_item_the_edit_started_with) {
  TInspectorItem *row = Row("Lookup Combo");
  Click(row);
  test::ClickListRow(*Lookup(), 6);
  // Escape sets the combo back to Item 2 but keeps the edit open, and the later click commits Item
  // 2.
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
  // The second Escape closes the list that was opened by mouse, again with no choice made.
  Press(Qt::Key_Escape);
  ClickElsewhere();
  EXPECT_EQ(row->TextValue(), QStringLiteral("Item 2"));
}

TEST_F(DemoComboRows, the_EMU_row_shows_ATS_and_writes_back_the_currency_chosen) {
  TInspectorItem *row = Row("EMU Combo");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->InspectorPanel(), fForm.ComboPanel);
  // EMU Combo stands above Lookup Combo in the panel.
  EXPECT_LT(row->Index(), Row("Lookup Combo")->Index());
  EXPECT_EQ(row->TextValue(), QStringLiteral("ATS"));
  const TKelInspEMUComboBoxEditLink *link = fForm.kelComboEMUEditLink;
  EXPECT_EQ(row->EditLink(), link);
  EXPECT_EQ(link->UICtrl(), fForm.KelUICtrl1);
  EXPECT_FALSE(link->WantKeyLeftRight());
  EXPECT_TRUE(link->WantKeyUpDown());
  // Unlike the lookup link, this one also takes Home, End, Page Up and Page Down.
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
  // ATS sits at row 0. Row 4 is DEM, which the row takes as its text, with 4 as IntValue.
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
    // Twelve more rows sharing the lookup link make the panel taller than its view, so the scroll
    // bar can move.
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
  // One wheel notch down (-120) over the combo scrolls the panel, while neither the row nor the
  // combo changes item.
  test::WheelOver(*Lookup(), Lookup()->rect().center(), -120);
  EXPECT_GT(fForm.InspectorBar1->ScrollBar()->value(), before);
  EXPECT_EQ(row->TextValue(), QStringLiteral("Item 2"));
  EXPECT_EQ(Lookup()->AsItem(), QStringLiteral("Item 2"));
}

// The calendar and country rows: the list of each, and what one edit of it does.
struct TListRow {
  const char *caption;
  // Gives that row's combo box, read from the form each time it is called.
  TKelCustomComboBox *(*list)(const TForm1 &);
};

TKelCustomComboBox *MonthList(const TForm1 &f) { return f.kelComboMonthEditLink->Edit(); }
TKelCustomComboBox *DOWList(const TForm1 &f) { return f.kelComboDOWEditLink->Edit(); }
TKelCustomComboBox *TZList(const TForm1 &f) { return f.kelComboTZEditLink->Edit(); }
TKelCustomComboBox *CountryRowList(const TForm1 &f) { return f.kelComboCountryEditLink->Edit(); }

// The order matters: chosen[] and texts[] below are matched to these rows by index.
const TListRow kListRows[] = {{"Month Combo", MonthList},
                              {"DOW Combo", DOWList},
                              {"TZ Combo", TZList},
                              {"Country Combo", CountryRowList}};

TEST_F(DemoComboRows, the_panel_holds_its_six_rows_in_order_with_their_links) {
  const struct {
    const char *caption;
    const TInspectorEditLink *link;
    const char *text;
  } rows[] = {
      {"Month Combo", fForm.kelComboMonthEditLink, "January"},
      {"DOW Combo", fForm.kelComboDOWEditLink, "Monday"},
      {"TZ Combo", fForm.kelComboTZEditLink, "(GMT-12:00) Eniwetok, Kwajalein"},
      {"EMU Combo", fForm.kelComboEMUEditLink, "ATS"},
      {"Lookup Combo", fForm.kelComboLookupEditLink, "Item 2"},
      {"Country Combo", fForm.kelComboCountryEditLink, "Afghanistan"},
  };
  // The panel holds exactly these six rows in this order, and each starts with an IntValue of 0.
  ASSERT_EQ(fForm.ComboPanel->ItemCount(), 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(rows[i].caption);
    const TInspectorItem *row = fForm.ComboPanel->Item(i);
    EXPECT_EQ(row->Caption(), QString::fromLatin1(rows[i].caption));
    EXPECT_EQ(row->EditLink(), rows[i].link);
    EXPECT_EQ(row->TextValue(), QString::fromLatin1(rows[i].text));
    EXPECT_EQ(row->IntValue(), 0);
  }
}

TEST_F(DemoComboRows, the_calendar_and_country_links_have_the_forms_settings) {
  const TKelInspMonthComboBoxEditLink *month = fForm.kelComboMonthEditLink;
  const TKelInspDOWComboBoxEditLink *dow = fForm.kelComboDOWEditLink;
  const TKelInspTZComboBoxEditLink *tz = fForm.kelComboTZEditLink;
  const TKelInspCountryComboBoxEditLink *country = fForm.kelComboCountryEditLink;
  // Only the month link does not take Home, End, Page Up and Page Down; the other three links take
  // all four.
  const struct {
    const char *name;
    const TKelStartInspectorLink *link;
    int dropDownCount, dropHeigth;
    bool homeEnd;
  } links[] = {
      {"month", month, month->DropDownCount(), month->DropHeigth(), false},
      {"weekday", dow, dow->DropDownCount(), dow->DropHeigth(), true},
      {"time zone", tz, tz->DropDownCount(), tz->DropHeigth(), true},
      {"country", country, country->DropDownCount(), country->DropHeigth(), true},
  };
  for (const auto &k : links) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(k.dropDownCount, 5);
    EXPECT_EQ(k.dropHeigth, 100);
    EXPECT_EQ(k.link->UICtrl(), fForm.KelUICtrl1);
    EXPECT_FALSE(k.link->WantKeyLeftRight());
    EXPECT_TRUE(k.link->WantKeyUpDown());
    EXPECT_EQ(k.link->WantKeyHomeEnd(), k.homeEnd);
    EXPECT_EQ(k.link->WantKeyPriorNext(), k.homeEnd);
    EXPECT_TRUE(k.link->WantKeyReturn());
    EXPECT_FALSE(k.link->WantKeyEscape());
  }
  // The country link uses no UI usage types, is flat with a border of 0, and has every one of
  // these colors set to clWindow.
  EXPECT_EQ(country->UIUsage(), TKelUIUsageTypes{});
  EXPECT_TRUE(country->Flat());
  EXPECT_EQ(country->FlatBorder(), 0);
  for (TColor c : {country->ColorBorderFocus(), country->ColorBorderUnfocus(),
                   country->ColorFocus(), country->ColorRO(), country->ColorRW()})
    EXPECT_EQ(c, clWindow);
}

TEST_F(DemoComboRows, every_calendar_and_country_row_opens_on_its_text_and_takes_a_choice) {
  // The time zone row has no fixed name here, because its list depends on the zones loaded. It
  // takes the item at index 1 instead, read before the click.
  const char *chosen[] = {"March", "Tuesday", nullptr, "Albania"};
  for (int i = 0; i < 4; ++i) {
    const TListRow &k = kListRows[i];
    SCOPED_TRACE(k.caption);
    TInspectorItem *row = Row(k.caption);
    const QString start = row->TextValue();
    Click(row);
    TKelCustomComboBox *list = k.list(fForm);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->view()->isVisible());
    EXPECT_EQ(list->Text(), start);
    // March, Tuesday and Albania must each be the item at index 2 of their lists.
    const QString second = list->itemText(chosen[i] ? 2 : 1);
    test::ClickListRow(*list, chosen[i] ? 2 : 1);
    fForm.InspectorBar1->StopEditing();
    EXPECT_EQ(row->TextValue(), chosen[i] ? QString::fromUtf8(chosen[i]) : second);
  }
  // The zone row's first text took the place of the first entry, which keeps it
  // while the list lives.
  EXPECT_EQ(TZList(fForm)->itemText(0), QStringLiteral("(GMT-12:00) Eniwetok, Kwajalein"));
  EXPECT_GT(CountryRowList(fForm)->count(), 200) << "the countries of the data file";
  // IntValue takes the chosen index, which is 2 for both rows.
  EXPECT_EQ(Row("Month Combo")->IntValue(), 2);
  EXPECT_EQ(Row("Country Combo")->IntValue(), 2);
}

TEST_F(DemoComboRows, Enter_in_a_list_row_reaches_the_list) {
  for (const TListRow &k : kListRows) {
    SCOPED_TRACE(k.caption);
    Click(Row(k.caption));
    TKelCustomComboBox *list = k.list(fForm);
    // This Escape only closes the list. Focus stays on the combo, so the Return below goes to it.
    Press(Qt::Key_Escape); // closes the list; the edit goes on
    ASSERT_TRUE(list->hasFocus());
    QChar typed;
    list->SetOnKeyPress([&](QObject *, QChar &Key) { typed = Key; });
    Press(Qt::Key_Return);
    // Return reaches the handler as character 13.
    EXPECT_EQ(typed, QChar(13));
    // The handler captures typed by reference. Clearing it here keeps the combo, which outlives
    // this loop pass, from holding a dangling capture.
    list->SetOnKeyPress(nullptr);
    fForm.InspectorBar1->StopEditing();
  }
}

TEST_F(DemoComboRows, Escape_in_a_list_row_brings_back_the_choice_the_edit_started_with) {
  for (const TListRow &k : kListRows) {
    SCOPED_TRACE(k.caption);
    TInspectorItem *row = Row(k.caption);
    const QString start = row->TextValue();
    Click(row);
    TKelCustomComboBox *list = k.list(fForm);
    // This is the index at the start of the edit. Picking row 4 moves it, Escape brings it back
    // without ending the edit, and stopping then commits the starting text.
    const int index = list->ItemIndex();
    test::ClickListRow(*list, 4);
    EXPECT_NE(list->ItemIndex(), index);
    Press(Qt::Key_Escape);
    EXPECT_EQ(list->ItemIndex(), index);
    EXPECT_EQ(fForm.InspectorBar1->EditedItem(), row);
    fForm.InspectorBar1->StopEditing();
    EXPECT_EQ(row->TextValue(), start);
  }
}

TEST_F(DemoComboRows, a_list_row_whose_list_has_no_choice_keeps_its_text_and_index) {
  const char *texts[] = {"Smarch", "Caturday", "", "Atlantis"};
  for (int i = 0; i < 4; ++i) {
    const TListRow &k = kListRows[i];
    SCOPED_TRACE(k.caption);
    TInspectorItem *row = Row(k.caption);
    // The row gets a text its list does not hold, with IntValue 7. The combo opens with no item
    // chosen (-1), and committing leaves both the text and the IntValue as they were.
    row->SetIntValue(7);
    row->SetTextValue(QString::fromLatin1(texts[i]));
    Click(row);
    EXPECT_EQ(k.list(fForm)->ItemIndex(), -1);
    Press(Qt::Key_Escape); // closes the list
    fForm.InspectorBar1->StopEditing();
    EXPECT_EQ(row->TextValue(), QString::fromLatin1(texts[i]));
    EXPECT_EQ(row->IntValue(), 7);
  }
}

// The row takes the chosen index and that item's text together: the bar (and
// whoever watches the row) hears of one change, not of an index standing as text
// for a moment.
TEST_F(DemoComboRows, a_list_commit_changes_the_row_once) {
  for (const TListRow &k : kListRows) {
    SCOPED_TRACE(k.caption);
    TInspectorItem *row = Row(k.caption);
    Click(row);
    TKelCustomComboBox *list = k.list(fForm);
    test::ClickListRow(*list, 3);
    const QString chosen = list->itemText(3);
    // The spy and the watcher attach after the choice and before the commit, so they see only the
    // commit. It must give one valueChanged, with the row's text already that of the chosen item
    // and an IntValue of 3.
    QSignalSpy changes(row, &TInspectorItem::valueChanged);
    QStringList seen;
    // The watcher is the connection's context object. It is destroyed at the end of each pass,
    // which drops the connection before the captured locals go out of scope.
    QObject watch;
    QObject::connect(row, &TInspectorItem::valueChanged, &watch, [&] { seen << row->TextValue(); });
    ClickElsewhere();
    EXPECT_FALSE(fForm.InspectorBar1->IsEditing());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(seen, QStringList{chosen});
    EXPECT_EQ(row->IntValue(), 3);
  }
}

} // namespace
} // namespace kel
