/*
 * Runs the inspector's edit links against a real inspector bar in an active window. Clicking a row
 * starts an edit, the row's link opens its editor in the value cell, and keys, clicks, a resize or
 * a focus change end the edit and store the editor's exited text in the row. The fixture builds
 * the window, controller, bar, one open panel and two links, and drives them only through clicks
 * at a row's rectangle and keys sent to the focused widget. A small link type whose editor
 * upper-cases its text on exit shows how typed links work. Other tests cover link defaults, the
 * placement rules, and what becomes of the editor when a row, the bar, the link or the controller
 * is destroyed.
 */
#include "inspectorlinks/KelInspLinks.h"

#include "inspector/InspectorBar.h"
#include "platform/ui/KelMessages.h"
#include "tests/support/KelTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

using namespace kel;

namespace {

// A typed editor whose exit sequence visibly changes the text.
class TUpperEdit : public TKelBaseEdit {
public:
  explicit TUpperEdit(QWidget *parent) : TKelBaseEdit(parent) {
    // The exit-start handler rewrites the text before it is stored, so a row showing upper case
    // proves it got the text after this editor's exit sequence and not the raw typed text.
    SetOnExitStart([](QObject *, QString &Text, bool &) { Text = Text.toUpper(); });
  }
};

class TUpperEditLink : public TKelInspBaseEditLink {
public:
  using TKelInspBaseEditLink::TKelInspBaseEditLink;

protected:
  // The link's factory: the base link calls this to make its editor, so overriding it is all a
  // typed link needs to open a TUpperEdit.
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override { return new TUpperEdit(AOwner); }
};

// A window with the inspector and one other control; one open panel whose rows
// "One" ("first"), "Two" (empty) and "Three" ("third") use the plain-text link, and
// "Upper" (empty) the typed link. The controller leaves Escape and the arrows to the
// links, so that what is tested is the link's doing.
class InspLinks : public ::testing::Test {
protected:
  InspLinks() {
    fWindow.resize(420, 300);
    fCtrl = new TKelUICtrl(&fWindow);
    fCtrl->SetESCAsUndo(false);
    fCtrl->SetArrowsAsTab(false);
    fBar = new TInspectorBar(&fWindow);
    fBar->setGeometry(0, 0, 300, 300);
    fBar->SetAutoAdvance(true);
    fOutside = new QLineEdit(&fWindow);
    fOutside->setGeometry(310, 10, 100, 22);
    fLink = new TKelInspQalEditLink(&fWindow);
    fLink->SetUICtrl(fCtrl);
    // Both links give Up and Down to the bar, so those keys end the edit and move to another row
    // instead of reaching the editor.
    fLink->SetWantKeyUpDown(false);
    fUpperLink = new TUpperEditLink(&fWindow);
    fUpperLink->SetUICtrl(fCtrl);
    fUpperLink->SetWantKeyUpDown(false);
    fPanel = fBar->AddPanel();
    fPanel->SetItemHeight(29);
    fPanel->SetFont(TFont(QStringLiteral("MS Sans Serif"), -11));
    AddRow("One", "first", fLink);
    AddRow("Two", "", fLink);
    AddRow("Three", "third", fLink);
    AddRow("Upper", "", fUpperLink);
    fPanel->SetState(mpsOpen);
    fWindow.show();
    // Focus and key events only reach the editor in an active window, and the test of focus
    // leaving needs a real focus change, so construction waits for activation.
    QApplication::setActiveWindow(&fWindow);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&fWindow));
  }

  void AddRow(const char *caption, const char *text, TInspectorEditLink *link) {
    TInspectorItem *item = fPanel->AddItem();
    item->SetCaption(QString::fromLatin1(caption));
    item->SetTextValue(QString::fromLatin1(text));
    // Each row gets the custom property type together with its link, which is how a click on the
    // row reaches that link.
    item->SetPropertyType(ptCustom);
    item->SetEditLink(link);
  }
  // Finds a row by caption with a linear search, returning nullptr when no row has that caption.
  TInspectorItem *Row(const char *caption) const {
    for (int i = 0; i < fPanel->ItemCount(); ++i)
      if (fPanel->Item(i)->Caption() == QLatin1String(caption)) return fPanel->Item(i);
    return nullptr;
  }
  void Click(TInspectorItem *item) {
    const QRect r = fBar->ItemRect(item);
    // Clicks 10 pixels in from the row's left edge at its vertical centre, inside the row whatever
    // the panel's item height.
    QTest::mouseClick(fBar, Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
  }
  // Keys go to whatever widget holds the focus, which is the open editor during an edit.
  static void Type(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  static void Press(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
  }

  QWidget fWindow;
  TKelUICtrl *fCtrl;
  TInspectorBar *fBar;
  QLineEdit *fOutside;
  TKelInspQalEditLink *fLink;
  TUpperEditLink *fUpperLink;
  TInspectorPanel *fPanel;
};

} // namespace

TEST(KelInspLinkDefaults, constructors_leave_the_navigation_keys_to_the_editor) {
  TKelInspQalEditLink link;
  EXPECT_TRUE(link.WantKeyUpDown());
  EXPECT_TRUE(link.WantKeyPriorNext());
  EXPECT_TRUE(link.WantKeyHomeEnd());
  EXPECT_FALSE(link.WantKeyLeftRight());
  EXPECT_FALSE(link.WantKeyReturn());
  EXPECT_FALSE(link.WantKeyEscape());
  EXPECT_EQ(link.EditStyle(), esInplace);
  EXPECT_EQ(link.UIUsage(),
            (TKelUIUsageTypes{eutColorSet, eutBlank_Null, eutNavigation, eutFormat}));
  EXPECT_FALSE(link.Null());
  EXPECT_EQ(link.GetEditor(), nullptr);
  // The version cannot be set: after this call the link still reports its own string.
  link.SetVersion(QStringLiteral("9"));
  EXPECT_EQ(link.Version(), QStringLiteral("v4.2.1"));
}

TEST(KelInspPlacement, rules_place_the_editor_in_the_value_cell) {
  // The expected rectangles work out as follows: inset is 2 in from the left, 1 down, 4 narrower
  // and 2 lower; button room is the inset made 20 narrower; spin inset is 1 in from the left and 1
  // narrower; spin outset is 1 out on the left and top and 3 wider at the same height.
  const QRect r(100, 40, 200, 28); // L 100, T 40, Rt 300, B 68
  struct {
    TKelInspPlacement rule;
    QRect expected;
  } cases[] = {
      {eipInset, QRect(102, 41, 196, 26)},           {eipSpinInset, QRect(101, 40, 199, 26)},
      {eipInsetButtonRoom, QRect(102, 41, 176, 26)}, {eipCell, r},
      {eipSpinOutset, QRect(99, 39, 203, 28)},
  };
  for (const auto &c : cases)
    EXPECT_EQ(PlaceEditor(r, c.rule), c.expected) << int(c.rule);
}

TEST_F(InspLinks, the_plain_text_link_makes_one_editor_and_moves_it_between_rows) {
  Click(Row("One"));
  QPointer<TKelQalEdit> editor = fLink->Edit();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->parentWidget(), fBar);
  // The height is the editor's own while it sizes itself to its font; the link places
  // it by its rule, and the bar centres it in the taller cell, as the caption is.
  const QRect cell = fBar->ValueRect(Row("One"));
  const QRect inset = PlaceEditor(cell, eipInset);
  EXPECT_EQ(editor->x(), inset.x());
  // With an example 21-pixel editor in a 29-pixel cell, the editor sits (29 - 21) / 2 = 4 pixels
  // below the cell top.
  EXPECT_EQ(editor->y(), cell.top() + (cell.height() - editor->height()) / 2);
  EXPECT_EQ(editor->width(), inset.width());
  // The panel font was given a size of -11 and reaches the editor as an 11-pixel font.
  EXPECT_EQ(editor->font().pixelSize(), 11);
  EXPECT_EQ(editor->UICtrl(), fCtrl);
  EXPECT_EQ(editor->UIUsage(), fLink->UIUsage());
  EXPECT_EQ(editor->Text(), QStringLiteral("first"));
  EXPECT_TRUE(editor->hasFocus());

  Press(Qt::Key_End);
  Type(QStringLiteral(" more"));
  Click(Row("Three"));

  EXPECT_EQ(Row("One")->TextValue(), QStringLiteral("first more"));
  // Moving to Three keeps the same editor object; the QPointer would be null if the editor had
  // been freed and a new one made.
  EXPECT_EQ(fLink->Edit(), editor.data());
  EXPECT_EQ(editor->pos(), PlaceEditor(fBar->ValueRect(Row("Three")), eipInset).topLeft());
  EXPECT_EQ(editor->Text(), QStringLiteral("third"));
}

TEST_F(InspLinks, escape_puts_back_a_non_empty_start_text_only) {
  struct {
    const char *row;
    const char *expected;
  } cases[] = {{"One", "first"}, {"Two", "typed"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.row);
    Click(Row(c.row));
    fLink->Edit()->selectAll();
    Type(QStringLiteral("typed"));
    Press(Qt::Key_Escape);
    EXPECT_EQ(fLink->Edit()->Text(), QLatin1String(c.expected));
    EXPECT_EQ(fBar->EditedItem(), Row(c.row)); // the edit goes on
  }
}

// The row gets the text after the editor's exit sequence (here: trailing blanks
// trimmed) however the edit stops, with the editor holding the focus or not.
TEST_F(InspLinks, every_way_of_stopping_gives_the_row_the_exited_text) {
  const std::vector<std::pair<const char *, std::function<void()>>> stops = {
      {"Enter", [] { Press(Qt::Key_Return); }},
      {"Down", [] { Press(Qt::Key_Down); }},
      {"a click on another row", [&] { Click(Row("Three")); }},
      {"a resize", [&] { fBar->resize(290, 300); }},
      {"the focus leaving", [&] { fOutside->setFocus(Qt::TabFocusReason); }},
  };
  for (const auto &[name, stop] : stops) {
    SCOPED_TRACE(name);
    // The row is reset each time because the previous stop stored "hello" in it.
    Row("Two")->SetTextValue(QString());
    Click(Row("Two"));
    Type(QStringLiteral("hello   "));
    stop();
    EXPECT_EQ(Row("Two")->TextValue(), QStringLiteral("hello"));
    // Some stops leave another row being edited, so the edit is ended here so that the next click
    // starts a fresh one.
    fBar->StopEditing();
  }
}

TEST_F(InspLinks, typed_links_create_their_own_editor_and_store_its_exited_text) {
  Click(Row("Upper"));
  TKelCustomEdit *editor = fUpperLink->Edit();
  ASSERT_NE(dynamic_cast<TUpperEdit *>(editor), nullptr);
  EXPECT_EQ(fUpperLink->GetEditor(), editor);
  EXPECT_EQ(editor->parentWidget(), fBar);
  EXPECT_EQ(editor->UICtrl(), fCtrl);
  Type(QStringLiteral("abc"));
  // A link that wants Home and End would leave Up to the editor.
  fUpperLink->SetWantKeyHomeEnd(false);
  // Up goes to the bar, ends the edit with the upper-cased text stored, and moves the edit up to
  // "Three". That row uses the other link, so this editor is hidden.
  Press(Qt::Key_Up);
  EXPECT_EQ(Row("Upper")->TextValue(), QStringLiteral("ABC"));
  EXPECT_EQ(fBar->EditedItem(), Row("Three"));
  EXPECT_FALSE(editor->isVisible());
}

TEST_F(InspLinks, a_null_editor_gives_the_row_the_empty_text) {
  fCtrl->SetNullStr(QStringLiteral("<empty>"));
  Click(Row("One"));
  // Ctrl+N makes the editor null, so it shows the controller's null string while the row later
  // gets an empty text.
  Press(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(fLink->Edit()->displayText(), QStringLiteral("<empty>"));
  Click(Row("Three"));
  EXPECT_EQ(Row("One")->TextValue(), QString());
}

TEST_F(InspLinks, deleting_a_row_frees_the_editor_and_the_next_edit_makes_a_new_one) {
  Click(Row("One"));
  QPointer<TKelQalEdit> first = fLink->Edit();
  // Deleting a row other than the edited one still drops the link's editor at once, while the
  // widget itself waits for deferred deletion.
  delete Row("Two");
  EXPECT_EQ(fLink->Edit(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());

  Click(Row("Three"));
  ASSERT_NE(fLink->Edit(), nullptr);
  EXPECT_EQ(fLink->Edit()->Text(), QStringLiteral("third"));
  // Nothing was typed into One, so it keeps "first" after its editor was freed.
  EXPECT_EQ(Row("One")->TextValue(), QStringLiteral("first"));
}

// The editor dies with whichever of its owner and its link goes first, once: with
// its owner at once, after its link when control is back in the event loop.
TEST_F(InspLinks, the_editor_dies_once_whichever_side_goes_first) {
  struct {
    const char *name;
    bool linkFirst;
  } orders[] = {{"inspector first", false}, {"link first", true}};
  for (const auto &order : orders) {
    SCOPED_TRACE(order.name);
    auto *bar = new TInspectorBar(&fWindow);
    bar->resize(300, 200);
    auto *link = new TKelInspQalEditLink(&fWindow);
    TInspectorPanel *panel = bar->AddPanel();
    TInspectorItem *item = panel->AddItem();
    item->SetPropertyType(ptCustom);
    item->SetEditLink(link);
    panel->SetState(mpsOpen);
    bar->show();
    bar->StartEditing(item);
    QPointer<TKelQalEdit> editor = link->Edit();
    ASSERT_TRUE(editor);

    if (order.linkFirst) {
      delete link;
      // When the link goes first the editor is only scheduled for deletion, so the posted deferred
      // deletes must run before it is gone and out of the bar's children.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(editor.isNull());
      EXPECT_FALSE(bar->children().contains(editor.data()));
      delete bar;
    } else {
      delete bar;
      // When the bar goes first the editor dies with it at once, and the link no longer reports
      // it.
      EXPECT_TRUE(editor.isNull());
      EXPECT_EQ(link->GetEditor(), nullptr);
      delete link;
    }
  }
}

TEST_F(InspLinks, a_destroyed_controller_leaves_the_link_without_one) {
  delete fCtrl;
  // Deleting the controller clears the link's pointer, and an editor made afterwards gets no
  // controller either.
  EXPECT_EQ(fLink->UICtrl(), nullptr);
  Click(Row("One"));
  EXPECT_EQ(fLink->Edit()->UICtrl(), nullptr);
}
