#pragma once
// What an edit field does to the text the user types or pastes, as a Qt
// validator: keep it in one character case, and keep it within a length. Text set
// by the program is never shortened.

#include "platform/ui/KelPlatformUIExport.h"
#include <QString>
#include <QValidator>

namespace kel {

/// The case an edit field keeps its typed text in.
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
/// The frame of an edit field.
enum TBorderStyle { bsNone, bsSingle };

KEL_PLATFORMUI_EXPORT QString ApplyCharCase(const QString &Text, TEditCharCase CharCase);

/// Keeps typed and pasted text in one character case and within a length; a text the program sets
/// is never shortened.
class KEL_PLATFORMUI_EXPORT TEditInputValidator : public QValidator {
public:
  explicit TEditInputValidator(QObject *parent) : QValidator(parent) {}

  TEditCharCase CharCase() const { return fCharCase; }
  void SetCharCase(TEditCharCase Value) { fCharCase = Value; }
  /// 0: no limit.
  int MaxLength() const { return fMaxLength; }
  void SetMaxLength(int Value) { fMaxLength = Value > 0 ? Value : 0; }

  /// Puts the text into the case. Text beyond MaxLength is refused: QLineEdit then
  /// takes back the keystroke or paste that made it, but keeps a longer text that
  /// the program set.
  State validate(QString &input, int &pos) const override;

private:
  TEditCharCase fCharCase = ecNormal;
  int fMaxLength = 0;
};

} // namespace kel
