#pragma once
// --check's look at one KEY=value line: values the commands would read as
// something other than what the operator meant.
#include <string>
#include <string_view>

namespace zet {

struct ConfigValueLine {
  std::string_view header;  ///< the section's: "[MKLIST]"
  std::string_view key;
  std::string_view value;   ///< as the edition delivers it
  bool asWritten = false;   ///< the edition keeps this key's value as written
};

/// What is wrong with the value, for the operator; empty when nothing is.
std::string ValueMistake(const ConfigValueLine& line);

/// The line holds bytes above 127, and all of them read as UTF-8: a text
/// saved by an editor that does not write code page 437.
bool HoldsUtf8Text(std::string_view line);

}  // namespace zet
