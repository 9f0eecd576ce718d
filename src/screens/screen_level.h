#pragma once
// Security levels are signed 16-bit, as the area records hold them.
#include <cstdint>
#include <string_view>

namespace zet {

/// The text as a whole number; 0 when it is none or lies outside 16 bits.
std::int16_t Whole16(std::string_view text);

/// The level a screen is built for: SystemLevel for "ALL", else the text as
/// a whole number.
std::int16_t ScreenLevel(std::string_view levelText);

}  // namespace zet
