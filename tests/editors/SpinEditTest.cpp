// The spin edits driven with real keys and mouse clicks: steps within the bounds,
// wrapping only from a bound, the bounds in 64 bits, auto-repeat on a held button,
// the arrows-as-tab default while focused, the wheel, and the glyphs.

#include "editors/KelQalSpinEdit.h"

#include "tests/editors/NumEditForm.h"
#include "uisettings/KelQalUICtrl.h"
#include "tests/support/KelUiTestSupport.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace kel {
namespace {

using test::NumForm;
using test::TypeInto;

// Centre of w's own rectangle, in w's coordinates rather than its parent's, because rect() always
// starts at the origin.
QPoint Centre(QWidget *w) { return w->rect().center(); }

// The arrows-as-tab default as each test found it.
struct ArrowsDefault {
  TValueGuard<bool> Keep{GlobalArrowsAsTab, true};
};

// ArrowsDefault is listed before NumForm, so by C++ base order its guard is built before the form
// and its editor, and destroyed only after them.
struct IntSpin : ArrowsDefault, NumForm<TKelIntSpinEdit> {
  // Keys go to the inner ValueEdit, not to E, because that is where the spin edit's key handling
  // sees them.
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(E.ValueEdit, key, mods);
  }
  // The real buttons are clicked through test::ClickOn, so the click handlers set in a test fire
  // just as they would for a user.
  void Up() { test::ClickOn(*E.UpBtn); }
  void Down() { test::ClickOn(*E.DownBtn); }
};

TEST(TKelIntSpinEdit, steps_land_on_a_bound_first_and_wrap_only_from_it) {
  // The four actions that fire a click handler come first, because the click count below adds one
  // for every action up to and including KeyDown.
  enum Action { Up, Down, KeyUp, KeyDown, PageUp, PageDown, CtrlPageUp, CtrlPageDown };
  struct Case {
    const char *Name;
    int Value, Step, PageStep;
    bool Wrap;
    std::vector<Action> Actions;
    std::vector<int> Values; // after each action
  };
  // The expected values show bounds of 0 and 100, as in "up_from_80_by_30_wrapping": 80+30 lands
  // on 100 rather than overshooting, then the next step wraps to 0, then 0+30 gives 30; without
  // Wrap, a step from 100 stays at 100.
  const Case cases[] = {
      {"up_from_80_by_30", 80, 30, 10, false, {Up, Up}, {100, 100}},
      {"up_from_80_by_30_wrapping", 80, 30, 10, true, {Up, Up, Up}, {100, 0, 30}},
      {"down_from_5_by_10", 5, 10, 10, false, {Down, Down}, {0, 0}},
      {"down_from_5_by_10_wrapping", 5, 10, 10, true, {Down, Down}, {0, 100}},
      {"arrow_keys_step_as_the_buttons", 50, 7, 10, false, {KeyUp, KeyUp, KeyDown}, {57, 64, 57}},
      {"page_up_from_95", 95, 1, 10, false, {PageUp, PageUp}, {100, 100}},
      {"page_up_wraps_from_the_bound", 95, 1, 10, true, {PageUp, PageUp}, {100, 0}},
      {"page_down", 25, 1, 10, false, {PageDown, PageDown, PageDown}, {15, 5, 0}},
      {"ctrl_page_keys_go_to_the_bounds", 42, 1, 10, true, {CtrlPageDown, CtrlPageUp}, {0, 100}},
  };
  for (const Case &c : cases) {
    // A new form for each case keeps handlers, step sizes and Wrap from carrying over between
    // cases.
    IntSpin f;
    int clicks = 0;
    // The arrow keys also reach these handlers, with the matching button as Sender, as the
    // arrow-key case's count of three clicks shows.
    f.E.SetOnUpClick([&](QObject *Sender) {
      EXPECT_EQ(Sender, f.E.UpBtn);
      ++clicks;
    });
    f.E.SetOnAfterDownClick([&](QObject *Sender) {
      EXPECT_EQ(Sender, f.E.DownBtn);
      ++clicks;
    });
    f.E.SetValue(c.Value);
    f.E.SetStep(c.Step);
    f.E.SetPageStep(c.PageStep);
    f.E.SetWrap(c.Wrap);
    f.Enter();
    int expectedClicks = 0;
    for (size_t i = 0; i < c.Actions.size(); ++i) {
      switch (c.Actions[i]) {
      case Up: f.Up(); break;
      case Down: f.Down(); break;
      case KeyUp: f.Key(Qt::Key_Up); break;
      case KeyDown: f.Key(Qt::Key_Down); break;
      case PageUp: f.Key(Qt::Key_PageUp); break;
      case PageDown: f.Key(Qt::Key_PageDown); break;
      case CtrlPageUp: f.Key(Qt::Key_PageUp, Qt::ControlModifier); break;
      case CtrlPageDown: f.Key(Qt::Key_PageDown, Qt::ControlModifier); break;
      }
      // Only the buttons and the arrow keys click: the page keys step silently.
      expectedClicks += c.Actions[i] <= KeyDown;
      // Both the value and the editor's text are checked after every step, so the shown number
      // must follow each step, not only the final one.
      EXPECT_EQ(f.E.Value(), c.Values[i]) << c.Name << " step " << i;
      EXPECT_EQ(f.E.ValueEdit->text(), QString::number(c.Values[i])) << c.Name;
    }
    EXPECT_EQ(clicks, expectedClicks) << c.Name;
  }
}

TEST(TKelIntSpinEdit, a_typed_value_beyond_the_bounds_is_pulled_in_on_leaving) {
  struct Case {
    const char *Typed, *Shown;
  };
  // "-7" is pulled up to the minimum 0, "99999999999" does not fit in 32 bits yet still shows the
  // maximum, and "64" lies within the bounds and is kept as typed.
  for (const Case &c : {Case{"500", "100"}, Case{"-7", "0"}, Case{"99999999999", "100"},
                        Case{"64", "64"}}) {
    IntSpin f;
    f.Enter();
    // Selecting all first makes the typing replace the current text instead of adding to it.
    f.E.ValueEdit->selectAll();
    TypeInto(f.E.ValueEdit, QString::fromLatin1(c.Typed));
    f.Leave();
    EXPECT_EQ(f.E.ValueEdit->text(), QString::fromLatin1(c.Shown)) << c.Typed;
  }
}

// Traced: Max 50 pulls 80 down to 50; Max -10 drops below Min 0, so Min follows to -10 and so does
// the value; Min 20 rises above Max -10, so Max follows to 20 and the value to 20.
TEST(TKelIntSpinEdit, bounds_pull_the_value_and_each_other) {
  IntSpin f;
  f.E.SetValue(80);
  f.E.SetMax(50);
  EXPECT_EQ(f.E.ValueEdit->text(), QStringLiteral("50"));
  f.E.SetMax(-10); // below Min: Min follows
  EXPECT_EQ(f.E.Min(), -10);
  EXPECT_EQ(f.E.Value(), -10);
  f.E.SetMin(20); // above Max: Max follows
  EXPECT_EQ(f.E.Max(), 20);
  EXPECT_EQ(f.E.Value(), 20);
  // With Min and Max both at 20, every value set lands on 20, whether far above or far below.
  f.E.SetValue(1000);
  EXPECT_EQ(f.E.Value(), 20);
  f.E.SetValue(-1000);
  EXPECT_EQ(f.E.Value(), 20);
}

TEST(TKelIntSpinEdit, unbounded_takes_the_extremes_until_a_bound_is_set) {
  IntSpin f;
  f.E.SetValue(7);
  f.E.SetUnbounded(true);
  // Unbounded sets the 32-bit extremes but keeps the current value of 7.
  EXPECT_EQ(f.E.Min(), INT32_MIN);
  EXPECT_EQ(f.E.Max(), INT32_MAX);
  EXPECT_EQ(f.E.Value(), 7);
  f.E.SetValue(INT32_MAX);
  f.Enter();
  f.Up(); // no overflow: stays on the bound
  EXPECT_EQ(f.E.Value(), INT32_MAX);
  // Setting one bound clears Unbounded, pulls INT32_MAX down to 1000 and leaves the other bound at
  // INT32_MIN.
  f.E.SetMax(1000);
  EXPECT_FALSE(f.E.Unbounded());
  EXPECT_EQ(f.E.Value(), 1000);
  EXPECT_EQ(f.E.Min(), INT32_MIN);
  f.E.SetUnbounded(true);
  // Turning Unbounded off again leaves the extremes in place, so Max is still INT32_MAX.
  f.E.SetUnbounded(false); // changes no bound
  EXPECT_EQ(f.E.Max(), INT32_MAX);
}

TEST(TKelPosSpinEdit, steps_stay_within_the_unsigned_range) {
  TValueGuard<bool> arrows(GlobalArrowsAsTab, true);
  NumForm<TKelPosSpinEdit> f;
  f.Enter();
  // With the unsigned minimum of 0, Down from the starting 0 stays at 0 instead of going below
  // zero.
  test::ClickOn(*f.E.DownBtn);
  EXPECT_EQ(f.E.Value(), 0u);
  EXPECT_EQ(f.E.ValueEdit->text(), QStringLiteral("0"));
  f.E.SetUnbounded(true);
  // 4294967295 is the largest 32-bit unsigned value; without Wrap, Up leaves it unchanged, and
  // with Wrap, Up goes to 0 and Down goes back to the top, with no overflow in either direction.
  f.E.SetValue(4294967295u);
  QTest::keyClick(f.E.ValueEdit, Qt::Key_Up);
  EXPECT_EQ(f.E.Value(), 4294967295u);
  EXPECT_EQ(f.E.ValueEdit->text(), QStringLiteral("4294967295"));
  f.E.SetWrap(true);
  QTest::keyClick(f.E.ValueEdit, Qt::Key_Up);
  EXPECT_EQ(f.E.Value(), 0u);
  QTest::keyClick(f.E.ValueEdit, Qt::Key_Down);
  EXPECT_EQ(f.E.Value(), 4294967295u);
}

TEST(TKelFloatSpinEdit, steps_by_fractions_within_the_bounds) {
  TValueGuard<bool> arrows(GlobalArrowsAsTab, true);
  NumForm<TKelFloatSpinEdit> f;
  f.E.SetDecimalPlaces(2);
  // Traced: 0.5 + 0.25 shows as "0.75" with two places; PageUp from 0.75 lands on the maximum 1;
  // lowering Max to 0.6 then pulls the value to 0.60, still shown with two places.
  f.E.SetStep(0.25L);
  f.E.SetMax(1);
  f.E.SetValue(0.5L);
  f.Enter();
  QTest::keyClick(f.E.ValueEdit, Qt::Key_Up);
  EXPECT_EQ(f.E.ValueEdit->text(), QStringLiteral("0.75"));
  QTest::keyClick(f.E.ValueEdit, Qt::Key_PageUp);
  EXPECT_EQ(f.E.Value(), 1.0L);
  f.E.SetMax(0.6L);
  EXPECT_EQ(f.E.ValueEdit->text(), QStringLiteral("0.60"));
}

TEST(TKelIntSpinEdit, OnKeyDown_and_read_only_stop_the_step) {
  IntSpin f;
  f.E.SetValue(10);
  QStringList seen;
  // The handler sees keys as VK codes; zeroing Up swallows it, so 10 stays 10, while Down passes
  // through and steps to 9.
  f.E.SetOnKeyDown([&](QObject *, uint16_t &Key, TShiftState) {
    seen << QString::number(Key);
    if (Key == VK_UP) Key = 0;
  });
  f.Enter();
  f.Key(Qt::Key_Up);
  EXPECT_EQ(f.E.Value(), 10);
  f.Key(Qt::Key_Down);
  EXPECT_EQ(f.E.Value(), 9);

  seen.clear();
  // Read-only stops the button, the page key and the arrow alike, and the keys never even reach
  // OnKeyDown, so seen stays empty.
  f.E.SetReadOnly(true);
  f.Up();
  f.Key(Qt::Key_PageUp);
  f.Key(Qt::Key_Down);
  EXPECT_EQ(f.E.Value(), 9);
  EXPECT_TRUE(seen.isEmpty());
}

TEST(TKelIntSpinEdit, without_EditorEnabled_only_buttons_and_keys_change_the_value) {
  IntSpin f;
  f.E.SetValue(10);
  // With EditorEnabled off, typed text is refused and "10" stays, while the button and the arrow
  // key still step 10 to 11 to 12.
  f.E.SetEditorEnabled(false);
  f.Enter();
  f.E.ValueEdit->selectAll();
  TypeInto(f.E.ValueEdit, QStringLiteral("42"));
  EXPECT_EQ(f.E.ValueEdit->text(), QStringLiteral("10"));
  f.Up();
  f.Key(Qt::Key_Up);
  EXPECT_EQ(f.E.Value(), 12);
}

TEST(TKelIntSpinEdit, relays_the_editors_events_as_its_own) {
  IntSpin f;
  std::vector<QObject *> changes, signs;
  f.E.SetOnChange([&](QObject *Sender) { changes.push_back(Sender); });
  f.E.SetOnSignChange([&](QObject *Sender) { signs.push_back(Sender); });
  // Min -5 lets Down from 0 reach -1; with the default minimum of 0 the step would stop and the
  // sign would never change.
  f.E.SetMin(-5);
  f.Enter();
  f.Down(); // 0 → -1: text and sign change
  ASSERT_FALSE(changes.empty());
  // Handlers get the spin edit itself as Sender, not the inner line editor that raised the event.
  EXPECT_EQ(changes.back(), &f.E);
  ASSERT_EQ(signs.size(), 1u);
  EXPECT_EQ(signs.back(), &f.E);
}

// Auto-repeat runs on the event loop's timer: the bounds below allow a slow machine
// late timers, but never more repeats than the time held allows.
TEST(TKelSpeedBtn, a_held_button_repeats_every_interval_and_once_more_on_release) {
  IntSpin f;
  // Unbounded keeps the maximum of 100 from stopping the repeats during the hold.
  f.E.SetUnbounded(true);
  f.E.SetInterval(400);
  f.Enter();
  QElapsedTimer held;
  // The press goes to the spin edit at a point that test::OnHost places on the up button.
  QTest::mousePress(&f.E, Qt::LeftButton, {}, test::OnHost(*f.E.UpBtn));
  held.start();
  EXPECT_EQ(f.E.Value(), 0); // a press alone does not step
  QTest::qWait(1000);
  const int whileHeld = f.E.Value();
  const qint64 ms = held.elapsed();
  QTest::mouseRelease(&f.E, Qt::LeftButton, {}, test::OnHost(*f.E.UpBtn));
  EXPECT_GE(whileHeld, 1);
  // Integer division caps the repeats: 1000 ms held at a 400 ms interval allows at most 1000/400 =
  // 2.
  EXPECT_LE(whileHeld, ms / 400);
  // The release adds exactly one step on top of the repeats.
  EXPECT_EQ(f.E.Value(), whileHeld + 1);
  EXPECT_FALSE(f.E.UpBtn->Repeating());

  // Off the button the repeats pause, and a release there does not click.
  QTest::mousePress(&f.E, Qt::LeftButton, {}, test::OnHost(*f.E.UpBtn));
  // 50 pixels up and to the left of the button is a point off it, where neither repeats nor the
  // release's click may step.
  const QPoint off = test::OnHost(*f.E.UpBtn, QPoint(-50, -50));
  QTest::mouseMove(&f.E, off);
  QTest::qWait(900);
  QTest::mouseRelease(&f.E, Qt::LeftButton, {}, off);
  EXPECT_EQ(f.E.Value(), whileHeld + 1);
}

TEST(TKelSpeedBtn, a_spin_edit_deleted_while_its_button_is_held_goes_quietly) {
  TValueGuard<bool> arrows(GlobalArrowsAsTab, true);
  QWidget form;
  // The spin edit is a child of form, but deleteLater removes it while form still exists.
  auto *spin = new TKelIntSpinEdit(&form);
  spin->SetInterval(20);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QPointer<TKelIntSpinEdit> alive(spin);
  int steps = 0;
  spin->SetOnAfterUpClick([&](QObject *) {
    // Deleting on the second step means any step after that would come from a timer on a dead
    // widget; steps staying at 2 shows none came.
    if (++steps == 2) alive->deleteLater();
  });
  QTest::mousePress(spin, Qt::LeftButton, {}, test::OnHost(*spin->UpBtn));
  EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 2000));
  // The extra wait gives any pending repeat timer the chance to fire after the deletion.
  QTest::qWait(100);
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(GlobalArrowsAsTab);
}

// The arrows step without the process-wide switch being touched: nothing is left to
// put back, however the editor is left; with Arrows off they move on as Tab.
TEST(TKelIntSpinEdit, the_arrows_step_and_the_process_wide_switch_stays_as_it_is) {
  for (const bool arrows : {true, false}) {
    IntSpin f;
    // The form must be active for the keys and focus changes to behave as they would for a user.
    ASSERT_TRUE(f.Active);
    f.E.SetArrows(arrows);
    f.E.SetValue(5);
    f.Enter();
    f.Key(Qt::Key_Up);
    EXPECT_TRUE(GlobalArrowsAsTab) << arrows;
    EXPECT_EQ(f.E.Value(), arrows ? 6 : 5);
    // With Arrows off, Up moves the focus on as Tab would, so the value stays 5 and the editor
    // loses focus.
    EXPECT_EQ(f.E.ValueEdit->hasFocus(), arrows);
  }
}

// A controller's arrows-as-Tab moves on from a line editor; a spin edit's arrows are
// its steps, as the process-wide switch it turns off while typed in says.
TEST(TKelIntSpinEdit, with_a_controllers_arrows_as_tab_the_arrows_still_step) {
  IntSpin f;
  TKelUICtrl ctrl;
  ctrl.SetArrowsAsTab(true);
  f.E.SetUICtrl(&ctrl);
  f.E.SetValue(5);
  f.Enter();
  // Even with the controller's ArrowsAsTab set, Down steps 5 to 4 and the focus stays put.
  f.Key(Qt::Key_Down);
  EXPECT_TRUE(f.E.ValueEdit->hasFocus());
  EXPECT_EQ(f.E.Value(), 4);
}

TEST(TKelIntSpinEdit, the_wheel_steps_only_the_focused_spin_edit) {
  TValueGuard<bool> arrows(GlobalArrowsAsTab, true);
  QScrollArea area;
  auto *content = new QWidget;
  auto *layout = new QVBoxLayout(content);
  auto *other = new QLineEdit;
  layout->addWidget(other);
  auto *spin = new TKelIntSpinEdit;
  layout->addWidget(spin);
  // The spacing makes the content far taller than the 200-pixel area, so the scroll bar has a
  // range to move in.
  layout->addSpacing(2000);
  area.setWidget(content);
  area.resize(200, 200);
  area.show();
  area.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
  spin->SetValue(10);
  other->setFocus(Qt::OtherFocusReason);

  // With focus elsewhere, one wheel notch down over the spin edit scrolls the area and leaves 10
  // unchanged.
  test::WheelOver(*spin->ValueEdit, Centre(spin->ValueEdit), -120);
  EXPECT_EQ(spin->Value(), 10);
  EXPECT_GT(area.verticalScrollBar()->value(), 0);

  area.verticalScrollBar()->setValue(0);
  spin->ValueEdit->setFocus(Qt::MouseFocusReason);
  test::WheelOver(*spin->ValueEdit, Centre(spin->ValueEdit), 120);
  // A notch over the editor and one over the up button each step once, giving 12, and the focused
  // spin edit takes the wheel, so the area stays at 0.
  test::WheelOver(*spin, test::OnHost(*spin->UpBtn), 120);
  EXPECT_EQ(spin->Value(), 12);
  EXPECT_EQ(area.verticalScrollBar()->value(), 0);
}

// With AutoSize the spin edit is as high as its editor, whatever height it is
// given; without, the editor and the buttons share the height given.
TEST(TKelIntSpinEdit, the_editor_and_buttons_share_the_height) {
  IntSpin f;
  // Removing the editor from the layout stops the layout from overriding the geometry set by hand.
  f.Form.layout()->removeWidget(f.Editor);
  const int own = f.E.ValueEdit->sizeHint().height();
  f.E.setGeometry(0, 0, 120, 46);
  EXPECT_EQ(f.E.geometry(), QRect(0, 0, 120, own));
  // At a width of 120 the editor takes 104, leaving 16 for the buttons; the height becomes the
  // editor's own hint, not 46.
  EXPECT_EQ(f.E.ValueEdit->geometry(), QRect(0, 0, 104, own));
  f.E.SetAutoSize(false);
  f.E.setGeometry(0, 0, 87, 21);
  EXPECT_EQ(f.E.ValueEdit->geometry(), QRect(0, 0, 71, 21));
  // An odd height of 21 splits as 11 for the up button and 10 for the down button; an even 46
  // splits evenly as 23 and 23.
  EXPECT_EQ(f.E.UpBtn->geometry(), QRect(71, 0, 16, 11));
  EXPECT_EQ(f.E.DownBtn->geometry(), QRect(71, 11, 16, 10));
  f.E.setGeometry(0, 0, 120, 46);
  EXPECT_EQ(f.E.ValueEdit->geometry(), QRect(0, 0, 104, 46));
  EXPECT_EQ(f.E.UpBtn->geometry(), QRect(104, 0, 16, 23));
  EXPECT_EQ(f.E.DownBtn->geometry(), QRect(104, 23, 16, 23));
}

TEST(TKelIntSpinEdit, buttons_are_flat_as_the_controller_or_the_editor_says) {
  IntSpin f;
  EXPECT_TRUE(f.E.UpBtn->Flat()); // FlatBtns is on by default
  f.E.ValueEdit->ColorSet()->SetFlatBtns(false);
  // Turning off the editor's FlatBtns unflattens both buttons, not only the one checked.
  EXPECT_FALSE(f.E.DownBtn->Flat());
  TKelUICtrl ctrl;
  f.E.SetUICtrl(&ctrl);
  // A fresh controller makes the buttons flat again, so once a controller is set, its setting
  // decides, not the editor's.
  EXPECT_TRUE(f.E.DownBtn->Flat());
}

// The glyph is drawn, not scaled from a bitmap: at twice the pixel density it is a
// sharp triangle of the palette's button-text colour, greyed when disabled.
TEST(TKelSpeedBtn, draws_a_triangle_in_the_button_text_colour_at_any_pixel_ratio) {
  QPalette palette;
  palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(10, 200, 30));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(150, 150, 150));
  for (qreal ratio : {1.0, 2.0}) {
    for (TKelBtnGlyph glyph : {ebgUp, ebgDown}) {
      for (bool enabled : {true, false}) {
        // The image is sized in device pixels and given the ratio, so the painter works in the 16
        // by 11 logical rectangle at either density.
        QImage image(QSize(16, 11) * ratio, QImage::Format_ARGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        PaintBtnGlyph(painter, QRectF(0, 0, 16, 11), glyph, palette, enabled);
        painter.end();
        const QColor colour = enabled ? QColor(10, 200, 30) : QColor(150, 150, 150);
        // Rows of full-colour pixels: they widen towards the base.
        std::vector<int> widths;
        for (int y = 0; y < image.height(); ++y) {
          int n = 0;
          for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
          if (n) widths.push_back(n);
        }
        // At ratio 2 the triangle must span at least 6 device rows, which rules out an image
        // scaled up from a few logical rows.
        ASSERT_GE(widths.size(), size_t(3 * ratio)) << ratio;
        // Reversing the down glyph's rows puts its base last, so one sortedness check covers both
        // directions.
        if (glyph == ebgDown) std::reverse(widths.begin(), widths.end());
        EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end())) << ratio << " " << glyph;
        EXPECT_GE(widths.back(), int(6 * ratio)) << ratio;
      }
    }
  }
}

} // namespace
} // namespace kel
