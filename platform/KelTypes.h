#pragma once
// The scalar types the editor suite is written in.

#include <cfloat>
#include <cstdint>

namespace kel {

/// The suite computes in 80-bit extended precision; everything downstream assumes
/// the x87 format's 64-bit mantissa.
using Extended = long double;
static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended format");

/// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;
using TDate = TDateTime;
using TTime = TDateTime;

/// The runtime's currency type: a signed 64-bit count of ten-thousandths.
using Currency = int64_t;

} // namespace kel
