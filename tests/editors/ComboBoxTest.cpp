// The drop-down lists: choices made with the mouse and keys, the read-only list
// that takes a choice back, items loaded once, Enter as Tab, the wheel, and the
// lookup list's items and values.

#include "editors/KelQalComboBox.h"

#include "tests/editors/EditFormFixture.h"
#include "tests/support/KelTestSupport.h"
#include "tests/support/KelUiTestSupport.h"
#include "uisettings/KelQalUICtrl.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace kel;
using kel::test::EditForm;

namespace {

// Row r holds "Item r+1", so row 6 shows "Item 7" and row 2 shows "Item 3"; the tests rely on this
// to convert rows to texts.
QStringList TenItems() {
  QStringList items;
  for (int i = 1; i <= 10; ++i)
    items << QStringLiteral("Item %1").arg(i);
  return items;
}

// Opens the list with a click on its button and clicks the row: the user's choice.
void ChooseWithMouse(QComboBox &list, int row) {
  // The popup must be visible after the button click and hidden after the row click, so one choice
  // both opens and closes the list.
  kel::test::DropDownWithMouse(list);
  ASSERT_TRUE(list.view()->isVisible()) << "the list did not drop down";
  kel::test::ClickListRow(list, row);
  ASSERT_FALSE(list.view()->isVisible()) << "the choice did not close the list";
}

// Each test gets a shown form holding a TKelLookUpComboBox with the ten items and a counter of its
// OnChange events.
class ComboForm : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(f.Active);
    // The items are set before the handler is attached, so loading them is never counted as a
    // change, and they leave ItemIndex at -1.
    c.SetItems(TenItems());
    // The handler checks that every change comes from the list itself; tests compare fChanges with
    // the number of changes the user or the code caused.
    c.SetOnChange([this](QObject *Sender) {
      EXPECT_EQ(Sender, &c);
      ++fChanges;
    });
  }
  EditForm<TKelLookUpComboBox> f;
  // This binds to the form's editor, so it relies on f being declared before c; members are
  // initialised in declaration order.
  TKelLookUpComboBox &c = *f.Editor;
  int fChanges = 0;
};

} // namespace

// A list made outside the form shows the defaults. SetVersion ignores the value it is given:
// writing "1" still reads back "5.6.1".
TEST_F(ComboForm, starts_as_the_suite_describes_it) {
  TKelLookUpComboBox fresh;
  EXPECT_EQ(fresh.ItemIndex(), -1);
  EXPECT_EQ(fresh.Style(), csDropDown);
  EXPECT_EQ(fresh.width(), 145);
  EXPECT_EQ(fresh.ItemHeight(), 15);
  EXPECT_EQ(fresh.DropDownCount(), 8);
  EXPECT_TRUE(fresh.StoreValue());
  EXPECT_TRUE(fresh.AutoComplete());
  EXPECT_FALSE(fresh.ItemIndexChange());
  EXPECT_EQ(fresh.UIUsage(),
            (TKelUIUsageTypes{eutColorSet, eutBlank_Null, eutNavigation, eutFormat}));
  fresh.SetVersion(QStringLiteral("1"));
  EXPECT_EQ(fresh.Version(), QStringLiteral("5.6.1"));
  // Items arriving choose nothing.
  EXPECT_EQ(c.ItemIndex(), -1);
  // With no item chosen, AsItem reads as an empty text.
  EXPECT_EQ(c.AsItem(), QString());
}

// Starting at row 1 makes the click on row 6 a real change; that one change gives "Item 7" and a
// single OnChange.
TEST_F(ComboForm, a_mouse_choice_changes_the_item_and_fires_OnChange_once) {
  c.SetItemIndex(1);
  ChooseWithMouse(c, 6);
  EXPECT_EQ(c.ItemIndex(), 6);
  EXPECT_EQ(c.AsItem(), QStringLiteral("Item 7"));
  EXPECT_EQ(fChanges, 1);
}

// A read-only list undoes the mouse choice and goes back to row 1, but the undone choice still
// counts as one OnChange.
TEST_F(ComboForm, a_read_only_list_takes_a_mouse_choice_back_and_fires_OnChange_once) {
  c.SetItemIndex(1);
  c.SetReadOnly(true);
  ChooseWithMouse(c, 6);
  EXPECT_EQ(c.ItemIndex(), 1);
  EXPECT_EQ(c.AsItem(), QStringLiteral("Item 2"));
  EXPECT_EQ(fChanges, 1);
}

// The item a read-only list returns to is the one code set last (3), not the one set before
// SetReadOnly (1).
TEST_F(ComboForm, a_read_only_list_returns_to_the_item_code_chose_last) {
  c.SetItemIndex(1);
  c.SetReadOnly(true);
  c.SetItemIndex(3);
  f.Enter();
  f.Key(Qt::Key_Down);
  EXPECT_EQ(c.ItemIndex(), 3);
  // Code's SetItemIndex fires nothing while ItemIndexChange is off, so the single change comes
  // from the Down key and its undo.
  EXPECT_EQ(fChanges, 1);
}

// Typing and Backspace leave "Item 3" and fire nothing. By default a read-only list drops out of
// the tab order; a controller with NoTabStopOnReadOnly off keeps it in.
TEST_F(ComboForm, a_read_only_list_swallows_typing_and_leaves_the_tab_order) {
  c.SetItemIndex(2);
  c.SetReadOnly(true);
  EXPECT_FALSE(c.TabStop());
  f.Enter();
  f.Type("x9");
  f.Key(Qt::Key_Backspace);
  EXPECT_EQ(c.AsItem(), QStringLiteral("Item 3"));
  EXPECT_EQ(fChanges, 0);

  // With a controller that keeps read-only controls in the tab order.
  TKelUICtrl ctrl;
  ctrl.SetNoTabStopOnReadOnly(false);
  TKelLookUpComboBox other;
  other.SetUICtrl(&ctrl);
  other.SetReadOnly(true);
  EXPECT_TRUE(other.TabStop());
}

// Only with ItemIndexChange on does code fire OnChange, and writing the index the list already has
// fires nothing.
TEST_F(ComboForm, ItemIndexChange_decides_whether_code_fires_OnChange) {
  c.SetItemIndex(4);
  EXPECT_EQ(fChanges, 0);
  c.SetItemIndexChange(true);
  c.SetItemIndex(5);
  EXPECT_EQ(fChanges, 1);
  c.SetItemIndex(5); // no change, no event
  EXPECT_EQ(fChanges, 1);
}

// By default Return moves the focus like Tab. A controller with EnterAsTab off keeps the focus,
// until eutNavigation is removed from UIUsage and the list stops taking navigation from the
// controller.
TEST_F(ComboForm, Enter_moves_to_the_next_control_unless_the_controller_says_otherwise) {
  f.Enter();
  f.Key(Qt::Key_Return);
  EXPECT_TRUE(f.After->hasFocus());

  TKelUICtrl ctrl;
  ctrl.SetEnterAsTab(false);
  c.SetUICtrl(&ctrl);
  f.Enter();
  f.Key(Qt::Key_Return);
  EXPECT_TRUE(c.hasFocus());
  c.SetUIUsage({eutColorSet}); // navigation no longer from the controller
  f.Key(Qt::Key_Return);
  EXPECT_TRUE(f.After->hasFocus());
}

// AutoComplete is off so keys are not completed. The six keys of "Item 3" replace the selected
// "Item 1" and end on an exact match, index 2. "x" makes "Item 3x", which matches nothing (-1). 6
// + 1 keys give 7 changes.
TEST_F(ComboForm, typing_an_items_text_chooses_it_and_anything_else_chooses_none) {
  c.SetAutoComplete(false);
  c.SetItemIndex(0);
  f.Enter();
  c.lineEdit()->selectAll();
  f.Type("Item 3");
  EXPECT_EQ(c.ItemIndex(), 2);
  f.Type("x");
  EXPECT_EQ(c.ItemIndex(), -1);
  EXPECT_EQ(c.AsItem(), QStringLiteral("Item 3x"));
  EXPECT_EQ(fChanges, 7); // one per key
}

// IsValidChar rejects digits and control characters (code below 32), and ecUpperCase raises the
// rest: "ab12c" becomes "ABC".
TEST_F(ComboForm, the_key_filter_and_the_character_case_apply_to_typing) {
  struct NoDigits : TKelLookUpComboBox {
    bool IsValidChar(QChar Key) override { return !Key.isDigit() && Key.unicode() > 31; }
  };
  EditForm<NoDigits> g;
  ASSERT_TRUE(g.Active);
  g.Editor->SetCharCase(ecUpperCase);
  g.Enter();
  g.Type("ab12c");
  EXPECT_EQ(g.Editor->Text(), QStringLiteral("ABC"));
}

// MaxLength 4 applies only to keys: "Item 10" (7 characters) set in code stays whole, while typed
// "abcdef" stops at "abcd".
TEST_F(ComboForm, MaxLength_limits_typing_but_never_cuts_a_text_set_in_code) {
  c.SetMaxLength(4);
  c.SetAsItem(QStringLiteral("Item 10"));
  EXPECT_EQ(c.AsItem(), QStringLiteral("Item 10"));
  c.SetAsItem(QString());
  f.Enter();
  f.Type("abcdef");
  EXPECT_EQ(c.AsItem(), QStringLiteral("abcd"));
}

// The filter on the form counts wheel events that reach it and returns false, so it never consumes
// them.
TEST_F(ComboForm, the_wheel_changes_only_the_list_that_has_the_focus) {
  struct WheelCounter : QObject {
    int Wheels = 0;
    bool eventFilter(QObject *, QEvent *e) override {
      if (e->type() == QEvent::Wheel) ++Wheels;
      return false;
    }
  } beneath;
  f.Form.installEventFilter(&beneath);
  c.SetItemIndex(3);
  // A delta of -120 is one notch toward the user, which moves a focused list one row down.
  auto wheel = [this] { kel::test::WheelOver(c, c.rect().center(), -120); };
  // Without focus the list leaves its index at 3, does not take the focus, and the wheel goes on
  // to the form.
  f.Before->setFocus();
  wheel();
  EXPECT_EQ(c.ItemIndex(), 3);
  EXPECT_FALSE(c.hasFocus());
  EXPECT_EQ(beneath.Wheels, 1); // passed on to what holds the list

  // With focus the list moves from 3 to 4, the form gets no further wheel event, and the move
  // fires one OnChange.
  f.Enter();
  wheel();
  EXPECT_EQ(c.ItemIndex(), 4);
  EXPECT_EQ(beneath.Wheels, 1);
  EXPECT_EQ(fChanges, 1);
}

// A mouse choice reports DropDown, then CloseUp, then Select, in that order.
TEST_F(ComboForm, drop_down_and_close_up_are_reported) {
  QStringList log;
  c.SetOnDropDown([&](QObject *) { log << QStringLiteral("DropDown"); });
  c.SetOnCloseUp([&](QObject *) { log << QStringLiteral("CloseUp"); });
  c.SetOnSelect([&](QObject *) { log << QStringLiteral("Select"); });
  ChooseWithMouse(c, 2);
  EXPECT_EQ(log, (QStringList{QStringLiteral("DropDown"), QStringLiteral("CloseUp"),
                              QStringLiteral("Select")}));
}

// Opening the popup does not count as leaving the list: Enter and Exit fire once each, and the
// focus is back on the list after the choice.
TEST_F(ComboForm, focus_entry_and_exit_fire_once_and_not_for_the_drop_down) {
  QStringList log;
  c.SetOnEnter([&](QObject *) { log << QStringLiteral("Enter"); });
  c.SetOnExit([&](QObject *) { log << QStringLiteral("Exit"); });
  f.Enter();
  ChooseWithMouse(c, 1);
  EXPECT_TRUE(c.hasFocus());
  f.Leave();
  EXPECT_EQ(log, (QStringList{QStringLiteral("Enter"), QStringLiteral("Exit")}));
}

// ---- Items loaded once

namespace {

// A list that fills itself from data of its own, as the month or country lists do.
class NamesList : public TKelCustomComboBox {
public:
  explicit NamesList(QWidget *parent = nullptr) : TKelCustomComboBox(parent) {}
  // Counts the calls to LoadItems, so the tests can see when and how often the base class fills
  // the list.
  int Loads = 0;

protected:
  void LoadItems() override {
    ++Loads;
    SetItems(fNames);
  }

private:
  QStringList fNames{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")};
};

} // namespace

// Nothing loads in the constructor. The first show loads once and chooses nothing. Moving the list
// to another parent and showing it again neither reloads it nor loses index 2.
TEST(ComboItems, load_once_on_first_use_never_in_the_constructor_nor_on_a_move) {
  QWidget first, second;
  auto *list = new NamesList(&first);
  EXPECT_EQ(list->Loads, 0);
  first.show();
  EXPECT_EQ(list->Loads, 1);
  EXPECT_EQ(list->Items(),
            (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")}));
  EXPECT_EQ(list->ItemIndex(), -1);
  list->SetItemIndex(2);
  list->setParent(&second);
  list->show();
  EXPECT_EQ(list->Loads, 1);
  EXPECT_EQ(list->ItemIndex(), 2);

  // Given a parent later, or told an item index first: loaded then.
  NamesList orphan;
  EXPECT_EQ(orphan.Loads, 0);
  orphan.setParent(&first);
  EXPECT_EQ(orphan.Loads, 1);
  NamesList chosen;
  chosen.SetItemIndex(1);
  EXPECT_EQ(chosen.Loads, 1);
  EXPECT_EQ(chosen.Text(), QStringLiteral("Bob"));
}

// ---- The lookup list

TEST_F(ComboForm, AsValue_is_the_value_at_the_chosen_items_place_or_empty) {
  // Values pair with items by position. With three values, index 4 has none and reads empty.
  // SetAsValue chooses the item at the value's place, "c" gives 2, and an unknown value chooses
  // none.
  c.SetValues({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  c.SetItemIndex(1);
  EXPECT_EQ(c.AsValue(), QStringLiteral("b"));
  c.SetItemIndex(4); // the fifth item has no value
  EXPECT_EQ(c.AsValue(), QString());
  c.SetAsValue(QStringLiteral("c"));
  EXPECT_EQ(c.ItemIndex(), 2);
  c.SetAsValue(QStringLiteral("zz"));
  EXPECT_EQ(c.ItemIndex(), -1);
  EXPECT_EQ(c.AsValue(), QString());
}

// A listed text chooses its item and that item's value. An unlisted one is kept as free text with
// index -1 and no value. Neither fires OnChange.
TEST_F(ComboForm, AsItem_chooses_the_item_of_its_text_or_shows_a_free_text) {
  c.SetValues({QStringLiteral("a"), QStringLiteral("b")});
  c.SetAsItem(QStringLiteral("Item 2"));
  EXPECT_EQ(c.ItemIndex(), 1);
  EXPECT_EQ(c.AsValue(), QStringLiteral("b"));
  c.SetAsItem(QStringLiteral("Not listed"));
  EXPECT_EQ(c.ItemIndex(), -1);
  EXPECT_EQ(c.AsItem(), QStringLiteral("Not listed"));
  EXPECT_EQ(c.AsValue(), QString());
  EXPECT_EQ(fChanges, 0);
}

// Clear empties the values as well as the items, the text and the choice.
TEST_F(ComboForm, Clear_empties_values_items_and_text) {
  c.SetValues({QStringLiteral("a")});
  c.SetItemIndex(0);
  c.Clear();
  EXPECT_TRUE(c.Values().isEmpty());
  EXPECT_TRUE(c.Items().isEmpty());
  EXPECT_EQ(c.AsItem(), QString());
  EXPECT_EQ(c.ItemIndex(), -1);
}

// New items reset the choice to -1 but keep "Item 4" as text even though it is no longer listed; a
// text from the new items is then found at index 1.
TEST_F(ComboForm, new_items_choose_nothing_and_keep_a_typed_text) {
  c.SetAsItem(QStringLiteral("Item 4"));
  c.SetItems({QStringLiteral("One"), QStringLiteral("Two")});
  EXPECT_EQ(c.ItemIndex(), -1);
  EXPECT_EQ(c.AsItem(), QStringLiteral("Item 4"));
  c.SetAsItem(QStringLiteral("Two"));
  EXPECT_EQ(c.ItemIndex(), 1);
}

// ProperText capitalises each word and lowers the rest.
TEST_F(ComboForm, text_helpers_trim_and_change_case) {
  c.SetAsItem(QStringLiteral("  hello wORLD "));
  EXPECT_EQ(c.TrimmedText(), QStringLiteral("hello wORLD"));
  EXPECT_EQ(c.UpperText(), QStringLiteral("HELLO WORLD"));
  EXPECT_EQ(c.LowerText(), QStringLiteral("hello world"));
  EXPECT_EQ(c.ProperText(), QStringLiteral("Hello World"));
  // SetRight and SetBottom move the list by its right and bottom edges and keep its size: right
  // 300 with the default width 145 puts the left edge at 155.
  TKelLookUpComboBox free;
  free.SetRight(300);
  free.SetBottom(200);
  EXPECT_EQ(free.geometry().topLeft(), QPoint(300 - 145, 200 - free.height()));
}

// ---- Colours

namespace {

// Converts a TColor through the application palette, so system colours resolve as the widget would
// paint them.
QColor Painted(TColor c) { return ColorToQColor(c, QApplication::palette()); }
QColor Background(const QWidget &w) { return w.palette().color(QPalette::Base); }
// The style may shade a highlight a little.
bool Near(const QColor &a, const QColor &b) {
  return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
         std::abs(a.blue() - b.blue()) <= 8;
}

} // namespace

// Unfocused the list paints RWColor. ShowFocus adds FocusColor while it has the focus. A read-only
// list paints ROColor with ROFontColor text. The list is left before SetReadOnly so the focus
// colour is out of the way.
TEST_F(ComboForm, colours_follow_focus_and_read_only_from_the_lists_own_set) {
  TKelComboColorSet &set = *c.ColorSet();
  set.SetShowFocus(true);
  set.SetRWColor(clWhite);
  set.SetFocusColor(clYellow);
  set.SetROColor(clSilver);
  set.SetROFontColor(clMaroon);
  EXPECT_EQ(Background(c), Painted(clWhite));
  f.Enter();
  EXPECT_EQ(Background(c), Painted(clYellow));
  f.Leave();
  c.SetReadOnly(true);
  EXPECT_EQ(Background(c), Painted(clSilver));
  EXPECT_EQ(c.palette().color(QPalette::Text), Painted(clMaroon));
}

// A controller's colour set applies even with an empty UIUsage, and a change to that set repaints
// the list with no further call. Flat with a border colour draws the left and top edges in red.
TEST_F(ComboForm, a_controller_gives_its_colours_even_with_an_empty_UIUsage) {
  TKelUICtrl ctrl;
  ctrl.ColorSet()->SetRWColor(clAqua);
  c.SetUIUsage({});
  c.SetUICtrl(&ctrl);
  EXPECT_EQ(Background(c), Painted(clAqua));
  ctrl.ColorSet()->SetRWColor(clLime); // the controller's push
  EXPECT_EQ(Background(c), Painted(clLime));
  ctrl.ColorSet()->SetFlat(true);
  ctrl.ColorSet()->SetBorderColor(clRed);
  const QImage look = c.grab().toImage();
  EXPECT_EQ(look.pixelColor(0, c.height() / 2), Painted(clRed));
  EXPECT_EQ(look.pixelColor(c.width() / 2, 0), Painted(clRed));

  // Special colours still need eutColorSet to come from the controller.
  ctrl.ColorSet()->SetSpecialColorType(escEvent);
  ctrl.ColorSet()->SetRWSpecialColor(clFuchsia);
  ctrl.SetOnSpecialColor([](QObject *, bool &Use) { Use = true; });
  c.UpdateColorSet();
  EXPECT_EQ(Background(c), Painted(clLime));
  c.SetUIUsage({eutColorSet});
  EXPECT_EQ(Background(c), Painted(clFuchsia));
}

// Deleting the controller clears the list's UICtrl pointer and brings back the list's own RWColor.
TEST_F(ComboForm, a_controller_that_goes_away_leaves_the_list_its_own_colours) {
  auto *ctrl = new TKelUICtrl;
  ctrl->ColorSet()->SetRWColor(clAqua);
  c.ColorSet()->SetRWColor(clWhite);
  c.SetUICtrl(ctrl);
  EXPECT_EQ(Background(c), Painted(clAqua));
  delete ctrl;
  EXPECT_EQ(c.UICtrl(), nullptr);
  EXPECT_EQ(Background(c), Painted(clWhite));
}

// Row 2 is not chosen, so its corner shows ListColor. Chosen row 0 shows ListHighlightColor within
// the tolerance of Near. Rows are at least ItemHeight (15) high.
TEST_F(ComboForm, the_drop_down_rows_take_the_list_colours) {
  TKelUICtrl ctrl;
  ctrl.ColorSet()->SetListColor(clYellow);
  ctrl.ColorSet()->SetListHighlightColor(clNavy);
  c.SetUICtrl(&ctrl);
  c.SetItemIndex(0);
  c.showPopup();
  QAbstractItemView *view = c.view();
  ASSERT_TRUE(view->isVisible());
  const QImage rows = view->viewport()->grab().toImage();
  const QRect chosen = view->visualRect(view->model()->index(0, 0));
  const QRect other = view->visualRect(view->model()->index(2, 0));
  EXPECT_GE(other.height(), 15);
  EXPECT_EQ(rows.pixelColor(other.left() + 1, other.top() + 1), Painted(clYellow));
  EXPECT_TRUE(Near(rows.pixelColor(chosen.center()), Painted(clNavy)));
  c.hidePopup();

  // A read-only list leaves the rows that are not chosen in the platform's colours.
  c.SetReadOnly(true);
  c.showPopup();
  const QImage readOnly = view->viewport()->grab().toImage();
  EXPECT_NE(readOnly.pixelColor(other.left() + 1, other.top() + 1), Painted(clYellow));
  EXPECT_TRUE(Near(readOnly.pixelColor(chosen.center()), Painted(clNavy)));
  c.hidePopup();
}

// The owner-drawn styles draw their rows through OnDrawItem, sized by OnMeasureItem
// in the variable style; the other styles leave both to the platform.
TEST_F(ComboForm, owner_drawn_rows_are_drawn_and_measured_by_their_events) {
  // In the default style OnDrawItem is never called and row 2 is not 40 high. In
  // csOwnerDrawVariable row 2 is drawn by the event, filled green and measured at 40; the other
  // rows keep the height they are given.
  QList<int> drawn;
  c.SetOnDrawItem([&](QObject *Sender, QPainter &Canvas, int Index, const QRect &Rect, bool) {
    EXPECT_EQ(Sender, &c);
    drawn << Index;
    Canvas.fillRect(Rect, Qt::green);
  });
  c.SetOnMeasureItem([](QObject *, int Index, int &Height) { Height = Index == 2 ? 40 : Height; });
  QAbstractItemView *view = c.view();
  const auto rowOf = [view](int row) { return view->visualRect(view->model()->index(row, 0)); };
  c.showPopup();
  view->viewport()->grab();
  EXPECT_TRUE(drawn.isEmpty());
  EXPECT_LT(rowOf(2).height(), 40);
  c.hidePopup();

  c.SetStyle(csOwnerDrawVariable);
  c.showPopup();
  const QImage rows = view->viewport()->grab().toImage();
  EXPECT_TRUE(drawn.contains(2));
  EXPECT_EQ(rowOf(2).height(), 40);
  EXPECT_EQ(rows.pixelColor(rowOf(2).center()), QColor(Qt::green));
  c.hidePopup();
}

// Without AutoDropDown typing does not open the list. With it the popup opens shortly after a key,
// so the test waits up to a second. The typed text survives: "ab".
TEST_F(ComboForm, AutoDropDown_drops_the_list_down_as_the_user_types) {
  f.Enter();
  f.Type("a");
  QApplication::processEvents();
  EXPECT_FALSE(c.view()->isVisible());
  c.SetAutoDropDown(true);
  f.Type("b");
  EXPECT_TRUE(QTest::qWaitFor([this] { return c.view()->isVisible(); }, 1000));
  c.hidePopup();
  EXPECT_EQ(c.Text(), QStringLiteral("ab"));
}
