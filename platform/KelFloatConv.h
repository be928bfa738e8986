#pragma once
// The runtime's strict decimal float conversion: an optional sign, digits with at
// most one decimal separator, and an optional exponent ("E" or "e", an optional
// sign, digits). Nothing else is accepted, blanks included. The decimal separator
// is the one of the format settings unless given.

#include "platform/KelPlatformExport.h"
#include "platform/KelTypes.h"

#include <QChar>
#include <QString>
#include <QStringView>

namespace kel {

/// False for text outside the grammar and for values beyond the extended range;
/// Value is then left unchanged. The result is the correctly rounded nearest value.
KEL_PLATFORM_EXPORT bool TryStrToFloat(QStringView S, Extended &Value, QChar DecimalSeparator);
KEL_PLATFORM_EXPORT bool TryStrToFloat(QStringView S, Extended &Value);

/// As TryStrToFloat, raising EConvertError "'S' is not a valid floating point value".
KEL_PLATFORM_EXPORT Extended StrToFloat(QStringView S);

/// The EConvertError that StrToFloat raises for S.
[[noreturn]] KEL_PLATFORM_EXPORT void RaiseInvalidFloat(QStringView S);

} // namespace kel
