/*
 * Tests the inspector's edit cycle against a recording link: clicks, keys and outside changes
 * drive the bar, and each test compares the link calls it logged with an expected list. Most tests
 * open an edit, call TakeLog to drop the start calls, then act, so only the calls that action
 * caused are checked. The link keeps one editor across edits and copies its text back in StopEdit,
 * so committed values show in the rows' TextValue. Table-driven key cases cover which keys move
 * the edit, which stay with the editor, and how read-only rows are skipped.
 */
#include "tests/inspector/InspectorTestSupport.h"

#include "platform/ui/KelMessages.h"

#include <QScrollBar>

using namespace kel;
using namespace kel::test;

namespace {

// Turns literals into the QStringList form TakeLog returns, so whole call sequences compare with
// one EXPECT_EQ.
QStringList Calls(std::initializer_list<const char *> calls) {
  QStringList list;
  for (const char *c : calls)
    list.append(QString::fromLatin1(c));
  return list;
}

} // namespace

using InspectorEdit = InspectorFixture;

TEST_F(InspectorEdit, a_click_runs_the_start_sequence_with_the_value_cell) {
  QStringList events;
  fBar->SetOnEditStart([&](QObject *, TInspectorPanel *p, TInspectorItem *i) {
    events << QStringLiteral("OnEditStart ") + p->Caption() + QLatin1Char(' ') + i->Caption();
  });
  Click(Row("B"));

  // Order matters: the editor must exist before SetProperties places it and before StartEdit fills
  // it and gives it focus.
  EXPECT_EQ(TakeLog(), Calls({"CreateEditor", "SetProperties B", "StartEdit B"}));
  EXPECT_EQ(events, Calls({"OnEditStart First B"}));
  // An inline edit's editor is a child of the bar itself; the popup test checks the other parent.
  EXPECT_EQ(fLink->Parents().value(0), fBar);
  EXPECT_EQ(fLink->Inspector(), fBar);
  EXPECT_EQ(fBar->EditedItem(), Row("B"));
  // R starts at the caption column and lies inside the row.
  const QRect r = fLink->LastRect();
  EXPECT_EQ(r, fBar->ValueRect(Row("B")));
  // The value cell begins one pixel after the caption column, e.g. a caption width of 100 gives a
  // left edge of 101.
  EXPECT_EQ(r.left(), fFirst->CaptionWidth() + 1);
  EXPECT_TRUE(fBar->ItemRect(Row("B")).contains(r));
  EXPECT_TRUE(fLink->Editor()->hasFocus());
  // StartEdit copies the row's TextValue into the editor, so this shows the start read the edited
  // row.
  EXPECT_EQ(fLink->Editor()->text(), QStringLiteral("value B"));
}

TEST_F(InspectorEdit, clicking_another_row_stops_then_starts_with_the_same_editor) {
  QStringList events;
  fBar->SetOnEditStop([&](QObject *, TInspectorPanel *, TInspectorItem *i) {
    events << QStringLiteral("OnEditStop ") + i->Caption();
  });
  Click(Row("A"));
  QWidget *editor = fLink->Editor();
  QTest::keyClicks(editor, QStringLiteral("!"));
  // Drops the start calls for A so the next check sees only what the second click caused.
  TakeLog();

  Click(Row("C"));

  // The old edit is stopped before the new one starts, and CreateEditor is called again even
  // though the link reuses its editor.
  EXPECT_EQ(TakeLog(), Calls({"StopEdit A", "CreateEditor", "SetProperties C", "StartEdit C"}));
  EXPECT_EQ(events, Calls({"OnEditStop A"}));
  // StopEdit wrote the typed "!" back into A before the editor moved on.
  EXPECT_EQ(Row("A")->TextValue(), QStringLiteral("value A!"));
  EXPECT_EQ(fLink->Editor(), editor);
  // SetProperties moved the reused editor onto C's value cell.
  EXPECT_EQ(editor->geometry(), fBar->ValueRect(Row("C")));
  EXPECT_EQ(fLink->Editor()->text(), QStringLiteral("value C"));
}

TEST_F(InspectorEdit, read_only_rows_and_rows_without_a_link_never_reach_a_link) {
  Row("B")->SetReadOnly(true);
  Row("C")->SetEditLink(nullptr);
  Click(Row("A"));
  TakeLog();

  Click(Row("B"));
  // The click on read-only B ends A's edit but starts nothing on B.
  EXPECT_EQ(TakeLog(), Calls({"StopEdit A"})); // a click elsewhere still ends the edit
  Click(Row("C"));
  // A direct StartEditing call on a read-only row is refused the same way a click is.
  fBar->StartEditing(Row("B"));

  EXPECT_TRUE(TakeLog().isEmpty());
  EXPECT_FALSE(fBar->IsEditing());
  // Selection still follows the click onto C even though no edit starts there.
  EXPECT_EQ(fBar->SelectedItem(), Row("C"));
}

// One row of the key table; tests read the fields by position, so the initializers below must keep
// this order.
struct KeyCase {
  const char *name;
  const char *row; // the row being edited
  Qt::Key key;
  bool autoAdvance;
  bool wantUpDown;
  bool wantReturn;
  const char *expectRow; // the row edited afterwards
  bool expectEditorSees; // the key reached the editor's own handling
  bool restarts;         // the edit stopped and started again (on expectRow)
  // Only the two Home/End cases give this value; all others leave it false.
  bool wantHomeEnd = false;
};

class InspectorKeys : public InspectorFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(InspectorKeys, move_the_edit_or_leave_the_key_to_the_editor) {
  const KeyCase &c = GetParam();
  // With C read-only, moves between B and D must step over it.
  Row("C")->SetReadOnly(true); // skipped on the way between B and D
  fBar->SetAutoAdvance(c.autoAdvance);
  fLink->SetWantKeyUpDown(c.wantUpDown);
  fLink->SetWantKeyHomeEnd(c.wantHomeEnd); // and Up with them
  fLink->SetWantKeyReturn(c.wantReturn);
  Click(Row(c.row));
  // Kept so the count of passed-on keys is read from the editor the case started with.
  TRecordingEditor *editor = fLink->Editor();
  TakeLog();

  Press(c.key);

  EXPECT_EQ(fBar->EditedItem(), Row(c.expectRow));
  // The editor counts a key only when the link left it unconsumed, so this tells whether the link
  // or the editor handled it.
  EXPECT_EQ(editor->KeysPassedOn() > 0, c.expectEditorSees);
  // A move logs exactly stop, create, place, start; a key the editor keeps logs nothing at all.
  if (c.restarts)
    EXPECT_EQ(TakeLog(), QStringList({QStringLiteral("StopEdit ") + QLatin1String(c.row),
                                      QStringLiteral("CreateEditor"),
                                      QStringLiteral("SetProperties ") + QLatin1String(c.expectRow),
                                      QStringLiteral("StartEdit ") + QLatin1String(c.expectRow)}));
  else
    EXPECT_EQ(TakeLog(), QStringList());
}

// Fields run name, row, key, autoAdvance, wantUpDown, wantReturn, expectRow, expectEditorSees,
// restarts, wantHomeEnd. For instance Down on E restarts on E (StopEdit E, CreateEditor,
// SetProperties E, StartEdit E), because no row follows. The Tab cases set wantUpDown and
// wantReturn to show Tab moves regardless.
INSTANTIATE_TEST_SUITE_P(
    Table, InspectorKeys,
    ::testing::Values(
        KeyCase{"down_moves_to_the_next_row", "A", Qt::Key_Down, false, false, false, "B", false,
                true},
        KeyCase{"down_skips_read_only_rows", "B", Qt::Key_Down, false, false, false, "D", false,
                true},
        KeyCase{"up_skips_read_only_rows", "D", Qt::Key_Up, false, false, false, "B", false, true},
        KeyCase{"up_goes_to_the_editor_when_home_end_is_wanted", "B", Qt::Key_Up, false, false,
                false, "B", true, false, true},
        KeyCase{"down_moves_when_home_end_is_wanted", "B", Qt::Key_Down, false, false, false, "D",
                false, true, true},
        KeyCase{"down_on_the_last_row_commits_and_stays", "E", Qt::Key_Down, false, false, false,
                "E", false, true},
        KeyCase{"up_on_the_first_row_commits_and_stays", "A", Qt::Key_Up, false, false, false, "A",
                false, true},
        KeyCase{"wanted_up_down_go_to_the_editor", "B", Qt::Key_Down, false, true, false, "B", true,
                false},
        KeyCase{"enter_advances_with_auto_advance", "A", Qt::Key_Return, true, false, false, "B",
                false, true},
        KeyCase{"enter_without_auto_advance_goes_to_the_editor", "A", Qt::Key_Return, false, false,
                false, "A", true, false},
        KeyCase{"wanted_enter_goes_to_the_editor", "A", Qt::Key_Return, true, false, true, "A",
                true, false},
        KeyCase{"enter_on_the_last_row_commits_and_stays", "E", Qt::Key_Return, true, false, false,
                "E", false, true},
        KeyCase{"tab_moves_to_the_next_editable_row", "B", Qt::Key_Tab, false, true, true, "D",
                false, true},
        KeyCase{"shift_tab_moves_to_the_previous_editable_row", "D", Qt::Key_Backtab, false, true,
                true, "B", false, true},
        KeyCase{"page_down_is_left_alone", "A", Qt::Key_PageDown, true, false, false, "A", true,
                false},
        KeyCase{"end_is_left_alone", "A", Qt::Key_End, true, false, false, "A", true, false}),
    [](const auto &info) { return std::string(info.param.name); });

// With D read-only and E hidden, nothing editable follows C, so Down commits C and starts C again.
TEST_F(InspectorEdit, down_restarts_the_same_row_when_no_editable_row_follows) {
  Row("D")->SetReadOnly(true);
  Row("E")->SetVisible(false);
  Click(Row("C"));
  TakeLog();
  Press(Qt::Key_Down);
  EXPECT_EQ(TakeLog(), Calls({"StopEdit C", "CreateEditor", "SetProperties C", "StartEdit C"}));
}

TEST_F(InspectorEdit, escape_restores_the_start_value_and_the_edit_goes_on) {
  Click(Row("B"));
  QTest::keyClicks(fLink->Editor(), QStringLiteral(" changed"));
  TakeLog();

  Press(Qt::Key_Escape);

  // Escape only calls SetOriginalValue, which puts back the text StartEdit saved; the edit is not
  // stopped.
  EXPECT_EQ(TakeLog(), Calls({"SetOriginalValue"}));
  EXPECT_EQ(fLink->Editor()->text(), QStringLiteral("value B"));
  EXPECT_EQ(fBar->EditedItem(), Row("B"));

  // Once the link wants Escape, it goes to the editor and the link logs no call.
  fLink->SetWantKeyEscape(true);
  Press(Qt::Key_Escape);
  EXPECT_TRUE(TakeLog().isEmpty());
}

TEST_F(InspectorEdit, the_edit_stops_when_its_surroundings_change) {
  const std::vector<std::pair<const char *, std::function<void()>>> triggers = {
      {"a click on empty room",
       [&] { QTest::mouseClick(fBar, Qt::LeftButton, {}, QPoint(20, 280)); }},
      {"the focus going to another control", [&] { fOutside->setFocus(Qt::TabFocusReason); }},
      {"a resize", [&] { fBar->resize(280, 300); }},
      {"a click on a panel caption", [&] { ClickCaption(fSecond); }},
  };
  for (const auto &[name, trigger] : triggers) {
    SCOPED_TRACE(name);
    // The caption trigger opens Second and closes First, so First is opened again before each
    // round.
    fFirst->SetState(mpsOpen);
    Click(Row("B"));
    TakeLog();
    trigger();
    EXPECT_EQ(TakeLog(), Calls({"StopEdit B"}));
    EXPECT_FALSE(fBar->IsEditing());
  }
}

// While the editor's entry fails, whatever the user does to end the edit leaves it
// running on its row with the keyboard; only a change that takes the row's cell
// away ends it.
TEST_F(InspectorEdit, a_failed_entry_keeps_the_edit_whatever_the_user_does_to_end_it) {
  // Enough extra rows to need a scroll bar, so the wheel and page keys could scroll if the edit
  // let them.
  for (int i = 0; i < 30; ++i)
    fFirst->AddItem()->SetCaption(QStringLiteral("more %1").arg(i));
  ASSERT_TRUE(fBar->ScrollBar()->isVisible());
  fBar->SetAutoAdvance(true);
  fLink->SetWantKeyUpDown(false);
  const std::vector<std::pair<const char *, std::function<void()>>> ends = {
      {"Enter", [] { Press(Qt::Key_Return); }},
      {"Down", [] { Press(Qt::Key_Down); }},
      {"Tab", [] { Press(Qt::Key_Tab); }},
      {"Ctrl+Page Down", [] { Press(Qt::Key_PageDown, Qt::ControlModifier); }},
      {"a click on another row", [&] { Click(Row("C")); }},
      {"a click on a panel caption", [&] { ClickCaption(fSecond); }},
      {"the focus going to another control", [&] { fOutside->setFocus(Qt::TabFocusReason); }},
      {"the mouse wheel",
       [&] {
         // A vertical angle delta of -120 is one wheel notch scrolling down.
         QWheelEvent wheel(QPointF(50, 100), fBar->mapToGlobal(QPointF(50, 100)), QPoint(),
                           QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
         QApplication::sendEvent(fBar, &wheel);
       }},
  };
  Click(Row("B"));
  QTest::keyClicks(fLink->Editor(), QStringLiteral(" typed"));
  // Set after the typing, so the start and the typed text are unaffected; only later attempts to
  // end the entry are refused.
  fLink->SetRefuseEnd(true);
  for (const auto &[name, end] : ends) {
    SCOPED_TRACE(name);
    TakeLog();
    end();
    // Each attempt consults EndEntry once and gets no further: no StopEdit, no move, no panel
    // change, no scrolling.
    EXPECT_EQ(TakeLog(), Calls({"EndEntry refused"}));
    EXPECT_EQ(fBar->EditedItem(), Row("B"));
    EXPECT_EQ(fFirst->State(), mpsOpen);
    EXPECT_EQ(fBar->ScrollBar()->value(), 0);
    EXPECT_EQ(fLink->Editor()->text(), QStringLiteral("value B typed"));
    // Waits up to one second because the focus may come back to the editor only after the event
    // that took it away.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fLink->Editor()->hasFocus(); }, 1000));
  }
  // A direct stop is refused too, so B keeps its text from before the edit; the typed text stays
  // in the editor.
  EXPECT_FALSE(fBar->StopEditing());
  EXPECT_EQ(Row("B")->TextValue(), QStringLiteral("value B"));

  TakeLog();
  fBar->resize(280, 300);
  // A resize stops the edit without asking EndEntry, which would have logged a refusal while it is
  // still set.
  EXPECT_EQ(TakeLog(), Calls({"StopEdit B"}));
  EXPECT_FALSE(fBar->IsEditing());
}

TEST_F(InspectorEdit, scrolling_stops_the_edit) {
  for (int i = 0; i < 30; ++i) {
    TInspectorItem *item = fFirst->AddItem();
    item->SetCaption(QStringLiteral("more %1").arg(i));
  }
  ASSERT_TRUE(fBar->ScrollBar()->isVisible());
  Click(Row("B"));
  TakeLog();
  QWheelEvent wheel(QPointF(50, 100), fBar->mapToGlobal(QPointF(50, 100)), QPoint(),
                    QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(fBar, &wheel);

  // The wheel both scrolled the rows and stopped the edit.
  EXPECT_GT(fBar->ScrollBar()->value(), 0);
  EXPECT_EQ(TakeLog(), Calls({"StopEdit B"}));
}

TEST_F(InspectorEdit, deleting_the_edited_row_stops_the_edit_and_frees_the_editor) {
  Click(Row("B"));
  QPointer<QWidget> editor = fLink->Editor();
  TakeLog();

  delete Row("B");

  // Removing the edited row commits it first, then the link frees its editor.
  EXPECT_EQ(TakeLog(), Calls({"StopEdit B", "DestroyEditor"}));
  EXPECT_TRUE(editor.isNull());
  EXPECT_FALSE(fBar->IsEditing());
  Click(Row("C"));
  // The link's editor pointer was cleared, so CreateEditor builds a new editor here.
  EXPECT_EQ(TakeLog(), Calls({"CreateEditor", "SetProperties C", "StartEdit C"}));
  EXPECT_NE(fLink->Editor(), nullptr);
}

TEST_F(InspectorEdit, clearing_a_panel_stops_an_edit_of_its_rows_or_of_their_link) {
  Click(Row("B"));
  QPointer<QWidget> editor = fLink->Editor();
  TakeLog();

  fFirst->ClearItems();

  // The row gets its text before it goes; the link's editor is freed once.
  EXPECT_EQ(TakeLog(), Calls({"StopEdit B", "DestroyEditor"}));
  EXPECT_TRUE(editor.isNull());
  EXPECT_FALSE(fBar->IsEditing());
  EXPECT_EQ(fBar->SelectedItem(), nullptr);
  EXPECT_EQ(fFirst->ItemCount(), 0);

  // A row of another panel edited with the same link loses its editor too.
  ClickCaption(fSecond);
  Click(Row("P"));
  TakeLog();
  // First now holds a row using the same link that is editing P, so clearing First must end P's
  // edit as well.
  fFirst->AddItem()->SetEditLink(fLink);
  fFirst->ClearItems();
  EXPECT_EQ(TakeLog(), Calls({"StopEdit P", "DestroyEditor"}));
  EXPECT_FALSE(fBar->IsEditing());
}

TEST_F(InspectorEdit, destroying_the_inspector_mid_edit_calls_no_link_and_frees_the_editor_once) {
  Click(Row("B"));
  QPointer<QWidget> editor = fLink->Editor();
  TakeLog();

  delete fBar;

  // No link method is called while the bar is being destroyed.
  EXPECT_TRUE(TakeLog().isEmpty());
  EXPECT_TRUE(editor.isNull());
  // The link no longer points at the deleted bar.
  EXPECT_EQ(fLink->Inspector(), nullptr);
}

TEST_F(InspectorEdit, a_link_that_fails_to_start_reports_it_and_the_edit_stays) {
  TRecordingMessageHandler messages;
  fLink->SetThrowOnStart(true);
  Click(Row("B"));

  // The exception from StartEdit is shown as a message with its text instead of leaving the click
  // handler.
  EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Invalid Value")});
  EXPECT_EQ(fBar->EditedItem(), Row("B"));
  fLink->SetThrowOnStart(false);
  TakeLog();
  Click(Row("C"));
  // The failed start still counts as an edit on B, so moving away stops B first.
  EXPECT_EQ(TakeLog().value(0), QStringLiteral("StopEdit B"));
}

TEST_F(InspectorEdit, popup_links_edit_in_a_popup_that_ends_the_edit_when_it_closes) {
  fLink->SetEditStyle(esPopup);
  fLink->SetPopupWidth(160);
  fLink->SetPopupHeight(90);
  Click(Row("B"));

  EXPECT_EQ(TakeLog(), Calls({"CreateEditor", "SetProperties B", "StartEdit B"}));
  QPointer<QWidget> popup = fBar->PopupForm();
  ASSERT_TRUE(popup);
  // A popup edit gets a popup form as its editor parent instead of the bar.
  EXPECT_EQ(fLink->Parents().value(0), popup.data());
  EXPECT_EQ(popup->size(), QSize(160, 90));
  // The editor fills the popup, in coordinates local to the popup.
  EXPECT_EQ(fLink->LastRect(), QRect(0, 0, 160, 90));
  // The popup opens one pixel below the bottom of the row's value cell, in screen coordinates.
  EXPECT_EQ(popup->geometry().top(),
            fBar->mapToGlobal(fBar->ValueRect(Row("B")).bottomLeft()).y() + 1);

  popup->close();
  // Flushes deferred deletes so the closed popup is actually freed before the checks.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  EXPECT_EQ(TakeLog(), Calls({"StopEdit B", "DestroyEditor"}));
  EXPECT_TRUE(popup.isNull());
  EXPECT_FALSE(fBar->IsEditing());
}

TEST_F(InspectorEdit, custom_edit_buttons_take_their_room_from_the_value_cell) {
  const QRect plain = fBar->ValueRect(Row("B"));
  fBar->SetOnCustomEditButton([](QObject *, TInspectorItem *item, TEditButton &button) {
    // Only row B gets a button; C stays as before.
    if (item->Caption() == QLatin1String("B")) button = ebMore;
  });
  const QRect withButton = fBar->ValueRect(Row("B"));
  // The button's room comes off the right end; the left edge is kept.
  EXPECT_EQ(withButton.left(), plain.left());
  EXPECT_LT(withButton.right(), plain.right());
  EXPECT_EQ(fBar->ValueRect(Row("C")).width(), plain.width());
}
