#pragma once
// The fixed full-screen layout: title box, area table, status and
// configuration windows, the remembered rows, the closing screen.
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/program.h"

namespace zet {

/// Rows inside their windows where the next writer continues: the screen's,
/// one per process like the console, set back at each command's reading of
/// its sections.
struct WindowRows {
  int MainRow = 1, StatusRow = 1, ConfigRow = 1;
  /// MainWindow holds an area row of the walk over the command's AREA lines.
  bool AreaRowShown = false;
  void Reset() { *this = WindowRows{}; }
};
extern WindowRows rows;

void SelectFullScreen();   ///< black/white, cursor at column 1, row 25
void SelectMainWindow();   ///< columns 3-78, rows 7-20, cursor at MainRow
void MainLine();
void SelectStatusWindow(); ///< columns 3-30, rows 22-23, red
void StatusLine();
/// StatusLine, the message, StatusRow saved: the usual "■ ..." progress step.
void StatusMessage(std::string_view text);
void SelectConfigWindow(); ///< columns 31-78, rows 22-23, blue
/// The command's title box and area table on FullScreen.
void ShowBanner(const Command& command);
/// At the first area: the command's other table, if it has one.
void RedrawAreaTable(const Command& command);
/// Run log title line, banner, config-file status line, cursor hidden.
void CommandStart(const Command& command);
/// The cursor shown again.
void CommandEnd();
void HideCursor();
void ShowCursor();
void SaveScreen();
void RestoreScreen();
void ClosingScreen(std::string_view name, std::string_view version, std::string_view text);
/// The closing screen's four pattern lines, the thanks, the pattern back
/// and an empty line.
void ClosingPattern();

/// PadLeft widths of the two counts of an area row: files and bytes for the
/// list makers, files seen and matched (8, 10) for EXECCMD.
struct CountWidths {
  int first = 9, second = 13;
};

/// The area's row of MainWindow on the cursor's row: ZeroPad3 number,
/// " │ ", 41 characters of name (blank-padded), "│" + files in 10 at window
/// column 49, "│" + bytes in 14 at 61, both in the edition's number form. Rewritten in
/// place as the counts grow.
void WriteAreaRow(int area, std::string_view name, std::int64_t files, std::int64_t bytes,
                  CountWidths widths = {});
/// Cursor to a new area row of MainWindow: the first one (`rowShown` still
/// false, then set) at the top, each further one below the last.
void StartAreaRowLine(bool& rowShown);
/// The row's head on the cursor's row: ZeroPad3 number, " │ ", 41
/// characters of name, blank-padded; each command writes its counts after it.
void WriteAreaRowName(int area, std::string_view name);
/// Only the two counts of the row on the cursor's row: what changes per entry.
void WriteAreaCounts(std::int64_t files, std::int64_t bytes, CountWidths widths = {});

}  // namespace zet
