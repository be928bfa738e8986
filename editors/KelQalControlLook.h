#pragma once
// What the suite's controls share in looking alike, whatever Qt widget they are
// built on (line edit, combo box, panel): the state colours put into the palette,
// the parent's colour, the special-colour decision, and which focus changes count
// as entering or leaving a control.

#include "common/KelQalGlobals.h"
#include "editors/KelEditorsExport.h"
#include "platform/ui/KelColors.h"

#include <QPalette>

class QFocusEvent;
class QObject;
class QWidget;

namespace kel {

class TKelBaseStartEditColorSet;
class TPopupMenu;

/// Whether a focus change of Control enters or leaves it. A window switch, a context
/// menu, a drop-down list or a message box is neither: focus that goes to another
/// window (a popup's list takes it as an ordinary focus change) comes back.
KEL_EDITORS_EXPORT bool EntersOrLeaves(const QFocusEvent *event, const QWidget &Control);

/// The palette system colours are read from: the parent's, since the control's own
/// palette carries the state colours put there.
KEL_EDITORS_EXPORT QPalette SystemPaletteOf(const QWidget &Control);

/// The parent's background as a colour of the suite.
KEL_EDITORS_EXPORT TColor ParentColorOf(const QWidget &Control);

/// Puts the state colours into the palette roles that paint Control's face: Base and
/// Text, and also Button and ButtonText for a face drawn as a button (a list that
/// cannot be typed into). clNone and clDefault leave a role as it is.
KEL_EDITORS_EXPORT void ApplyStatePalette(QWidget &Control, TColor Color, TColor FontColor,
                                          bool ButtonFace = false);
/// Gives Control's font the state's style.
KEL_EDITORS_EXPORT void ApplyStateFont(QWidget &Control, TFontStyles FontStyle);

/// Whether the special colours apply now (by the set's SpecialColorType): Handler is
/// asked for escEvent, Menu decides escPopup and escAutoPopup.
KEL_EDITORS_EXPORT bool DecideSpecialColor(const TKelBaseStartEditColorSet &Set,
                                           const TKelSpecialColorEvent &Handler, QObject *Sender,
                                           const TPopupMenu *Menu);

} // namespace kel
