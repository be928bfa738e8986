#pragma once
// What the UI controller needs of a control it serves. The controller lives below
// the controls, so it knows them only through this interface: each control says
// what kind it is, and the controller's broadcast table decides which of the three
// pushes that kind receives.

#include "uisettings/KelUISettingsExport.h"
#include <QObject>

namespace kel {

/// The kinds of control a controller serves, in the order the broadcast tests them.
enum TKelUIClientKind {
  eckEditor,   ///< single-line editors and their descendants
  eckComboBox, ///< drop-down lists
  eckBtnPanel, ///< composite editors with buttons
  eckPanel,    ///< other composite panels: listed, but their inner editors register themselves
};

/// What a control gives the UI controller that serves it: its kind, and the three pushes (colours,
/// redraw, display).
class KEL_UISETTINGS_EXPORT TKelUIClient {
public:
  virtual TKelUIClientKind UIClientKind() const = 0;
  /// The colour set in use changed: recompute the state colours.
  virtual void UpdateColorSet() = 0;
  /// The flat look changed: redraw the frame (or apply the control's style afresh).
  virtual void Redraw() = 0;
  /// A null or blank rule or the number format changed: show the value afresh.
  virtual void Display() = 0;

protected:
  ~TKelUIClient() = default;
};

} // namespace kel
