#pragma once
// Local time as the C library computes it, TZ honoured.
#include <cstdint>
#include <ctime>

#include "platform/dos_file.h"

namespace zet {

std::tm LocalTimeOf(std::int64_t unixSeconds);

/// DOS date and time of a host time stamp: two-second steps, and the years
/// DOS can store (1980 to 2107), earlier and later times clamped to them.
DosDateTime DosTimeOf(std::int64_t unixSeconds);

}  // namespace zet
