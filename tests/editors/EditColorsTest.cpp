// What an editor looks like: state colours read back from its palette, the flat
// frame and the underline read back from a grabbed image, and the controller's
// colour set reaching registered editors in the documented order.

#include "editors/KelQalEdit.h"

#include "tests/editors/EditFormFixture.h"
#include "tests/support/KelTestSupport.h"
#include "tests/uisettings/FakeUIClient.h"
#include "uisettings/KelQalUICtrl.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPixmap>
#include <functional>
#include <gtest/gtest.h>

using namespace kel;
using kel::test::EditForm;
using kel::test::FakeUIClient;

namespace {

// A typed editor whose sign the test sets, as a number editor would on parsing.
class SignedEdit : public TKelBaseEdit {
public:
  using TKelBaseEdit::TKelBaseEdit;
  // Makes SetSign callable from the tests, which play the part of a number editor's parser.
  void ShowSign(int Sign) { SetSign(Sign); }
};

// Resolves a TColor against the application palette, so system colours such as clWindowText
// compare with what the palette holds.
QColor Painted(TColor c) { return ColorToQColor(c, QApplication::palette()); }
QColor Background(const QWidget &w) { return w.palette().color(QPalette::Base); }
QColor TextColor(const QWidget &w) { return w.palette().color(QPalette::Text); }

// Sends the enter or leave event straight to the widget instead of moving the mouse. The point (2,
// 2) lies inside the editor.
void Hover(QWidget &w, bool inside) {
  if (inside) {
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), w.mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(&w, &enter);
  } else {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&w, &leave);
  }
}

// One editor state: the action that brings it about, and the background and font colour expected
// afterwards.
struct StateCase {
  const char *name;
  std::function<void(EditForm<SignedEdit> &)> state;
  TColor background, font;
};

class EditorColours : public ::testing::TestWithParam<StateCase> {};

// Each state gets its own colour, so an expected pair names the state it came from. With escEvent,
// the special colour depends on OnSpecialColor. NumDiff lets the sign pick the font colour.
void Colours(TKelEditColorSet &s) {
  s.SetShowFocus(true);
  s.SetHotTracking(true);
  s.SetRWColor(clWhite);
  s.SetROColor(clSilver);
  s.SetFocusColor(clYellow);
  s.SetHotColor(clAqua);
  s.SetDisabledColor(clGray);
  s.SetRWSpecialColor(clFuchsia);
  s.SetSpecialColorType(escEvent);
  s.SetRWFontColor(clBlack);
  s.SetFocusFontColor(clBlue);
  s.SetROFontColor(clMaroon);
  s.SetNumDiff(true);
}

} // namespace

TEST_P(EditorColours, follow_the_state_of_the_editor) {
  const StateCase &c = GetParam();
  EditForm<SignedEdit> f;
  // The focus cases need an active window, or setFocus would not take.
  ASSERT_TRUE(f.Active);
  // The colours are set before the state action, which then must repaint with them.
  Colours(*f.Editor->ColorSet());
  c.state(f);
  EXPECT_EQ(Background(*f.Editor), Painted(c.background));
  EXPECT_EQ(TextColor(*f.Editor), Painted(c.font));
}

// The disabled, read-only, negative case expects gray and red: disabled picks the background and
// the sign picks the font over read-only maroon. A read-only colour of clNone falls back to the
// read-write white but keeps the maroon font.
INSTANTIATE_TEST_SUITE_P(
    States, EditorColours,
    ::testing::Values(
        StateCase{"read_write", [](auto &) {}, clWhite, clBlack},
        StateCase{"focused", [](auto &f) { f.Enter(); }, clYellow, clBlue},
        StateCase{"focused_without_ShowFocus",
                  [](auto &f) {
                    // Focus colours apply only while ShowFocus is on.
                    f.Editor->ColorSet()->SetShowFocus(false);
                    f.Enter();
                  },
                  clWhite, clBlack},
        StateCase{"left_again",
                  [](auto &f) {
                    f.Enter();
                    f.Leave();
                  },
                  clWhite, clBlack},
        StateCase{"hot", [](auto &f) { Hover(*f.Editor, true); }, clAqua, clWindowText},
        StateCase{"hot_then_left",
                  [](auto &f) {
                    // Hover leaving restores the read-write colours.
                    Hover(*f.Editor, true);
                    Hover(*f.Editor, false);
                  },
                  clWhite, clBlack},
        StateCase{"read_only", [](auto &f) { f.Editor->SetReadOnly(true); }, clSilver, clMaroon},
        StateCase{"read_only_without_its_colour",
                  [](auto &f) {
                    f.Editor->ColorSet()->SetROColor(clNone);
                    f.Editor->SetReadOnly(true);
                  },
                  clWhite, clMaroon},
        StateCase{"disabled_read_only_negative",
                  [](auto &f) {
                    f.Editor->SetReadOnly(true);
                    f.Editor->setEnabled(false);
                    f.Editor->ShowSign(-1);
                  },
                  clGray, clRed},
        StateCase{"positive_number", [](auto &f) { f.Editor->ShowSign(1); }, clWhite, clNavy},
        StateCase{"special_by_event",
                  [](auto &f) {
                    // The handler is set after the colours, so UpdateColorSet makes the editor ask
                    // it again.
                    f.Editor->SetOnSpecialColor([](QObject *, bool &use) { use = true; });
                    f.Editor->UpdateColorSet();
                  },
                  clFuchsia, clWindowText},
        StateCase{"special_while_a_popup_menu_pops_up_by_itself",
                  [](auto &f) {
                    // Under escAutoPopup, a new TPopupMenu counts as special. The next case shows
                    // that one with SetAutoPopup(false) does not.
                    f.Editor->ColorSet()->SetSpecialColorType(escAutoPopup);
                    f.Editor->SetPopupMenu(new TPopupMenu(&f.Form));
                  },
                  clFuchsia, clWindowText},
        StateCase{"not_special_with_a_menu_that_waits_to_be_asked",
                  [](auto &f) {
                    f.Editor->ColorSet()->SetSpecialColorType(escAutoPopup);
                    auto *menu = new TPopupMenu(&f.Form);
                    menu->SetAutoPopup(false);
                    f.Editor->SetPopupMenu(menu);
                  },
                  clWhite, clBlack},
        StateCase{"special_with_any_popup_menu",
                  [](auto &f) {
                    // Under escPopup, any popup menu makes the colour special, whether or not it
                    // pops up by itself.
                    f.Editor->ColorSet()->SetSpecialColorType(escPopup);
                    auto *menu = new TPopupMenu(&f.Form);
                    menu->SetAutoPopup(false);
                    f.Editor->SetPopupMenu(menu);
                  },
                  clFuchsia, clWindowText}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(EditorColourSet, the_controllers_set_decides_only_under_eutColorSet) {
  EditForm<TKelQalEdit> f;
  ASSERT_TRUE(f.Active);
  TKelQalEdit &e = *f.Editor;
  e.ColorSet()->SetRWColor(clWhite);
  auto ctrl = std::make_unique<TKelUICtrl>();
  ctrl->ColorSet()->SetRWColor(clLime);
  // Without eutColorSet in the UI usage, the controller's set is ignored, both when it is taken
  // and when it changes later.
  e.SetUIUsage({eutBlank_Null, eutNavigation});
  e.SetUICtrl(ctrl.get());
  EXPECT_EQ(Background(e), Painted(clWhite));
  ctrl->ColorSet()->SetRWColor(clAqua);
  EXPECT_EQ(Background(e), Painted(clWhite));

  // Adding eutColorSet adopts the controller's current colour at once, and later changes to that
  // colour reach the editor too.
  e.SetUIUsage({eutColorSet});
  EXPECT_EQ(Background(e), Painted(clAqua));
  ctrl->ColorSet()->SetRWColor(clLime); // pushed by the controller
  EXPECT_EQ(Background(e), Painted(clLime));

  // A controller that goes away leaves the editor with its own set.
  ctrl.reset();
  // Destroying the controller clears the editor's pointer to it, and the editor falls back to its
  // own white.
  EXPECT_EQ(e.UICtrl(), nullptr);
  EXPECT_EQ(Background(e), Painted(clWhite));
}

TEST(EditorColourSet, an_editor_without_a_read_write_colour_takes_its_parents) {
  EditForm<TKelQalEdit> f;
  ASSERT_TRUE(f.Active);
  // With no read-write colour (clNone), the editor's background is its parent's Window colour,
  // here (10, 20, 30).
  QPalette pal = f.Form.palette();
  pal.setColor(QPalette::Window, QColor(10, 20, 30));
  f.Form.setPalette(pal);
  f.Editor->ColorSet()->SetRWColor(clNone);
  EXPECT_EQ(Background(*f.Editor), QColor(10, 20, 30));
}

namespace {

// An editor in a form that has not shown yet, with its own colours and a
// controller to take instead.
struct HiddenForm {
  // The form is never shown here, so each case decides when the editor first appears. The
  // controller uses lime and maroon, so taking it is told apart from the editor's own set.
  HiddenForm() : Editor(new SignedEdit(&Form)) {
    Colours(*Editor->ColorSet());
    Ctrl.ColorSet()->SetRWColor(clLime);
    Ctrl.ColorSet()->SetRWFontColor(clMaroon);
    // Fixed sizes make the centre of a grabbed image fall inside the editor, away from its frame.
    Editor->setGeometry(0, 0, 100, 24);
    Form.resize(120, 40);
  }
  QWidget Form;
  SignedEdit *Editor;
  TKelUICtrl Ctrl;
};

struct HiddenCase {
  const char *name;
  // Runs while the editor is out of sight, before its form first shows or after
  // it was hidden again.
  std::function<void(HiddenForm &)> change;
  // If true, the form is shown once and hidden again before the change runs.
  bool shownBefore;
  TColor background, font;
};

class ColoursWhileHidden : public ::testing::TestWithParam<HiddenCase> {};

} // namespace

// The palette takes an editor's colours only once it shows; a change made out of
// sight must still be what it shows, and what it paints if grabbed unseen.
TEST_P(ColoursWhileHidden, show_when_the_editor_shows) {
  const HiddenCase &c = GetParam();
  HiddenForm f;
  if (c.shownBefore) {
    f.Form.show();
    // Shown once, the editor uses its own read-write white before any change.
    ASSERT_EQ(Background(*f.Editor), Painted(clWhite));
    f.Form.hide();
  }
  c.change(f);
  // Color and FontColor already report the new state while the editor is out of sight.
  EXPECT_EQ(f.Editor->Color(), c.background);
  EXPECT_EQ(f.Editor->FontColor(), c.font);
  // Only a never-shown editor is grabbed unseen. The centre pixel must already be in the new
  // background colour.
  if (!c.shownBefore) {
    const QImage unseen = f.Editor->grab().toImage();
    EXPECT_EQ(unseen.pixelColor(unseen.width() / 2, unseen.height() / 2), Painted(c.background));
  }
  f.Form.show();
  EXPECT_EQ(Background(*f.Editor), Painted(c.background));
  EXPECT_EQ(TextColor(*f.Editor), Painted(c.font));
  const QImage shown = f.Editor->grab().toImage();
  EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), Painted(c.background));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ColoursWhileHidden,
    ::testing::Values(
        HiddenCase{"own_colours_before_the_first_show", [](auto &) {}, false, clWhite, clBlack},
        HiddenCase{"colour_changed_before_the_first_show",
                   [](auto &f) { f.Editor->ColorSet()->SetRWColor(clYellow); }, false, clYellow,
                   clBlack},
        HiddenCase{"negative_before_the_first_show", [](auto &f) { f.Editor->ShowSign(-1); },
                   false, clWhite, clRed},
        HiddenCase{"read_only_before_the_first_show",
                   [](auto &f) { f.Editor->SetReadOnly(true); }, false, clSilver, clMaroon},
        HiddenCase{"controller_taken_before_the_first_show",
                   [](auto &f) { f.Editor->SetUICtrl(&f.Ctrl); }, false, clLime, clMaroon},
        HiddenCase{"controller_taken_while_hidden", [](auto &f) { f.Editor->SetUICtrl(&f.Ctrl); },
                   true, clLime, clMaroon},
        HiddenCase{"controller_colour_changed_while_hidden",
                   [](auto &f) {
                     // The controller's colour changes after the editor took it, and the new aqua
                     // is what shows.
                     f.Editor->SetUICtrl(&f.Ctrl);
                     f.Ctrl.ColorSet()->SetRWColor(clAqua);
                   },
                   true, clAqua, clMaroon},
        HiddenCase{"negative_while_hidden", [](auto &f) { f.Editor->ShowSign(-1); }, true, clWhite,
                   clRed}),
    [](const auto &info) { return std::string(info.param.name); });

// OnSignChange fires only when the sign changes: -1 is a change, -1 again is not, and 0 is a
// change, so the count is 2.
TEST(EditorColourSet, sign_changes_fire_OnSignChange) {
  EditForm<SignedEdit> f;
  int changes = 0;
  f.Editor->SetOnSignChange([&](QObject *) { ++changes; });
  f.Editor->ShowSign(-1);
  f.Editor->ShowSign(-1);
  f.Editor->ShowSign(0);
  EXPECT_EQ(changes, 2);
}

namespace {

struct FrameCase {
  const char *name;
  std::function<void(TKelEditColorSet &)> look;
  bool focused;
  // Expected colours: left edge (x = 0, 1, 2 at mid height), top and bottom rows
  // (mid width).
  TColor left0, left1, left2, top, bottom;
};

class FlatFrame : public ::testing::TestWithParam<FrameCase> {};

} // namespace

TEST_P(FlatFrame, is_painted_over_the_edges_in_the_frame_colour) {
  const FrameCase &c = GetParam();
  EditForm<TKelQalEdit> f;
  ASSERT_TRUE(f.Active);
  TKelEditColorSet &set = *f.Editor->ColorSet();
  // Read-write and focus are both white, so any non-white pixel at an edge is frame. The frame is
  // red, or blue under focus.
  set.SetRWColor(clWhite);
  set.SetFocusColor(clWhite);
  set.SetBorderColor(clRed);
  set.SetBorderFocusColor(clBlue);
  set.SetShowFocus(true);
  c.look(set);
  if (c.focused) f.Enter();

  const QImage image = f.Editor->grab().toImage();
  const int w = image.width(), h = image.height();
  EXPECT_EQ(image.pixelColor(0, h / 2), Painted(c.left0));
  EXPECT_EQ(image.pixelColor(1, h / 2), Painted(c.left1));
  EXPECT_EQ(image.pixelColor(2, h / 2), Painted(c.left2));
  EXPECT_EQ(image.pixelColor(w / 2, 0), Painted(c.top));
  EXPECT_EQ(image.pixelColor(w / 2, h - 1), Painted(c.bottom));
}

// A one-pixel frame colours only x = 0, and a border size of 2 colours x = 0 and 1. Focus switches
// the frame to blue. SetLineEdit draws only the bottom row, leaving the left and top white.
INSTANTIATE_TEST_SUITE_P(
    Looks, FlatFrame,
    ::testing::Values(FrameCase{"one_pixel", [](auto &s) { s.SetFlat(true); }, false, clRed,
                                clWhite, clWhite, clRed, clRed},
                      FrameCase{"two_pixels",
                                [](auto &s) {
                                  s.SetFlat(true);
                                  s.SetBorderSize(2);
                                },
                                false, clRed, clRed, clWhite, clRed, clRed},
                      FrameCase{"focused", [](auto &s) { s.SetFlat(true); }, true, clBlue, clWhite,
                                clWhite, clBlue, clBlue},
                      FrameCase{"line_edit", [](auto &s) { s.SetLineEdit(true); }, false, clWhite,
                                clWhite, clWhite, clWhite, clRed}),
    [](const auto &info) { return std::string(info.param.name); });

namespace {

// An editor that notes the controller's pushes before acting on them.
class RecordingEdit : public TKelQalEdit {
public:
  // Logs each push before handing it to the base, so the log order is the order of calls.
  RecordingEdit(QString Name, QStringList &Log) : fName(std::move(Name)), fLog(Log) {}
  void UpdateColorSet() override {
    fLog << fName + QStringLiteral(".UpdateColorSet");
    TKelQalEdit::UpdateColorSet();
  }
  void Redraw() override {
    fLog << fName + QStringLiteral(".Redraw");
    TKelQalEdit::Redraw();
  }

private:
  QString fName;
  QStringList &fLog;
};

} // namespace

TEST(TKelUICtrl, switching_the_shared_set_flat_updates_every_editor_then_redraws_and_frames_them) {
  QStringList log;
  QWidget form;
  RecordingEdit first(QStringLiteral("edit1"), log), second(QStringLiteral("edit2"), log);
  first.setParent(&form);
  second.setParent(&form);
  second.move(0, 40);
  form.resize(200, 80);
  form.show();

  TKelUICtrl ctrl;
  ctrl.ColorSet()->SetBorderColor(clRed);
  ctrl.ColorSet()->SetRWColor(clWhite);
  // The order of registration: edit1, combo, spin, edit2.
  first.SetUICtrl(&ctrl);
  FakeUIClient combo(eckComboBox, QStringLiteral("combo"), log);
  FakeUIClient spin(eckBtnPanel, QStringLiteral("spin"), log);
  ctrl.AddToNotifyList(&combo);
  ctrl.AddToNotifyList(&spin);
  second.SetUICtrl(&ctrl);
  int events = 0;
  ctrl.SetOnColorSetChange([&](QObject *) {
    ++events;
    log << QStringLiteral("OnColorSetChange");
  });
  // Clearing the log keeps only what the single SetFlat call causes.
  log.clear();

  ctrl.ColorSet()->SetFlat(true);

  EXPECT_EQ(events, 1);
  // OnColorSetChange fires once, first. UpdateColorSet then reaches each client in registration
  // order except the eckBtnPanel one, and Redraw reaches all four in the same order.
  EXPECT_EQ(log, (QStringList{
                     QStringLiteral("OnColorSetChange"), QStringLiteral("edit1.UpdateColorSet"),
                     QStringLiteral("combo.UpdateColorSet"), QStringLiteral("edit2.UpdateColorSet"),
                     QStringLiteral("edit1.Redraw"), QStringLiteral("combo.Redraw"),
                     QStringLiteral("spin.Redraw"), QStringLiteral("edit2.Redraw")}));
  // Both editors now paint the flat frame: red at x = 0 and the white background at x = 1.
  for (TKelQalEdit *e : {&first, &second}) {
    const QImage image = e->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, image.height() / 2), Painted(clRed));
    EXPECT_EQ(image.pixelColor(1, image.height() / 2), Painted(clWhite));
  }
}
