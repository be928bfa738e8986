#pragma once
// Which of the two is ahead in an editor whose value is read from its text only
// when asked (the calendar editors): the text the user typed, or the value code
// has just set. Knowing it, such an editor
//   - reads a text once: the text its value came from, or the one it showed for
//     its value, reads as that value exactly, with the seconds, the fraction of a
//     day or the year that its format leaves out;
//   - never shows an old value over what the user has typed since (a display
//     pushed by the UI controller while typing shows the typed value, formatted).
// A text that could not be read is not remembered: it is read again, and on
// leaving the field its error is raised.

#include "editors/KelEditorsExport.h"
#include "editors/KelQalEdit.h"
#include "platform/KelExceptions.h"
#include "platform/KelFormatSettings.h"

#include <QString>
#include <optional>

namespace kel {

/// The text a calendar editor's value was read from or shown as, so that a text unchanged since
/// keeps its value and a changed one is read again.
class KEL_EDITORS_EXPORT TKelValueText {
protected:
  /// The value is the one of Text; ConvertText has nothing to read.
  bool HoldsValueOf(const QString &Text) const { return fValueText && *fValueText == Text; }
  /// The value was set by code (or the editor is null): the text shows nothing of it yet.
  void ValueSetByCode() { fValueText.reset(); }

  /// The steps of ConvertText: nothing while the value is being shown; a null
  /// editor's value is Clear(); a text is read by Read(Text), which tells whether
  /// the text gave a value (a text that gave none is read again next time).
  template <typename Clear, typename Read>
  void ConvertValueText(bool Null, const QString &Text, Clear clear, Read read) {
    if (fShowingValue) return;
    if (Null) {
      clear();
      ValueSetByCode();
      return;
    }
    if (HoldsValueOf(Text)) return;
    fValueText.reset();
    if (read(Text)) fValueText = Text;
  }

  /// Before a display: reads what the user typed since the value was last read or
  /// shown, so that the display does not throw it away. Errors wait for the exit.
  template <typename Read> void CatchUpWithTyping(const QString &Text, Read read) {
    if (!fValueText || *fValueText == Text) return;
    try {
      read();
    } catch (const Exception &) {
    }
  }

  /// Shows the text of the value through the editor's Text setter, without reading
  /// it back (ConvertText returns at once while fShowingValue).
  void ShowValueText(TKelCustomEdit *Edit, const QString &Text) {
    fValueText = Text;
    TValueGuard showing(fShowingValue, true);
    Edit->ShowFormatted(Text);
  }

  bool fShowingValue = false;

private:
  std::optional<QString> fValueText;
};

} // namespace kel
