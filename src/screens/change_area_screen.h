#pragma once
// One change-area screen file: "dirs" + level + ".bbs" in the display
// directory, listing the areas a caller of that level may enter.
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/dos_file.h"
#include "screens/screen_state.h"

namespace zet {

/// What a screen does with each area walked: whether and how it is listed.
using ScreenAreaVisit = std::function<void(TextOut& screenFile, ScreenArea& area, std::int16_t level)>;

/// Writes the screen for `levelText` ("10", "ALL"), each area handed to `visit`.
void BuildChangeAreaScreen(ScreenRun& screens, std::string_view levelText, const ScreenAreaVisit& visit);
/// SCREEN's rule: the area is listed by its level and the PRIVATE setting.
void VisitScreenArea(ScreenRun& screens, TextOut& screenFile, ScreenArea& area, std::int16_t level);
/// The area's line with its list's counts; adds them to the totals.
void WriteAreaLine(ScreenRun& screens, TextOut& screenFile, ScreenArea& area);
/// "■ Analyzing Area : " + n, and its trace line as the edition's `form` logs it.
void ShowAnalyzingArea(const ScreenForm& form, int area);

}  // namespace zet
