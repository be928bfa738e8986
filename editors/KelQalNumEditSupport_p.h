#pragma once
// What the number editors' sources share. Not part of the editors' interface.

#include "editors/KelQalEdit.h"
#include "platform/KelTypes.h"

#include <QString>
#include <functional>

namespace kel {

// The value follows the text: every change of it, typed or set, converts it
// (except while the form is loading), after OnChange. An editor has one such
// conversion; a second call replaces the first.
void ConvertOnEveryChange(TKelCustomEdit *edit, std::function<void()> convert);

// A value just stored ends the null state and shows.
inline void ShowNewValue(TKelCustomEdit *edit) {
  if (edit->Null())
    edit->SetNull(false);
  else
    edit->Display();
}

// The value setters' rule: a new value, or any value given to a null editor, is
// stored, ends the null state and shows.
template <typename T> void SetEditorValue(TKelCustomEdit *edit, T &field, T value) {
  if (field == value && !edit->Null()) return;
  field = value;
  ShowNewValue(edit);
}

// The stored value a float editor takes from its text. `text` is what is read,
// `typed` what is compared with the current display. With full accuracy a text that
// still shows the current value keeps the stored value with all its digits; `shown`
// formats a displayed number as the editor would.
struct TFloatReading {
  QObject *Sender;
  QString Text;
  QString Typed;
  Extended Stored;
  Extended Scale;
  bool FullAccuracy;
  TKelFormat Format;
};
Extended ReadFloatText(const TFloatReading &reading, const TKelConvertFloatEvent &onConvert,
                       const std::function<QString(Extended)> &shown);

} // namespace kel
