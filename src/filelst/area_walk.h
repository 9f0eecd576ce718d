#pragma once
// The walk over the file areas of an AREA line, shared by FILELST and
// EXECCMD: each command is a row of what differs, the walk is one.
#include <cstdint>
#include <functional>
#include <string_view>

#include "lists/area_range.h"
#include "tribbs/board_data.h"

namespace zet {

/// What a command does in the walk.
struct AreaWalk {
  /// StatusWindow text when an AREA line starts ("■ Checking the list").
  std::string_view checkingMessage;
  /// The command's work on area n, after the area's run-log lines.
  std::function<void(std::int32_t n, const CurrentArea& area)> treatArea;
};

/// What the walks of one command's AREA lines have done so far; kept by the
/// command's reading of its sections.
struct AreaWalkMarks {
  bool tableStarted = false;  ///< the first AREA line redrew the area table
  bool areasCounted = false;  ///< AreaCount taken for this command
  int tick = 0;  ///< the turning bar's counter, started anew by each walk
};

/// An AREA line: a value that is not empty has its areas walked; in every
/// case the area table counts as started from now on. The board's data
/// files are counted at the first walk, so that a command with nothing to
/// walk needs no board.
void AreaLine(std::string_view value, const AreaWalk& walk, AreaWalkMarks& marks);
/// The value without blanks as a range; "*" and the ends of a range stand
/// for at most AreaCount.
AreaRange ParseAreaSpec(std::string_view value);
/// The areas first..last walked (VisitAreas), each announced before its
/// record is read, logged, treated and its directories' listings dropped.
void MaintainAreas(std::int32_t first, std::int32_t last, const AreaWalk& walk);
/// A new row of MainWindow for the area walked (the first at the top);
/// the caller writes it and the cursor stays on it.
void StartAreaRowOfWalk();

}  // namespace zet
