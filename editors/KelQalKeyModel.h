#pragma once
// The key model of every widget base of the suite (line edit, combo box, panel).
// Each base implements the three steps and calls RunKeyPress / RunKeyRelease from
// its keyPressEvent / keyReleaseEvent, then does its own widget's editing with what
// is left:
//
//   QKeyEvent ─► PreviewKeyDown, KeyDown(Key, Shift)  Key = 0: used up, stop
//             ─► KeyPress(Ch)                     when the key types a character;
//                                                 Ch = QChar(): used up, stop;
//                                                 another Ch: type that instead
//             ─► the widget's own handling        (QLineEdit, QComboBox, ...)
//   release   ─► KeyUp(Key, Shift)                Key = 0: used up

#include "editors/KelEditorsExport.h"
#include "platform/ui/KelKeys.h"

#include <QChar>
#include <cstdint>

class QKeyEvent;

namespace kel {

/// The three steps every key of an editor goes through (KeyDown, KeyPress, KeyUp), implemented by
/// each widget base of the suite.
class KEL_EDITORS_EXPORT TKelKeySteps {
public:
  virtual ~TKelKeySteps() = default;
  /// A look at the key before the control's own rules see it (OnCNKeyDown fires
  /// here); Key = 0 uses it up.
  virtual void PreviewKeyDown(uint16_t & /*Key*/, TShiftState /*Shift*/) {}
  virtual void KeyDown(uint16_t &Key, TShiftState Shift) = 0;
  virtual void KeyPress(QChar &Key) = 0;
  virtual void KeyUp(uint16_t &Key, TShiftState Shift) = 0;
};

/// What is left of a key press once the steps have seen it.
struct KEL_EDITORS_EXPORT TKeyPressOutcome {
  bool Used = false;    ///< a step used the key up: the widget does nothing more with it
  QChar Char;           ///< the character the key types after KeyPress, QChar() for none
  bool Changed = false; ///< KeyPress put another character in place of the key's own
};

KEL_EDITORS_EXPORT TKeyPressOutcome RunKeyPress(TKelKeySteps &Steps, const QKeyEvent *Event);
/// True when KeyUp used the key up.
KEL_EDITORS_EXPORT bool RunKeyRelease(TKelKeySteps &Steps, const QKeyEvent *Event);

} // namespace kel
