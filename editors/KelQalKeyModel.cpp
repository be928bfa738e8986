/*
 * Runs a key event through an editor's steps in their fixed order and reports what is left for the
 * widget's own handling.
 */
#include "editors/KelQalKeyModel.h"

#include <QKeyEvent>

namespace kel {

TKeyPressOutcome RunKeyPress(TKelKeySteps &Steps, const QKeyEvent *Event) {
  const TKeyStroke stroke = KeyStrokeOf(Event);
  if (stroke.Key != 0) {
    uint16_t key = stroke.Key;
    Steps.PreviewKeyDown(key, stroke.Shift);
    // A key that PreviewKeyDown zeroes never reaches KeyDown, and zeroing in either step ends the
    // press before any character step.
    if (key != 0) Steps.KeyDown(key, stroke.Shift);
    if (key == 0) return {true, QChar(), false};
  }
  const QChar typed = KeyCharOf(Event);
  if (typed.isNull()) return {};
  QChar ch = typed;
  Steps.KeyPress(ch);
  if (ch.isNull()) return {true, QChar(), false};
  return {false, ch, ch != typed};
}

bool RunKeyRelease(TKelKeySteps &Steps, const QKeyEvent *Event) {
  const TKeyStroke stroke = KeyStrokeOf(Event);
  if (stroke.Key == 0) return false;
  uint16_t key = stroke.Key;
  Steps.KeyUp(key, stroke.Shift);
  return key == 0;
}

} // namespace kel
