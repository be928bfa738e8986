// The plain-text editor driven by real key, focus and clipboard events: the null
// model, the navigation keys with and without a controller, the key model's
// hooks, read-only rules and the trimming on exit.

#include "editors/KelQalEdit.h"

#include "numtext/KelQalConvert.h"
#include "platform/ui/KelMessages.h"
#include "tests/editors/EditFormFixture.h"
#include "tests/support/KelTestSupport.h"
#include "uisettings/KelQalUICtrl.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace kel;
using kel::test::EditForm;

namespace {

class QalEdit : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(f.Active); }
  EditForm<TKelQalEdit> f;
  TKelQalEdit &e = *f.Editor;
};

// The null text used by these tests. It differs from the empty string, so what is shown (text())
// and what is read (Text()) can be told apart.
const QString kEmpty = QStringLiteral("<empty>");

} // namespace

// Trace: SetNull(true) is the first null change; typing "7" leaves null, which is the second.
// Setting the null text in between changes nothing, so the count is 2.
TEST_F(QalEdit, a_null_editor_shows_the_null_text_reads_empty_and_typing_starts_afresh) {
  e.SetNullStr(kEmpty);
  int nullChanges = 0;
  e.SetOnNullChange([&](QObject *) { ++nullChanges; });
  e.SetText(QStringLiteral("old"));
  e.SetNull(true);
  EXPECT_EQ(e.text(), kEmpty);
  EXPECT_EQ(e.Text(), QString());

  e.SetText(kEmpty); // the null text keeps it null
  EXPECT_TRUE(e.Null());

  f.Enter();
  f.Type("7");
  EXPECT_FALSE(e.Null());
  EXPECT_EQ(e.Text(), QStringLiteral("7"));
  EXPECT_EQ(nullChanges, 2);
}

// Every key here that would delete or cut, from either end and with everything selected, leaves
// the null text whole.
TEST_F(QalEdit, backspace_delete_and_cut_leave_the_null_text_whole) {
  e.SetNullStr(kEmpty);
  e.SetNull(true);
  f.Enter();
  f.Key(Qt::Key_End);
  f.Key(Qt::Key_Backspace);
  f.Key(Qt::Key_Home);
  f.Key(Qt::Key_Delete);
  f.Key(Qt::Key_A, Qt::ControlModifier);
  f.Key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(e.text(), kEmpty);
  EXPECT_TRUE(e.Null());
}

// With BlankWhenNull the null editor shows nothing. An empty text then keeps it null, and the
// former null text becomes ordinary text.
TEST_F(QalEdit, with_BlankWhenNull_a_null_editor_is_empty_and_an_empty_text_keeps_it_null) {
  e.SetNullStr(kEmpty);
  e.SetBlankWhenNull(true);
  e.SetNull(true);
  EXPECT_EQ(e.text(), QString());
  e.SetText(QString());
  EXPECT_TRUE(e.Null());
  e.SetText(kEmpty); // now an ordinary text
  EXPECT_FALSE(e.Null());
  EXPECT_EQ(e.Text(), kEmpty);
}

// Each row starts from a non-null "abc" with a fresh OnNull counter. Only the writable row with
// keyboard null allowed becomes null by Ctrl+N and shows kEmpty; the other rows keep "abc". The
// read-only row is undone by the next row's SetReadOnly(false).
TEST_F(QalEdit, Ctrl_N_makes_the_editor_null_unless_read_only_or_not_allowed) {
  e.SetNullStr(kEmpty);
  struct {
    const char *name;
    bool readOnly, allow;
    bool null;
  } rows[] = {{"writable", false, true, true},
              {"read_only", true, true, false},
              {"not_allowed", false, false, false}};
  for (const auto &r : rows) {
    e.SetNull(false);
    e.SetText(QStringLiteral("abc"));
    e.SetReadOnly(r.readOnly);
    e.SetAllowKbdNull(r.allow);
    int onNull = 0;
    e.SetOnNull([&](QObject *) { ++onNull; });
    f.Enter();
    f.Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(e.Null(), r.null) << r.name;
    EXPECT_EQ(onNull, r.null ? 1 : 0) << r.name;
    EXPECT_EQ(e.text(), r.null ? kEmpty : QStringLiteral("abc")) << r.name;
  }
}

// While the usage includes eutBlank_Null, the controller's null text replaces the editor's own.
// Once that usage is dropped, the editor shows its own kEmpty again, and AllowKbdNull reads true
// even though the controller has switched it off.
TEST_F(QalEdit, the_controllers_null_text_and_kbd_null_rule_apply_under_blank_null_usage) {
  TKelUICtrl ctrl;
  ctrl.SetNullStr(QStringLiteral("(none)"));
  ctrl.SetAllowKbdNull(false);
  e.SetNullStr(kEmpty);
  e.SetUICtrl(&ctrl);
  e.SetNull(true);
  EXPECT_EQ(e.text(), QStringLiteral("(none)"));

  ctrl.SetNullStr(QStringLiteral("?")); // the controller redisplays its editors
  EXPECT_EQ(e.text(), QStringLiteral("?"));

  e.SetUIUsage({eutColorSet, eutNavigation});
  EXPECT_EQ(e.text(), kEmpty);
  EXPECT_TRUE(e.AllowKbdNull());
}

// Escape returns the editor to its text at entry, here empty. The focus stays in the editor, and
// the line edit reports no returnPressed.
TEST_F(QalEdit, escape_undoes_the_typing_and_never_reaches_the_window) {
  QSignalSpy returns(&e, &QLineEdit::returnPressed);
  f.Enter();
  f.Type("abc");
  f.Key(Qt::Key_Escape);
  EXPECT_EQ(e.text(), QString());
  EXPECT_TRUE(e.hasFocus());
  EXPECT_EQ(returns.count(), 0);
}

// Trace of "axqc": 'a' becomes 'b'; 'x' is used up in OnKeyDown, so no character follows; 'q' is
// cleared in OnKeyPress; 'c' types normally. The result is "bc". Both the down and up hooks still
// see all four keys, as upper-case codes.
TEST_F(QalEdit, the_key_hooks_see_every_key_and_may_use_it_up_or_type_another_character) {
  QList<uint16_t> downs, ups;
  QStringList order;
  e.SetOnCNKeyDown([&](QObject *, uint16_t &, TShiftState) { order << QStringLiteral("cn"); });
  e.SetOnKeyDown([&](QObject *, uint16_t &key, TShiftState) {
    order << QStringLiteral("down");
    downs << key;
    if (key == 'X') key = 0;
  });
  e.SetOnKeyUp([&](QObject *, uint16_t &key, TShiftState) { ups << key; });
  e.SetOnKeyPress([](QObject *, QChar &ch) {
    if (ch == u'a') ch = u'b';
    if (ch == u'q') ch = QChar();
  });
  f.Enter();
  f.Type("axqc");
  EXPECT_EQ(e.text(), QStringLiteral("bc"));
  EXPECT_EQ(downs, (QList<uint16_t>{'A', 'X', 'Q', 'C'}));
  EXPECT_EQ(ups, (QList<uint16_t>{'A', 'X', 'Q', 'C'}));
  EXPECT_EQ(order.mid(0, 2), (QStringList{QStringLiteral("cn"), QStringLiteral("down")}));
}

// taRightJustify maps to Qt::AlignRight and taCenter to Qt::AlignHCenter. Any password character
// turns on Password echo, and a null QChar turns it back to Normal.
TEST_F(QalEdit, the_window_style_follows_alignment_password_and_read_only) {
  e.SetAlignment(taRightJustify);
  EXPECT_EQ(e.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  e.SetAlignment(taCenter);
  EXPECT_EQ(e.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  e.SetPasswordChar(u'*');
  EXPECT_EQ(e.echoMode(), QLineEdit::Password);
  e.SetPasswordChar(QChar());
  EXPECT_EQ(e.echoMode(), QLineEdit::Normal);
  e.SetReadOnly(true);
  EXPECT_TRUE(e.isReadOnly());
}

namespace {

// Where the focus is expected to be once the key has been pressed.
enum TWhere { wBefore, wEditor, wAfter };

// One row of the navigation table: the key, the controller's setting, the editor's usage and the
// process-wide switch.
struct NavCase {
  const char *name;
  Qt::Key key;
  int ctrl;         // -1: no controller; else its setting of the key's switch
  bool navigation;  // eutNavigation in UIUsage
  bool arrowsAsTab; // the process-wide switch
  TWhere focus;
};

class Navigation : public ::testing::TestWithParam<NavCase> {};

} // namespace

// The controller's Enter and arrow switches are both on unless the row's ctrl is 0; with -1 the
// controller is never attached. Without eutNavigation in the usage, the controller's switches are
// ignored, so the rows ending in "unused" still move the focus.
TEST_P(Navigation, Enter_and_the_arrows_move_the_focus_as_the_settings_say) {
  const NavCase &c = GetParam();
  EditForm<TKelQalEdit> f;
  ASSERT_TRUE(f.Active);
  // Holds GlobalArrowsAsTab at the row's value for this test.
  TValueGuard<bool> arrows(GlobalArrowsAsTab, c.arrowsAsTab);
  TKelUICtrl ctrl;
  ctrl.SetEnterAsTab(c.ctrl != 0);
  ctrl.SetArrowsAsTab(c.ctrl != 0);
  if (c.ctrl >= 0) f.Editor->SetUICtrl(&ctrl);
  if (!c.navigation) f.Editor->SetUIUsage({eutColorSet, eutBlank_Null, eutFormat});
  QSignalSpy returns(f.Editor, &QLineEdit::returnPressed);

  f.Enter();
  f.Key(c.key);

  QWidget *expected = c.focus == wBefore  ? static_cast<QWidget *>(f.Before)
                      : c.focus == wAfter ? static_cast<QWidget *>(f.After)
                                          : static_cast<QWidget *>(f.Editor);
  EXPECT_EQ(QApplication::focusWidget(), expected);
  EXPECT_EQ(returns.count(), 0); // Enter never reaches the line edit
}

// A few rows traced: enter_ctrl_off keeps the focus because the attached controller turns
// Enter-as-Tab off. up_global_off has no controller, so the global switch being off keeps the
// focus. down_ctrl_on_global_off moves on because the controller's setting wins over the global
// one.
INSTANTIATE_TEST_SUITE_P(
    Keys, Navigation,
    ::testing::Values(NavCase{"enter_alone", Qt::Key_Return, -1, true, true, wAfter},
                      NavCase{"enter_ctrl_on", Qt::Key_Enter, 1, true, true, wAfter},
                      NavCase{"enter_ctrl_off", Qt::Key_Return, 0, true, true, wEditor},
                      NavCase{"enter_ctrl_off_unused", Qt::Key_Return, 0, false, true, wAfter},
                      NavCase{"down_alone", Qt::Key_Down, -1, true, true, wAfter},
                      NavCase{"up_alone", Qt::Key_Up, -1, true, true, wBefore},
                      NavCase{"up_global_off", Qt::Key_Up, -1, true, false, wEditor},
                      NavCase{"down_ctrl_off", Qt::Key_Down, 0, true, true, wEditor},
                      NavCase{"down_ctrl_on_global_off", Qt::Key_Down, 1, true, false, wAfter},
                      NavCase{"down_ctrl_off_unused", Qt::Key_Down, 0, false, true, wAfter}),
    [](const auto &info) { return std::string(info.param.name); });

// Trace: "  hello world  " loses its leading spaces because of the switch set here, and its
// trailing spaces because of the default. Proper casing then gives "Hello World". Leaving marks
// the editor modified even though Modified was cleared just before.
TEST_F(QalEdit, leaving_trims_and_proper_cases_the_text_and_marks_it_modified) {
  e.SetTrimLeading(true);
  e.SetProperAdjust(true);
  int exits = 0;
  e.SetOnExit([&](QObject *) { ++exits; });
  f.Enter();
  f.Type("  hello world  ");
  e.setModified(false);
  f.Leave();
  EXPECT_EQ(e.Text(), QStringLiteral("Hello World"));
  EXPECT_TRUE(e.Modified());
  EXPECT_EQ(exits, 1);
}

// The rows share one editor, so each row sets both switches before resetting the text. Only the
// spaces on the switched-on side are removed.
TEST_F(QalEdit, trimming_follows_its_switches) {
  struct {
    bool trailing, leading;
    const char *result;
  } rows[] = {{true, false, "  a b"}, {false, true, "a b  "}, {false, false, "  a b  "}};
  for (const auto &r : rows) {
    e.SetTrimTrailing(r.trailing);
    e.SetTrimLeading(r.leading);
    e.SetText(QStringLiteral("  a b  "));
    f.Enter();
    f.Leave();
    EXPECT_EQ(e.Text(), QString::fromLatin1(r.result));
  }
}

// An empty text makes the editor null and shows kEmpty. "   " becomes empty only on leaving, once
// the default trailing trim has run.
TEST_F(QalEdit, with_BlankIsNull_an_empty_text_makes_the_editor_null) {
  e.SetNullStr(kEmpty);
  e.SetBlankIsNull(true);
  e.SetText(QStringLiteral("x"));
  e.SetText(QString());
  EXPECT_TRUE(e.Null());
  EXPECT_EQ(e.text(), kEmpty);

  e.SetText(QStringLiteral("   "));
  f.Enter();
  f.Leave(); // trimmed to nothing
  EXPECT_TRUE(e.Null());
  EXPECT_EQ(e.text(), kEmpty);
}

// Focus events with the ActiveWindow or Popup reason are sent straight to the editor. Neither
// counts as leaving or entering, so only the real Leave produces an exit.
TEST_F(QalEdit, a_window_switch_or_a_popup_is_not_leaving_the_field) {
  int enters = 0, exits = 0;
  e.SetOnEnter([&](QObject *) { ++enters; });
  e.SetOnExit([&](QObject *) { ++exits; });
  f.Enter();
  for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(&e, &out);
    QFocusEvent in(QEvent::FocusIn, reason);
    QApplication::sendEvent(&e, &in);
  }
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 0);
  f.Leave();
  EXPECT_EQ(exits, 1);
}

// A read-only editor is off the tab order by default, and every editing key, the paste shortcut
// and Shift+Insert leave "fixed" unchanged. A controller with NoTabStopOnReadOnly off keeps it as
// a tab stop, both read-only and not.
TEST_F(QalEdit, a_read_only_editor_takes_no_typing_deleting_pasting_or_tab_stop) {
  QApplication::clipboard()->setText(QStringLiteral("pasted"));
  e.SetText(QStringLiteral("fixed"));
  e.SetReadOnly(true);
  EXPECT_FALSE(e.TabStop());
  f.Enter();
  f.Key(Qt::Key_Home);
  f.Type("x");
  f.Key(Qt::Key_Delete);
  f.Key(Qt::Key_V, Qt::ControlModifier);
  f.Key(Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(e.text(), QStringLiteral("fixed"));

  // A controller may keep read-only editors in the tab order.
  TKelUICtrl ctrl;
  ctrl.SetNoTabStopOnReadOnly(false);
  e.SetUICtrl(&ctrl);
  EXPECT_TRUE(e.TabStop());
  e.SetReadOnly(false);
  EXPECT_TRUE(e.TabStop());
}

// The paste replaces the null text rather than being inserted into it. The editor leaves null and
// is marked modified.
TEST_F(QalEdit, pasting_into_a_null_editor_replaces_the_null_text) {
  QApplication::clipboard()->setText(QStringLiteral("pasted"));
  e.SetNullStr(kEmpty);
  e.SetNull(true);
  f.Enter();
  f.Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_FALSE(e.Null());
  EXPECT_EQ(e.Text(), QStringLiteral("pasted"));
  EXPECT_TRUE(e.Modified());
}

// The focus is given while another window is active, and the entry's select-all happens only when
// this window activates. The second activation is not a new entry, so the one-character selection
// "b" survives.
TEST_F(QalEdit, focus_given_while_the_window_was_inactive_enters_when_it_activates) {
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  e.SetText(QStringLiteral("abc"));
  e.setFocus(Qt::OtherFocusReason);

  f.Form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Form));
  EXPECT_EQ(e.selectedText(), QStringLiteral("abc"));

  // Coming back to a field already entered is no new entry: the selection stays.
  e.setSelection(1, 1);
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  f.Form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Form));
  EXPECT_EQ(e.selectedText(), QStringLiteral("b"));
}

TEST_F(QalEdit, Ctrl_A_selects_all) {
  e.SetText(QStringLiteral("abc"));
  f.Enter();
  e.SelectNone();
  f.Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(e.selectedText(), QStringLiteral("abc"));
}

// With MaxLength 5 the fifth character moves the focus on to After. After re-entering, Home and
// Right in the full field do not advance.
TEST_F(QalEdit, auto_advance_moves_on_when_the_field_fills_but_not_on_movement_keys) {
  e.SetAutoAdvance(true);
  e.SetMaxLength(5);
  f.Enter();
  f.Type("1234");
  EXPECT_TRUE(e.hasFocus());
  f.Type("5");
  EXPECT_TRUE(f.After->hasFocus());

  f.Enter();
  f.Key(Qt::Key_Home);
  f.Key(Qt::Key_Right);
  EXPECT_TRUE(e.hasFocus());
}

// The first click after entry selects all; the second places the cursor and clears the selection.
TEST_F(QalEdit, the_first_click_after_entry_selects_all_with_AutoSelectClick) {
  e.SetText(QStringLiteral("abc"));
  e.SetAutoSelectClick(true);
  f.Enter();
  QTest::mouseClick(&e, Qt::LeftButton, {}, QPoint(3, e.height() / 2));
  EXPECT_EQ(e.selectedText(), QStringLiteral("abc"));
  QTest::mouseClick(&e, Qt::LeftButton, {}, QPoint(3, e.height() / 2));
  EXPECT_EQ(e.selectedText(), QString());
}

// Each case conversion works on the trimmed text; ProperText must match ProperCase applied to
// "mIXed case".
TEST_F(QalEdit, proper_lower_and_upper_text_work_on_the_trimmed_text) {
  e.SetText(QStringLiteral("  mIXed case  "));
  EXPECT_EQ(e.TrimmedText(), QStringLiteral("mIXed case"));
  EXPECT_EQ(e.LowerText(), QStringLiteral("mixed case"));
  EXPECT_EQ(e.UpperText(), QStringLiteral("MIXED CASE"));
  EXPECT_EQ(e.ProperText(), ProperCase(QStringLiteral("mIXed case")));
}

namespace {
// Makes the protected CreateEditMenu callable from the test.
class MenuEdit : public TKelQalEdit {
public:
  using TKelQalEdit::CreateEditMenu;
};

// Matches an action's exact text, mnemonic ampersand included, and returns nullptr when no action
// has it.
QAction *Command(QMenu &menu, const char *text) {
  const QList<QAction *> actions = menu.actions();
  for (QAction *a : actions)
    if (a->text() == QString::fromLatin1(text)) return a;
  return nullptr;
}
} // namespace

// In a null editor with everything selected, Cut and Delete are disabled, while Paste is enabled
// and replaces the null text. Once read-only, only Copy stays enabled of the three checked.
TEST(QalEditMenu, the_context_menu_follows_the_null_and_read_only_rules) {
  EditForm<MenuEdit> f;
  ASSERT_TRUE(f.Active);
  MenuEdit &e = *f.Editor;
  QApplication::clipboard()->setText(QStringLiteral("pasted"));
  e.SetNullStr(QStringLiteral("<empty>"));
  e.SetNull(true);
  f.Enter();
  e.selectAll();

  std::unique_ptr<QMenu> menu = e.CreateEditMenu();
  EXPECT_FALSE(Command(*menu, "Cu&t")->isEnabled());
  EXPECT_FALSE(Command(*menu, "Delete")->isEnabled());
  Command(*menu, "&Paste")->trigger();
  EXPECT_FALSE(e.Null());
  EXPECT_EQ(e.Text(), QStringLiteral("pasted"));

  e.SetReadOnly(true);
  e.selectAll();
  menu = e.CreateEditMenu();
  EXPECT_FALSE(Command(*menu, "&Paste")->isEnabled());
  EXPECT_FALSE(Command(*menu, "Cu&t")->isEnabled());
  EXPECT_TRUE(Command(*menu, "&Copy")->isEnabled());
}

// Trace of the first row: "ab" is typed as "AB"; only the first line of the pasted text arrives,
// as "CD", giving "ABCD". In the last row, typed "ß" becomes "SS", which takes two of the three
// places, so only "X" of the pasted "xy" fits.
TEST_F(QalEdit, typed_and_pasted_text_follows_CharCase_within_MaxLength) {
  struct Case {
    TEditCharCase CharCase;
    int MaxLength;
    const char *Typed;
    const char *Pasted;
    const char *Shown;
  };
  const Case cases[] = {
      {ecUpperCase, 0, "ab", "cD\nnext line", "ABCD"},
      {ecLowerCase, 0, "AB", "Cd", "abcd"},
      {ecNormal, 0, "aB", "Cd", "aBCd"},
      // "ß" is two letters in upper case; neither key nor paste passes the limit.
      {ecUpperCase, 3, "\xc3\x9f", "xy", "SSX"},
  };
  for (const Case &c : cases) {
    e.SetText(QString());
    e.SetCharCase(c.CharCase);
    e.SetMaxLength(c.MaxLength);
    f.Enter();
    QTest::keyClicks(&e, QString::fromUtf8(c.Typed));
    QApplication::clipboard()->setText(QString::fromUtf8(c.Pasted));
    f.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.text(), QString::fromUtf8(c.Shown)) << c.Shown;
  }
  // Text from code is the program's own.
  e.SetMaxLength(0);
  e.SetText(QStringLiteral("Mixed"));
  EXPECT_EQ(e.text(), QStringLiteral("Mixed"));
}

// The editor is reused for both passes. After the focus has moved away, the selection is cleared
// when HideSelection is on and kept as "bcd" when it is off.
TEST_F(QalEdit, the_selection_stays_in_sight_after_leaving_only_without_HideSelection) {
  for (const bool hide : {true, false}) {
    e.SetHideSelection(hide);
    e.SetText(QStringLiteral("abcdef"));
    f.Enter();
    e.setSelection(1, 3);
    f.After->setFocus(Qt::TabFocusReason);
    // Polls for up to 1000 ms until the editor has really lost the focus before reading the
    // selection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !e.hasFocus(); }, 1000));
    EXPECT_EQ(e.selectedText(), hide ? QString() : QStringLiteral("bcd")) << hide;
  }
}
