#pragma once
// Ending an entry: what leaving a field does to its value (convert, redisplay,
// check bounds, report), run now and answered with whether it passed, in the way a
// delegate fixes up and then commits. Editors, lists and composite editors
// implement it (a composite runs it on whichever part has the focus); the field's
// own focus-out runs it, and whoever ends an edit without moving the focus (an
// inspector link) calls it and takes the value only when it passed.

#include "editors/KelEditorsExport.h"

namespace kel {

/// An editor whose entry can be ended without moving the focus (EndEntry): convert, redisplay,
/// check and report, then say whether the entry passed. Links and delegates call it before they
/// commit.
class KEL_EDITORS_EXPORT TKelEntry {
public:
  virtual ~TKelEntry() = default;
  /// True when the entry passed. A failed entry has been reported (message box or
  /// event, as the editor's rules say) and keeps the text as typed. Asked again
  /// before anything changed, it answers without running or reporting twice.
  virtual bool EndEntry() = 0;
};

} // namespace kel
