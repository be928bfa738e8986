// The composite bases: one focusable unit from the outside, the editor interface
// reaching the inner editor, relayed events, and the controller's pushes reaching
// editors, lists, button panels and the editors inside them as the broadcast table
// says.

#include "editors/KelQalComboBox.h"
#include "editors/KelQalEdit.h"
#include "editors/KelQalPanel.h"

#include "platform/ui/KelMessages.h"
#include "tests/support/KelTestSupport.h"
#include "uisettings/KelQalUICtrl.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace kel;

namespace {

// Writes each push it receives into a shared log as "<name>.<push>".
template <typename Base> class Logged : public Base {
public:
  // Takes the log by reference and passes only the parent on to Base, so the list must outlive
  // every Logged object that writes to it; the name is the prefix of each entry.
  Logged(QString Name, QStringList &Log, QWidget *parent = nullptr)
      : Base(parent), fName(std::move(Name)), fLog(Log) {}
  // Each override writes its entry before calling Base, so a push the base passes on to children
  // appears in the log after the parent's own entry.
  void UpdateColorSet() override {
    fLog << fName + QStringLiteral(".UpdateColorSet");
    Base::UpdateColorSet();
  }
  void Redraw() override {
    fLog << fName + QStringLiteral(".Redraw");
    Base::Redraw();
  }
  void Display() override {
    fLog << fName + QStringLiteral(".Display");
    Base::Display();
  }

private:
  QString fName;
  // A reference rather than a copy: every Logged object in a test writes to one shared list, which
  // is how the controller test checks the order of pushes across several objects.
  QStringList &fLog;
};

// A composite of two typed editors side by side; the one with the focus (else the
// first) is the one editor calls reach.
class TwoPartPanel : public Logged<TKelCustomBtnPanel> {
public:
  // Both parts are children of the panel and are relayed to it, so the relay test sees their
  // colour-set and null changes arrive at the panel's handlers with the panel as the sender.
  TwoPartPanel(QStringList &Log, QWidget *parent = nullptr)
      : Logged(QStringLiteral("panel"), Log, parent) {
    First = new Logged<TKelBaseEdit>(QStringLiteral("first"), Log, this);
    Second = new Logged<TKelBaseEdit>(QStringLiteral("second"), Log, this);
    auto *layout = new QHBoxLayout(this);
    // With zero margins, the panel's own pixels between the parts come only from the layout's
    // spacing; the click test aims two pixels past the first part's right edge to land there.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(First);
    layout->addWidget(Second);
    RelayEditEvents(First);
    RelayEditEvents(Second);
  }
  Logged<TKelBaseEdit> *First;
  Logged<TKelBaseEdit> *Second;

protected:
  // Second is chosen only while it holds the focus, and First otherwise, including when neither
  // part has it. The editor-calls test relies on this: Text() reads "one" before Second is focused
  // and "two" after.
  TKelCustomEdit *InnerEdit() const override {
    return Second->hasFocus() ? static_cast<TKelCustomEdit *>(Second) : First;
  }
};

// Before | the panel | After, in a shown, active window.
class PanelForm : public ::testing::Test {
protected:
  // The parts, the panel and both line edits are laid out in fForm and owned by it. The Enter and
  // Exit handlers append to fEvents, so the tests can count how many times the panel as a whole
  // was entered and left.
  PanelForm() {
    auto *layout = new QVBoxLayout(&fForm);
    fBefore = new QLineEdit;
    fPanel = new TwoPartPanel(fLog);
    fAfter = new QLineEdit;
    layout->addWidget(fBefore);
    layout->addWidget(fPanel);
    layout->addWidget(fAfter);
    fPanel->SetOnEnter([this](QObject *) { fEvents << QStringLiteral("Enter"); });
    fPanel->SetOnExit([this](QObject *) { fEvents << QStringLiteral("Exit"); });
    fForm.show();
    fForm.activateWindow();
    // Key clicks are sent to QApplication::focusWidget(), which only follows the focus inside an
    // active window, so the fixture waits for activation before any test runs.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&fForm));
  }
  // Sends the key to whatever holds the focus at that moment, so a chain of Press calls follows
  // the focus as it moves from widget to widget.
  static void Press(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
  }

  // fLog is declared before fForm, so it is destroyed after the form and the Logged parts that
  // hold references to it.
  QStringList fLog;
  QStringList fEvents;
  QWidget fForm;
  QLineEdit *fBefore;
  TwoPartPanel *fPanel;
  QLineEdit *fAfter;
};

} // namespace

// Trace: Before, then Tab to First, Tab to Second, Tab to After. The panel is entered once and
// left once, because Tab between its own parts fires neither event. Backtab then comes back in at
// the last part, Second.
TEST_F(PanelForm, Tab_enters_the_first_part_walks_the_parts_and_leaves_after_the_last) {
  fBefore->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Tab);
  EXPECT_TRUE(fPanel->First->hasFocus());
  Press(Qt::Key_Tab);
  EXPECT_TRUE(fPanel->Second->hasFocus());
  Press(Qt::Key_Tab);
  EXPECT_TRUE(fAfter->hasFocus());
  EXPECT_EQ(fEvents, (QStringList{QStringLiteral("Enter"), QStringLiteral("Exit")}));
  Press(Qt::Key_Backtab);
  EXPECT_TRUE(fPanel->Second->hasFocus());
}

// A container that sends Tab out of itself (as the inspector does) still lets Tab
// walk the parts of a composite inside it.
TEST_F(PanelForm, Tab_walks_the_parts_inside_a_container_that_takes_Tab_itself) {
  // This container ignores the direction and hands the focus to Out, reporting the move as
  // handled. The test expects the panel to keep Tab and Backtab between its parts, and only
  // Backtab from First to reach the container, which then sends it on to fAfter.
  struct Container : QWidget {
    QWidget *Out = nullptr;
    bool focusNextPrevChild(bool) override {
      Out->setFocus(Qt::TabFocusReason);
      return true;
    }
  };
  auto *container = new Container;
  container->Out = fAfter;
  auto *inner = new TwoPartPanel(fLog, container);
  // The form is already shown, so the container is added to its layout and then shown explicitly
  // before any part can take the focus.
  static_cast<QVBoxLayout *>(fForm.layout())->addWidget(container);
  container->show();
  inner->First->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Tab);
  EXPECT_TRUE(inner->Second->hasFocus());
  Press(Qt::Key_Backtab);
  EXPECT_TRUE(inner->First->hasFocus());
  Press(Qt::Key_Backtab);
  EXPECT_TRUE(fAfter->hasFocus());
}

// Counting the events: focusing the panel, focusing it by Backtab and clicking inside it each
// enter it, so three Enters. The two moves to fAfter between them leave it, so two Exits.
TEST_F(PanelForm, focus_given_to_the_panel_goes_to_a_part) {
  fPanel->setFocus(Qt::OtherFocusReason);
  EXPECT_TRUE(fPanel->First->hasFocus());
  fAfter->setFocus(Qt::OtherFocusReason);
  fPanel->setFocus(Qt::BacktabFocusReason);
  EXPECT_TRUE(fPanel->Second->hasFocus());
  // A click between the parts enters too.
  fAfter->setFocus(Qt::OtherFocusReason);
  // The point lies just past First's right edge, in the gap between the two parts rather than on
  // either editor.
  QTest::mouseClick(fPanel, Qt::LeftButton, {}, QPoint(fPanel->First->geometry().right() + 2, 2));
  EXPECT_TRUE(fPanel->FocusWithin());
  EXPECT_EQ(fEvents.count(QStringLiteral("Enter")), 3);
  EXPECT_EQ(fEvents.count(QStringLiteral("Exit")), 2);
}

// The focus going from one panel straight into another leaves the first and enters
// the second, and only the panels it leaves or enters hear of it; a panel
// deleted while it holds the focus is not asked again.
TEST_F(PanelForm, the_focus_moving_between_panels_leaves_one_and_enters_the_other) {
  // Neither panel is given a parent; adding them to the form's layout reparents them into fForm.
  // `other` is then deleted by hand later in the test.
  auto *other = new TwoPartPanel(fLog);
  auto *bystander = new TwoPartPanel(fLog);
  static_cast<QVBoxLayout *>(fForm.layout())->addWidget(other);
  static_cast<QVBoxLayout *>(fForm.layout())->addWidget(bystander);
  other->SetOnEnter([this](QObject *) { fEvents << QStringLiteral("Other enter"); });
  other->SetOnExit([this](QObject *) { fEvents << QStringLiteral("Other exit"); });
  bystander->SetOnEnter([this](QObject *) { fEvents << QStringLiteral("Bystander enter"); });
  bystander->SetOnExit([this](QObject *) { fEvents << QStringLiteral("Bystander exit"); });
  other->show();
  bystander->show();

  // Between two panels, the one made first hears first, as it always has.
  const auto step = [this](TKelBaseEdit *part) {
    fEvents.clear();
    part->setFocus(Qt::TabFocusReason);
    fEvents.sort();
    return fEvents;
  };
  // Bystander's handlers never appear in any step, because the focus neither enters nor leaves it.
  EXPECT_EQ(step(other->First), QStringList{QStringLiteral("Other enter")});
  EXPECT_EQ(step(fPanel->Second),
            (QStringList{QStringLiteral("Enter"), QStringLiteral("Other exit")}));
  EXPECT_EQ(step(other->Second),
            (QStringList{QStringLiteral("Exit"), QStringLiteral("Other enter")}));
  EXPECT_FALSE(fPanel->FocusWithin());
  EXPECT_TRUE(other->FocusWithin());

  // `other` still holds the focus in Second when it is deleted. The next two focus moves must then
  // report only fPanel's entry, with no exit from the deleted panel.
  fEvents.clear();
  delete other;
  fAfter->setFocus(Qt::TabFocusReason);
  fPanel->First->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(fEvents, (QStringList{QStringLiteral("Enter")}));
}

// Ending the panel's entry ends that of the part with the focus.
TEST_F(PanelForm, the_end_of_entry_runs_on_the_part_with_the_focus) {
  // Records the texts of the messages the editors raise, so Texts() can check them without a box
  // appearing.
  TRecordingMessageHandler boxes;
  fPanel->Second->SetBoundsEnabled(true); // with no real bounds, every check fails
  fPanel->First->setFocus(Qt::TabFocusReason);
  // First has no bounds checking, so ending the entry through it passes. Through Second it fails,
  // raises exactly one message and leaves the focus on Second.
  EXPECT_TRUE(fPanel->EndEntry());
  fPanel->Second->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(fPanel->EndEntry());
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Your entered Value is not acceptable!")});
  EXPECT_TRUE(fPanel->Second->hasFocus());
}

// Trace: "two" with SelStart 1 and SelLength 2 selects "wo". Replacing that selection with "X"
// leaves "tX". Undo brings back "two". After ClearUndo, a further Undo has nothing to undo, so the
// text stays "two".
TEST_F(PanelForm, editor_calls_reach_the_part_with_the_focus) {
  fPanel->First->SetText(QStringLiteral("one"));
  fPanel->Second->SetText(QStringLiteral("two"));
  EXPECT_EQ(fPanel->Text(), QStringLiteral("one"));
  fPanel->Second->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(fPanel->Text(), QStringLiteral("two"));
  fPanel->SelectAll();
  EXPECT_EQ(fPanel->SelText(), QStringLiteral("two"));
  EXPECT_EQ(fPanel->SelLength(), 3);
  fPanel->CopyToClipboard();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("two"));
  fPanel->SetSelStart(1);
  fPanel->SetSelLength(2);
  // Three places for two characters: the count returned is 2, so the slot left over is room for a
  // terminator.
  QChar buffer[3];
  EXPECT_EQ(fPanel->GetSelTextBuf(buffer, 3), 2);
  EXPECT_EQ(QString(buffer, 2), QStringLiteral("wo"));
  // The null QChar ends the text read by SetSelTextBuf, so only "X" replaces the selection.
  const QChar replacement[] = {u'X', QChar()};
  fPanel->SetSelTextBuf(replacement);
  EXPECT_EQ(fPanel->Second->Text(), QStringLiteral("tX"));
  EXPECT_TRUE(fPanel->Modified());
  fPanel->Undo();
  EXPECT_EQ(fPanel->Second->Text(), QStringLiteral("two"));
  fPanel->ClearUndo();
  fPanel->Undo();
  EXPECT_EQ(fPanel->Second->Text(), QStringLiteral("two"));
  EXPECT_EQ(fPanel->ColorSet(), fPanel->Second->ColorSet());
}

// With no inner editor, Text falls back to the caption, which starts as a single space. The
// selection and Modified setters have no effect, and GetSelTextBuf returns 0 after writing a null
// into the first slot of the buffer.
TEST(TKelCustomBtnPanel, without_an_inner_editor_Text_is_the_caption_and_the_rest_is_empty) {
  TKelCustomBtnPanel panel;
  EXPECT_EQ(panel.Text(), QStringLiteral(" "));
  panel.SetText(QStringLiteral("caption"));
  EXPECT_EQ(panel.Text(), QStringLiteral("caption"));
  EXPECT_EQ(panel.Caption(), QStringLiteral("caption"));
  panel.SetSelStart(3);
  panel.SetSelLength(2);
  panel.SetModified(true);
  EXPECT_EQ(panel.SelStart(), 0);
  EXPECT_EQ(panel.SelLength(), 0);
  EXPECT_EQ(panel.SelText(), QString());
  EXPECT_FALSE(panel.Modified());
  EXPECT_EQ(panel.ColorSet(), nullptr);
  QChar buffer[4] = {u'a', u'b', u'c', u'd'};
  EXPECT_EQ(panel.GetSelTextBuf(buffer, 4), 0);
  EXPECT_TRUE(buffer[0].isNull());
  EXPECT_EQ(panel.Version(), QStringLiteral("5.6.1"));
  EXPECT_EQ(panel.UIUsage(),
            (TKelUIUsageTypes{eutColorSet, eutBlank_Null, eutNavigation, eutFormat}));
}

// record returns a handler that checks the sender is the panel, not a part. The Sign handler is
// installed but is never fired, because no step changes a sign.
TEST_F(PanelForm, the_parts_events_are_relayed_with_the_panel_as_sender) {
  QStringList relayed;
  auto record = [&](const char *what) {
    return [&relayed, what, this](QObject *Sender) {
      EXPECT_EQ(Sender, fPanel);
      relayed << QString::fromLatin1(what);
    };
  };
  fPanel->SetOnColorSetChange(record("ColorSet"));
  fPanel->SetOnNullChange(record("Null"));
  fPanel->SetOnSignChange(record("Sign"));
  fPanel->First->ColorSet()->SetRWColor(clAqua);
  fPanel->Second->SetNull(true);
  EXPECT_EQ(relayed, (QStringList{QStringLiteral("ColorSet"), QStringLiteral("Null")}));

  relayed.clear();
  // After BeginLoading, a part's change is not relayed; the test calls no EndLoading.
  fPanel->BeginLoading();
  fPanel->First->ColorSet()->SetRWColor(clLime);
  EXPECT_TRUE(relayed.isEmpty());
}

// The notify list holds six objects: edit, list, the panel, its two parts and plain. The expected
// logs follow the broadcast table: plain gets no push at all, the panel gets Redraw but not
// UpdateColorSet, and only the editors get Display.
TEST_F(PanelForm, the_controller_serves_each_kind_as_its_table_says) {
  TKelUICtrl ctrl;
  Logged<TKelQalEdit> edit(QStringLiteral("edit"), fLog);
  Logged<TKelLookUpComboBox> list(QStringLiteral("list"), fLog);
  Logged<TKelCustomPanel> plain(QStringLiteral("plain"), fLog);
  edit.SetUICtrl(&ctrl);
  list.SetUICtrl(&ctrl);
  // The panel registers ahead of its parts, which is why each pass in the logs lists panel, first,
  // second in that order.
  fPanel->SetUICtrl(&ctrl); // the panel, then its parts, register
  ctrl.AddToNotifyList(&plain);
  EXPECT_EQ(fPanel->First->UICtrl(), &ctrl);
  EXPECT_EQ(ctrl.NotifyList().size(), 6);

  fLog.clear();
  ctrl.ColorSet()->SetFlat(true);
  // Every UpdateColorSet entry comes before any Redraw entry, and each pass runs in the order the
  // objects registered.
  EXPECT_EQ(fLog, (QStringList{
                      QStringLiteral("edit.UpdateColorSet"), QStringLiteral("list.UpdateColorSet"),
                      QStringLiteral("first.UpdateColorSet"),
                      QStringLiteral("second.UpdateColorSet"), QStringLiteral("edit.Redraw"),
                      QStringLiteral("list.Redraw"), QStringLiteral("panel.Redraw"),
                      QStringLiteral("first.Redraw"), QStringLiteral("second.Redraw")}));
  fLog.clear();
  ctrl.SetNullStr(QStringLiteral("<null>"));
  EXPECT_EQ(fLog, (QStringList{QStringLiteral("edit.Display"), QStringLiteral("list.Display"),
                               QStringLiteral("first.Display"), QStringLiteral("second.Display")}));

  // Leaving the controller takes the parts along.
  fPanel->SetUICtrl(nullptr);
  EXPECT_EQ(fPanel->Second->UICtrl(), nullptr);
  // Removing the panel also removes its two parts, leaving edit, list and plain: 6 - 3 = 3.
  EXPECT_EQ(ctrl.NotifyList().size(), 3);
}

// Deleting a controller clears the panel's pointer to it. A later SetUICtrl then registers the
// panel with the new controller; a bare panel has no parts, so only the panel itself is on its
// list.
TEST(TKelCustomBtnPanel, a_destroyed_controller_is_forgotten) {
  TKelCustomBtnPanel panel;
  auto *ctrl = new TKelUICtrl;
  panel.SetUICtrl(ctrl);
  delete ctrl;
  EXPECT_EQ(panel.UICtrl(), nullptr);
  TKelUICtrl other;
  panel.SetUICtrl(&other);
  EXPECT_EQ(other.NotifyList(), QList<QObject *>{&panel});
}

// The handler sets Key to 0 to use the key up. The key it records is the VK code for F4, not Qt's
// own key value.
TEST(TKelCustomBtnPanel, a_key_for_the_panel_itself_goes_to_OnCNKeyDown_first) {
  TKelCustomBtnPanel panel;
  QList<uint16_t> keys;
  panel.SetOnCNKeyDown([&](QObject *Sender, uint16_t &Key, TShiftState) {
    EXPECT_EQ(Sender, &panel);
    keys << Key;
    Key = 0;
  });
  QTest::keyClick(&panel, Qt::Key_F4);
  EXPECT_EQ(keys, QList<uint16_t>{VK_F4});
}
