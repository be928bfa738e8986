#pragma once
// What the editors ask about the operating system: its generation and whether
// controls are drawn themed.
//
// The suite's checks name Windows releases, but what they stand for is a
// capability: "XP or later" means the desktop draws themed (visual-style)
// controls, "Vista or later" that it has the later look. On Windows the real
// version decides. Every other desktop Qt runs on draws its controls through a
// style engine, so there both answers are true.
//
// Whether themes are switched on is not a property of the Qt style: it is read,
// as the suite always read it, from the registry, here the registry stand-in of
// the platform layer. A missing key or value means themes are off, so a machine
// that never configured anything gets the plain flat drawing.

#include "platform/ui/KelPlatformUIExport.h"
#include <QString>

namespace kel {

KEL_PLATFORMUI_EXPORT bool IsWinXPOrLater();
KEL_PLATFORMUI_EXPORT bool IsWinVistaOrLater();

/// True when the theme manager's "ThemeActive" value is set to anything but "0".
/// With a program path in Name, false when that program's compatibility layers
/// carry "DISABLETHEMES".
KEL_PLATFORMUI_EXPORT bool ThemesEnabled(const QString &Name = QString());

} // namespace kel
