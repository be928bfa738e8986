#pragma once
// A control's own context menu, as forms name it: a menu that either pops up by
// itself on a right click (AutoPopup) or only when code asks it to.

#include "platform/ui/KelPlatformUIExport.h"
#include <QMenu>

namespace kel {

/// A control's context menu that pops up by itself on a right click (AutoPopup) or only when code
/// asks.
class KEL_PLATFORMUI_EXPORT TPopupMenu : public QMenu {
public:
  using QMenu::QMenu;
  bool AutoPopup() const { return fAutoPopup; }
  void SetAutoPopup(bool Value) { fAutoPopup = Value; }

private:
  bool fAutoPopup = true;
};

} // namespace kel
