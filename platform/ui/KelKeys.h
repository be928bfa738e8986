#pragma once
// The suite's key model on top of Qt, so that key rules speak of keys: every key
// event becomes a virtual key code with a shift state (key down / key up), and,
// when the key types something, one character (key press).

#include "platform/ui/KelPlatformUIExport.h"
#include <QChar>
#include <cstdint>
#include <functional>

class QKeyEvent;
class QObject;
class QWidget;

namespace kel {

/// The keys and buttons held during a key or mouse event.
enum TShiftStateFlag : uint8_t {
  ssShift = 0x01,
  ssAlt = 0x02,
  ssCtrl = 0x04,
  ssLeft = 0x08,
  ssRight = 0x10,
  ssMiddle = 0x20,
};
using TShiftState = uint8_t;

/// Virtual key codes. Letters and digits are their upper-case ASCII codes.
enum : uint16_t {
  VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
  VK_MENU = 0x12, VK_PAUSE = 0x13, VK_CAPITAL = 0x14, VK_ESCAPE = 0x1B, VK_SPACE = 0x20,
  VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25,
  VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E,
  VK_NUMPAD0 = 0x60, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B, VK_SUBTRACT = 0x6D,
  VK_DECIMAL = 0x6E, VK_DIVIDE = 0x6F, VK_F1 = 0x70, VK_F4 = 0x73, VK_F12 = 0x7B,
  VK_F24 = 0x87, VK_OEM_1 = 0xBA, VK_OEM_PLUS = 0xBB, VK_OEM_COMMA = 0xBC,
  VK_OEM_MINUS = 0xBD, VK_OEM_PERIOD = 0xBE, VK_OEM_2 = 0xBF, VK_OEM_3 = 0xC0,
  VK_OEM_4 = 0xDB, VK_OEM_5 = 0xDC, VK_OEM_6 = 0xDD, VK_OEM_7 = 0xDE,
};

/// One key as the key rules see it: the virtual key code and the shift state.
struct KEL_PLATFORMUI_EXPORT TKeyStroke {
  uint16_t Key = 0; ///< 0: a key the model has no code for
  TShiftState Shift = 0;
};

/// The component model's key events: a handler may change the key code or the
/// character, and 0 (or QChar()) means the key is used up.
using TKeyEvent = std::function<void(QObject *Sender, uint16_t &Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(QObject *Sender, QChar &Key)>;

KEL_PLATFORMUI_EXPORT TKeyStroke KeyStrokeOf(const QKeyEvent *event);
KEL_PLATFORMUI_EXPORT TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);

/// The character a key press types: Enter #13, Escape #27, Backspace #8,
/// Ctrl+A..Z #1..#26, otherwise the printable text of the event; QChar() when the
/// key types nothing (arrows, function keys, modifiers, Tab).
KEL_PLATFORMUI_EXPORT QChar KeyCharOf(const QKeyEvent *event);

/// Moves the focus to the next (or previous) control of the current one's window
/// that takes focus with Tab, as the form's "select next control" does. Returns
/// false when there is no other such control.
KEL_PLATFORMUI_EXPORT bool SelectNextControl(QWidget *current, bool forward);

} // namespace kel
