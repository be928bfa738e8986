/*
 * Tests how Qt key events become a virtual key, a shift state and a typed character, and how
 * SelectNextControl walks a form's tab chain.
 */
#include "platform/ui/KelKeys.h"

#include <QKeyEvent>
#include <QTest>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace kel;

namespace {
// One table row: the Qt key, modifiers and event text go in; the virtual key, shift state and
// character are what the translation must give back.
struct KeyCase {
  const char *name;
  int qtKey;
  Qt::KeyboardModifiers mods;
  QString text;
  uint16_t vk;
  TShiftState shift;
  int ch; // 0: types nothing
};

// Builds the key press from the row alone, so KeyStrokeOf and KeyCharOf see the same event.
QKeyEvent Press(const KeyCase &c) { return QKeyEvent(QEvent::KeyPress, c.qtKey, c.mods, c.text); }
} // namespace

class KeyTranslation : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTranslation, gives_virtual_key_shift_and_character) {
  const KeyCase &c = GetParam();
  const QKeyEvent e = Press(c);
  const TKeyStroke k = KeyStrokeOf(&e);
  EXPECT_EQ(k.Key, c.vk);
  EXPECT_EQ(k.Shift, c.shift);
  EXPECT_EQ(KeyCharOf(&e).unicode(), c.ch);
}

// The keypad modifier changes the virtual key for digits, minus and period but not for Enter; Ctrl
// with a letter types the letter's place in the alphabet (A 1, N 14, Z 26) though the event
// carries no text, while Alt with a letter and Tab type nothing though their events carry text.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTranslation,
    ::testing::Values(
        KeyCase{"enter", Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), VK_RETURN, 0, 13},
        KeyCase{"keypad_enter", Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), VK_RETURN, 0, 13},
        KeyCase{"escape", Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), VK_ESCAPE, 0, 27},
        KeyCase{"backspace", Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), VK_BACK, 0, 8},
        KeyCase{"letter", Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), 'A', 0, 'a'},
        KeyCase{"shift_letter", Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"), 'A', ssShift, 'A'},
        KeyCase{"ctrl_a", Qt::Key_A, Qt::ControlModifier, QString(), 'A', ssCtrl, 1},
        KeyCase{"ctrl_n", Qt::Key_N, Qt::ControlModifier, QString(), 'N', ssCtrl, 14},
        KeyCase{"ctrl_z", Qt::Key_Z, Qt::ControlModifier, QString(), 'Z', ssCtrl, 26},
        KeyCase{"alt_letter_types_nothing", Qt::Key_F, Qt::AltModifier, QStringLiteral("f"), 'F', ssAlt, 0},
        KeyCase{"digit", Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), '5', 0, '5'},
        KeyCase{"keypad_digit", Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"), VK_NUMPAD0 + 5, 0, '5'},
        KeyCase{"minus", Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"), VK_OEM_MINUS, 0, '-'},
        KeyCase{"keypad_minus", Qt::Key_Minus, Qt::KeypadModifier, QStringLiteral("-"), VK_SUBTRACT, 0, '-'},
        KeyCase{"period", Qt::Key_Period, Qt::NoModifier, QStringLiteral("."), VK_OEM_PERIOD, 0, '.'},
        KeyCase{"keypad_decimal", Qt::Key_Period, Qt::KeypadModifier, QStringLiteral("."), VK_DECIMAL, 0, '.'},
        KeyCase{"up", Qt::Key_Up, Qt::NoModifier, QString(), VK_UP, 0, 0},
        KeyCase{"shift_down", Qt::Key_Down, Qt::ShiftModifier, QString(), VK_DOWN, ssShift, 0},
        KeyCase{"delete", Qt::Key_Delete, Qt::NoModifier, QString(), VK_DELETE, 0, 0},
        KeyCase{"shift_insert", Qt::Key_Insert, Qt::ShiftModifier, QString(), VK_INSERT, ssShift, 0},
        KeyCase{"tab", Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), VK_TAB, 0, 0},
        KeyCase{"f4", Qt::Key_F4, Qt::NoModifier, QString(), VK_F4, 0, 0},
        KeyCase{"non_latin", Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ж"), 0, 0, 0x436}),
    [](const auto &info) { return std::string(info.param.name); });

// Of the four edits only the first and last take tab focus: one has click focus only and one is
// hidden, so both are skipped in either direction.
TEST(SelectNextControl, walks_the_tab_chain_skipping_what_takes_no_tab_focus) {
  QWidget form;
  auto *layout = new QVBoxLayout(&form);
  auto *first = new QLineEdit;
  auto *noTab = new QLineEdit;
  noTab->setFocusPolicy(Qt::ClickFocus);
  auto *hidden = new QLineEdit;
  auto *last = new QLineEdit;
  for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(noTab),
                     static_cast<QWidget *>(hidden), static_cast<QWidget *>(last)})
    layout->addWidget(w);
  form.show();
  hidden->hide();
  form.activateWindow();
  // The wait for an active window comes first so that the focus checks below observe the moves.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  first->setFocus();

  // Each call starts from the widget it is given, true going forward, and returns true when it
  // moved focus.
  EXPECT_TRUE(SelectNextControl(first, true));
  EXPECT_TRUE(last->hasFocus());
  EXPECT_TRUE(SelectNextControl(last, false));
  EXPECT_TRUE(first->hasFocus());
  EXPECT_TRUE(SelectNextControl(first, false)); // the ring wraps
  EXPECT_TRUE(last->hasFocus());
}
