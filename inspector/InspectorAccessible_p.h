#pragma once
// What the inspector tells assistive technology. The bar is a group of panels;
// a panel is a list named by its caption, expanded while open, whose items are
// its rows; a row is a list item named by its caption, with its text as value.
// The keyboard's place in the bar is its focus child: the selected caption or
// row, or the editor of a running edit, which bears the row's caption as its name.
// So a screen reader reads caption and value of the current row, and names the
// editor when an edit starts.

#include "inspector/KelInspectorExport.h"

class QObject;

namespace kel {

class TInspectorBar;

// Installs the inspector's accessibility factory, once; the bar calls it as it is
// made.
KEL_INSPECTOR_EXPORT void EnsureInspectorAccessibility();
// Tells assistive technology that the keyboard's place in the bar moved to Target
// (a row or a panel of the bar); nothing while none listens.
KEL_INSPECTOR_EXPORT void NotifyInspectorFocus(TInspectorBar *Bar, QObject *Target);

} // namespace kel
