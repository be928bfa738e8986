/*
 * Maps Qt key events onto the suite's key model: modifiers become a shift state, keys become
 * virtual key codes, and a key press becomes at most one typed character. The keypad flag picks
 * between twin codes. SelectNextControl walks Qt's focus chain.
 */
#include "platform/ui/KelKeys.h"

#include <QKeyEvent>
#include <QWidget>

namespace kel {

// Only Shift, Alt and Ctrl are read here; the mouse button flags stay clear, and MouseShiftStateOf
// adds them.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers) {
  TShiftState s = 0;
  if (modifiers & Qt::ShiftModifier) s |= ssShift;
  if (modifiers & Qt::AltModifier) s |= ssAlt;
  if (modifiers & Qt::ControlModifier) s |= ssCtrl;
  return s;
}

namespace {

uint16_t VirtualKeyOf(int key, bool keypad) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return uint16_t(key); // same codes
  // Keypad 7 gives VK_NUMPAD0 + 7 = 0x67, while the top-row 7 keeps its ASCII code.
  if (key >= Qt::Key_0 && key <= Qt::Key_9)
    return uint16_t(keypad ? VK_NUMPAD0 + (key - Qt::Key_0) : key);
  // F5 gives VK_F1 + 4 = 0x74.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return uint16_t(VK_F1 + (key - Qt::Key_F1));
  switch (key) {
  case Qt::Key_Backspace: return VK_BACK;
  // Keys and characters that share a physical key share one code here, so the shift state alone
  // tells them apart.
  case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
  case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
  case Qt::Key_Shift: return VK_SHIFT;
  case Qt::Key_Control: return VK_CONTROL;
  case Qt::Key_Alt: return VK_MENU;
  case Qt::Key_Pause: return VK_PAUSE;
  case Qt::Key_CapsLock: return VK_CAPITAL;
  case Qt::Key_Escape: return VK_ESCAPE;
  case Qt::Key_Space: return VK_SPACE;
  case Qt::Key_PageUp: return VK_PRIOR;
  case Qt::Key_PageDown: return VK_NEXT;
  case Qt::Key_End: return VK_END;
  case Qt::Key_Home: return VK_HOME;
  case Qt::Key_Left: return VK_LEFT;
  case Qt::Key_Up: return VK_UP;
  case Qt::Key_Right: return VK_RIGHT;
  case Qt::Key_Down: return VK_DOWN;
  case Qt::Key_Insert: return VK_INSERT;
  case Qt::Key_Delete: return VK_DELETE;
  case Qt::Key_Asterisk: return keypad ? uint16_t(VK_MULTIPLY) : uint16_t('8');
  case Qt::Key_Plus: return keypad ? VK_ADD : VK_OEM_PLUS;
  case Qt::Key_Minus: return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
  case Qt::Key_Period: return keypad ? VK_DECIMAL : VK_OEM_PERIOD;
  case Qt::Key_Slash: return keypad ? VK_DIVIDE : VK_OEM_2;
  case Qt::Key_Comma: return VK_OEM_COMMA;
  case Qt::Key_Equal: return VK_OEM_PLUS;
  case Qt::Key_Semicolon: case Qt::Key_Colon: return VK_OEM_1;
  case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return VK_OEM_3;
  case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return VK_OEM_4;
  case Qt::Key_Backslash: case Qt::Key_Bar: return VK_OEM_5;
  case Qt::Key_BracketRight: case Qt::Key_BraceRight: return VK_OEM_6;
  case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return VK_OEM_7;
  // Keys with no entry give 0, which TKeyStroke reads as a key the model has no code for.
  default: return 0;
  }
}

} // namespace

TKeyStroke KeyStrokeOf(const QKeyEvent *event) {
  const bool keypad = event->modifiers() & Qt::KeypadModifier;
  return {VirtualKeyOf(event->key(), keypad), ShiftStateOf(event->modifiers())};
}

QChar KeyCharOf(const QKeyEvent *event) {
  const int key = event->key();
  switch (key) {
  // These three keep their characters whatever the modifiers, so Ctrl+Enter still types #13.
  case Qt::Key_Return: case Qt::Key_Enter: return QChar(13);
  case Qt::Key_Escape: return QChar(27);
  case Qt::Key_Backspace: return QChar(8);
  default: break;
  }
  const auto mods = event->modifiers();
  // Ctrl+C gives 0x43 - 0x41 + 1 = 3. Ctrl with Alt falls through, and by the check below it types
  // nothing.
  if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key >= Qt::Key_A &&
      key <= Qt::Key_Z)
    return QChar(key - Qt::Key_A + 1);
  const QString text = event->text();
  // Any other Ctrl or Alt chord types nothing. Only the text's first character counts, and only
  // when it is printable.
  if (text.isEmpty() || (mods & (Qt::ControlModifier | Qt::AltModifier))) return QChar();
  const QChar c = text.at(0);
  return c.isPrint() ? c : QChar();
}

bool SelectNextControl(QWidget *current, bool forward) {
  if (!current) return false;
  QWidget *window = current->window();
  QWidget *w = current;
  // The focus chain is a ring; one lap at most.
  for (;;) {
    w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    if (!w || w == current) return false;
    // Skips widgets of another window, hidden or disabled ones, ones that hand focus to a proxy,
    // and ones whose focus policy lacks the Tab bit.
    if (w->window() != window || !w->isVisible() || !w->isEnabled()) continue;
    if (w->focusProxy()) continue;
    if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
    // The reason tells the target which way the focus came.
    w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
}

} // namespace kel
