#pragma once
// The runtime's strict integer conversions and its general float text: what an
// inspector row holds for a number.

#include "platform/KelPlatformExport.h"
#include "platform/KelTypes.h"

#include <QString>
#include <QStringView>
#include <cstdint>

namespace kel {

/// An optional sign and decimal digits, nothing else (no blanks); raises
/// EConvertError "'S' is not a valid integer value" for anything else and for a
/// number beyond the type.
KEL_PLATFORM_EXPORT int32_t StrToInt(QStringView S);
/// Digits only, up to 4294967295.
KEL_PLATFORM_EXPORT uint32_t StrToUInt(QStringView S);

/// The shortest usual text of a float: up to 15 significant digits, trailing zeros
/// dropped, the exponent form ("1E20", "1.5E-7") for magnitudes C's %g writes so,
/// the format settings' decimal separator; "NAN", "INF", "-INF".
KEL_PLATFORM_EXPORT QString FloatToStr(Extended Value);

} // namespace kel
