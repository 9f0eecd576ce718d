#pragma once
// The driver of MKLIST, LASTUP and HTMLLIST: every section of the command's
// name is read as a script, each key acting when its line is read.
#include <string_view>

namespace zet {

/// Entry of the three commands; OptionWord names the one to run.
void RunListMaker();
/// Every occurrence of `header` ("[MKLIST]") read and acted on; then
/// DELASCII.
void ReadListSection(std::string_view header);

}  // namespace zet
