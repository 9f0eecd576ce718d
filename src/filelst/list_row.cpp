#include "filelst/list_row.h"

#include <string>

#include "filelst/area_walk.h"
#include "filelst/filelst_state.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "platform/cp437.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

void WriteCell(int column, std::string_view text) {
  GotoXY(column, WhereY());
  ConsoleWrite(text);
}

void WriteCounts() {
  const ReconcileCounts& c = fileList.counts;
  const std::string bar(std::string("│"_cp));
  WriteCell(49, bar + PadLeft(CountText(c.addedToList), 4));
  WriteCell(56, bar + PadRight(CountText(c.deletedFromDisk), 2));
  WriteCell(60, PadLeft(CountText(c.deletedFromList), 2));
  WriteCell(63, bar + PadLeft(CountText(c.sizeChanged), 4));
  WriteCell(70, bar + PadLeft(CountText(c.dateChanged), 4));
}

}  // namespace

void StartListRow() {
  StartAreaRowOfWalk();
  WriteAreaRowName(fileList.areaNumber, board.area.Name);
  WriteCounts();
  rows.MainRow = WhereY();
}

void ShowListCounts() {
  SelectMainWindow();
  WriteCounts();
}

}  // namespace zet
