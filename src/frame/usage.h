#pragma once
#include <string>
#include <vector>

namespace zet {

/// The usage text's lines for the program's own file name.
std::vector<std::string> UsageLines(const std::string& name);
/// Writes the usage text at the cursor and ends the run with exit code 1.
[[noreturn]] void ShowUsage();
/// The usage text and this port's notes on its options, drives and run log.
std::string HelpText(const std::string& name);

}  // namespace zet
