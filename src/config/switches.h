#pragma once
// The configuration's one-letter switches, turned into flags where their
// lines are read.
#include <string_view>

namespace zet {

/// On when the value's first letter is "Y" (the reader has upper-cased it:
/// "Y", "YES" and "yes" are on); an empty value is off.
constexpr bool SwitchOn(std::string_view value) { return value.starts_with('Y'); }
/// The compact edition's PRIVATE: on only when the whole value is "Y".
constexpr bool WholeValueIsY(std::string_view value) { return value == "Y"; }

}  // namespace zet
