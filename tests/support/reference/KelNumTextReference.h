#pragma once
// Plain, step-by-step versions of the float parser and the fixed-point and
// scientific formatters, written for clarity over speed: QString copies at each
// step, the C library's exact decimal expansion, rounding on digit strings. Tests
// and fuzz targets compare the fast routines against them.

#include "platform/KelTypes.h"

#include <QString>

namespace kel::reference {

// As kel::ParseFloatText: false for text empty once cleaned, EConvertError for text
// that is not a number.
bool ParseFloatText(const QString &S, Extended &Value);

// As kel::FloatToFixedText / FloatToGroupedText / FloatToSciText, reading the same
// switches and format settings.
QString FloatToFixedText(Extended Value, int Decimals);
QString FloatToGroupedText(Extended Value, int Decimals, bool Lakh);
QString FloatToSciText(Extended Value, int Decimals);

} // namespace kel::reference
