#pragma once
// A number editor in a shown, active window, created under English settings ("."
// decimals, "," thousands) that are restored when the form goes.

#include "platform/KelFormatSettings.h"
#include "tests/editors/EditFormFixture.h"
#include "tests/support/KelTestSupport.h"

namespace kel::test {

struct EnglishSettings {
  EnglishSettings() { FormatSettings() = EnglishDMY(); }
  TFormatSettingsGuard Restore;
};

// The settings come first: an editor copies the locale's separators when it is made.
template <typename Edit> struct NumForm : EnglishSettings, EditForm<Edit> {
  Edit &E = *this->Editor;
  // Waits for a focus given back later (bounds and conversion errors).
  bool EditorRegainsFocus() {
    return QTest::qWaitFor([this] { return E.hasFocus(); }, 1000);
  }
};

} // namespace kel::test
