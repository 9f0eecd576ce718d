#pragma once
// How a ZETFILE run begins and ends where ZetFL's differs.
#include <string>
#include <string_view>
#include <vector>

namespace zet {

/// Left empty in the current directory by every successful run.
inline constexpr std::string_view kEmptiedMergeFile = "TMPLIST.TMP";

/// The usage text; the program's name in it is fixed, not its file's.
std::vector<std::string> CompactUsageLines(const std::string& name);
/// The usage text and this port's notes.
std::string CompactHelpText(const std::string& name);
/// Run log closed, an empty "TMPLIST.TMP", the short closing screen and
/// "Exiting with error-level 0"; no elapsed time.
void EndOfCompactRun();

}  // namespace zet
