#include "platform/ui/KelEditInput.h"

#include <algorithm>

namespace kel {

QString ApplyCharCase(const QString &Text, TEditCharCase CharCase) {
  switch (CharCase) {
  case ecUpperCase: return Text.toUpper();
  case ecLowerCase: return Text.toLower();
  case ecNormal: break;
  }
  return Text;
}

QValidator::State TEditInputValidator::validate(QString &input, int &pos) const {
  if (fCharCase != ecNormal) {
    const QString cased = ApplyCharCase(input, fCharCase);
    // A case change that alters the length ("ß" to "SS") moves the caret with it.
    pos = std::clamp(pos + int(cased.size() - input.size()), 0, int(cased.size()));
    input = cased;
  }
  return fMaxLength > 0 && input.size() > fMaxLength ? Invalid : Acceptable;
}

} // namespace kel
