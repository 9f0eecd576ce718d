#pragma once
// One change-area screen file: "dirs" + level + ".bbs" in the display
// directory, listing the areas a caller of that level may enter.
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/dos_file.h"

namespace zet {

/// What a screen does with each loaded area: whether and how it is listed.
using ScreenAreaVisit = std::function<void(TextOut& screenFile, int area, std::int16_t level)>;

/// Writes the screen for `levelText` ("10", "ALL"), each area handed to `visit`.
void BuildChangeAreaScreen(std::string_view levelText, const ScreenAreaVisit& visit);
/// SCREEN's rule: the area is listed by its level and the PRIVATE setting.
void VisitScreenArea(TextOut& screenFile, int area, std::int16_t level);
/// Counts the current area's FILES.LST and writes its line; adds to the totals.
void WriteAreaLine(TextOut& screenFile, int area);
/// "■ Analyzing Area : " + n, and its trace line.
void ShowAnalyzingArea(int area);

}  // namespace zet
