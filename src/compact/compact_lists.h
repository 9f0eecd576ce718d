#pragma once
// The list makers of the compact edition, MKLIST, LASTUP and DOWNLD: the
// list header and table of contents go straight into the list file, the area
// blocks into the body file "tmplist.tmp", appended to the list line by line
// when the section ends.
#include <string_view>

namespace zet {

inline constexpr std::string_view kCompactBody = "tmplist.tmp";

/// Entry of the three commands; OptionWord names the one to run.
void RunCompactListMaker();

}  // namespace zet
