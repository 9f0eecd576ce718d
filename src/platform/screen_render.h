#pragma once
// Screen cells turned into output bytes: ANSI redraws for a terminal, plain
// UTF-8 lines for a file or pipe. CP437 becomes UTF-8 here and nowhere else.
#include <string>

#include "platform/screen_cells.h"

namespace zet {

/// The bytes that turn what the terminal shows (`drawn`; taken as unknown
/// when `known` is false) into `screen`: changed runs of each row with cursor
/// moves and colours, then the cursor's place and visibility. Empty when
/// nothing changed. `drawn` becomes `screen`.
std::string AnsiRedraw(ScreenCells& drawn, bool known, const ScreenCells& screen);

/// The screen as UTF-8 lines ending in "\n", trailing blanks removed and
/// trailing empty lines dropped.
/// The last row that shows anything (a character or a coloured background);
/// 1 for an empty screen.
int LastShownRow(const ScreenCells& screen);
std::string ScreenAsText(const ScreenCells& screen, int columns = kScreenColumns);

}  // namespace zet
