/*
 * Divides the 80 x 25 screen into a main, a status and a configuration window and moves output
 * between them. Console output goes to one window at a time, so `rows` remembers where writing
 * continues in each, and a Select function restores window, colours and row together. CommandStart
 * draws the frame and hides the cursor; CommandEnd undoes the hiding. The area row functions write
 * at the cursor's row and expect the main window to be selected.
 */
#include "frame/display.h"

#include "frame/banner.h"
#include "frame/console.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "platform/cp437.h"
#include "platform/terminal.h"

namespace zet {

WindowRows rows;

namespace {

constexpr int kBlack = 0, kBlue = 1, kRed = 4, kWhite = 15;

// GotoXY must come last, because ConsoleWindow puts the cursor at the window's top left. `row`
// counts inside the new window.
void SelectWindow(int left, int top, int right, int bottom, int background, int row) {
  ConsoleWindow(left, top, right, bottom);
  TextBackground(background);
  TextColor(kWhite);
  GotoXY(1, row);
}

}  // namespace

void SelectFullScreen() { SelectWindow(1, 1, kScreenColumns, kScreenRows, kBlack, kScreenRows); }

void SelectMainWindow() { SelectWindow(3, 7, 78, 20, kBlack, rows.MainRow); }

void MainLine() {
  SelectMainWindow();
  ConsoleWriteLn();
}

void SelectStatusWindow() { SelectWindow(3, 22, 30, 23, kRed, rows.StatusRow); }

void StatusLine() {
  SelectStatusWindow();
  ConsoleWriteLn();
}

void StatusMessage(std::string_view text) {
  StatusLine();
  ConsoleWrite(text);
  // After the first message this is row 2, the window's last, so the next StatusLine scrolls and
  // the newest message stands at the bottom.
  rows.StatusRow = WhereY();
}

void SelectConfigWindow() { SelectWindow(31, 22, 78, 23, kBlue, rows.ConfigRow); }

void ShowBanner(const Command& command) {
  // A command without a title (DOWNLD) draws no banner at all.
  if (command.bannerTitle.empty()) return;
  WriteTitleBox(command.bannerTitle);
  GotoXY(1, 4);
  WriteTableTop(*command.table);
  WriteTableFoot(*command.table);
}

void RedrawAreaTable(const Command& command) {
  if (command.firstAreaTable == nullptr) return;
  // Row 4 is meant on the full screen, so that window must be selected. The foot on rows 21 to 24
  // stays as drawn.
  GotoXY(1, 4);
  WriteTableTop(*command.firstAreaTable);
  GotoXY(1, 1);
}

void CommandStart(const Command& command) {
  LogLine(std::string("■■■ "_cp) + std::string(command.logTitle));
  SelectFullScreen();
  ClrScr();
  ShowBanner(command);
  StatusLine();
  // StatusLine has left the status window selected, so this clears just its two rows and paints
  // them red.
  ClrScr();
  ConsoleWrite(std::string("■ Reading the Config File : "_cp) + run.ConfigFileName);
  LogLine(" + Reading the Config File : " + run.ConfigFileName);
  HideCursor();
}

void CommandEnd() { ShowCursor(); }

// The compact edition sets the working shape (scan line 15, an underline)
// and then the ordinary one, keeping nothing.
void HideCursor() {
  if (console.shapedCursor) {
    SetCursorShape(CursorShape::Underline);
    return;
  }
  // Calls should alternate with ShowCursor: hiding twice would keep false here, and the cursor
  // would stay hidden afterwards.
  console.keptCursorVisible = console.screen.cursorVisible;
  SetCursorVisible(false);
}

void ShowCursor() {
  if (console.shapedCursor) SetCursorShape(CursorShape::Normal);
  else SetCursorVisible(console.keptCursorVisible);
}

void SaveScreen() { console.saved.cells = console.screen.cells; }

void RestoreScreen() {
  console.screen.cells = console.saved.cells;
  // The cells were replaced without a console function, so the terminal has to be told here.
  // Cursor, window and colours keep their current values.
  TerminalChanged(console.screen);
}

void StartAreaRowLine(bool& rowShown) {
  if (rowShown) {
    // MainLine goes one row below rows.MainRow, which is not advanced here; the writer has to save
    // its row there for the next area to land below.
    MainLine();
  } else {
    rows.MainRow = 1;
    SelectMainWindow();
  }
  rowShown = true;
}

void WriteAreaRowName(int area, std::string_view name) {
  GotoXY(1, WhereY());
  // Padded, so that a shorter name rewritten over a longer one leaves nothing behind.
  ConsoleWrite(ZeroPad3(area) + std::string(" │ "_cp) + PadRight(name.substr(0, 41), 40));
}

void WriteAreaRow(int area, std::string_view name, std::int64_t files, std::int64_t bytes,
                  CountWidths widths) {
  WriteAreaRowName(area, name);
  WriteAreaCounts(files, bytes, widths);
}

void WriteAreaCounts(std::int64_t files, std::int64_t bytes, CountWidths widths) {
  int row = WhereY();
  // Columns 49 and 61 are screen columns 51 and 63, where the two-column table has its joints. The
  // padding lets a new count cover the old one.
  GotoXY(49, row);
  ConsoleWrite(std::string("│"_cp) + PadLeft(CountText(files), widths.first));
  GotoXY(61, row);
  ConsoleWrite(std::string("│"_cp) + PadLeft(CountText(bytes), widths.second));
}

}  // namespace zet
