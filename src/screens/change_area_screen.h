#pragma once
// One change-area screen file: "dirs" + level + ".bbs" in the display
// directory, listing the areas a caller of that level may enter.
#include <string_view>

#include "platform/dos_file.h"
#include "screens/drop_file.h"

namespace zet {

/// Writes the screen for `levelText` ("10", "ALL"). With a caller (LOGON)
/// areas are chosen by the caller's access, else by the SCREEN rule.
void BuildChangeAreaScreen(std::string_view levelText, const DropFileCaller* caller = nullptr);
/// Counts the current area's FILES.LST and writes its line; adds to the totals.
void WriteAreaLine(TextOut& screenFile, int area);
/// "■ Analyzing Area : " + n, and its trace line.
void ShowAnalyzingArea(int area);

}  // namespace zet
