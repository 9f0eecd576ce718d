#include "execcmd/exec_area.h"

#include <string>

#include "archive/batch_file.h"
#include "execcmd/exec_batch.h"
#include "filelst/area_walk.h"
#include "filelst/directory_search.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/progress.h"
#include "frame/run_log.h"
#include "frame/text.h"
#include "platform/cp437.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

constexpr CountWidths kSeenMatched{8, 10};

// One row per area, its counts rewritten for every file.
void ShowExecRow(ExecRun& exec, std::string_view areaName) {
  if (exec.rowArea == exec.area) {
    SelectMainWindow();
    WriteAreaCounts(exec.seen, exec.matched, kSeenMatched);
  } else {
    StartAreaRowOfWalk();
    WriteAreaRow(exec.area, areaName, exec.seen, exec.matched, kSeenMatched);
  }
  exec.rowArea = exec.area;
  rows.MainRow = WhereY();
}

}  // namespace

void ExecArea(ExecRun& exec, std::int32_t n, const CurrentArea& area) {
  exec.area = n;
  StatusMessage(std::string("■ Searching area : "_cp) + IntText(n));
  LogLine("  + Creating Bat File");
  StartBatch(exec.batch);
  LogLine("  + Updating Bat File");
  SearchAreaDirs(area, {"  + Searching on HD for files",
                        [&exec](std::string_view dir, const NameSearch&) { ExecDirectory(exec, dir); },
                        [&](std::string_view, std::string_view name) { ExecFile(exec, area.Name, name); }});
  WriteBatchTail(exec.batch, ProgramDosDirectory());
  exec.batch.Close();
  LogLine("  + Executing Bat file");
  RunBatch(exec.batch);
}

void ExecDirectory(ExecRun& exec, std::string_view dir) {
  WriteDirectoryBlock(exec.batch, dir);
  exec.seen = 0;
  exec.matched = 0;
}

void ExecFile(ExecRun& exec, std::string_view areaName, std::string_view name) {
  // Counted before the row is drawn, so that the row ends on the true counts.
  if (IsListableName(StripBlanks(name))) {
    ++exec.seen;
    if (SpecMatches(exec.spec, name)) {
      ++exec.matched;
      exec.batch.WriteLine(BuildCommandLine(exec.spec.commandTemplate, name));
    }
  }
  ProcessingTick(exec.walk.tick);
  ConsoleWrite(" S:" + ZeroPad3(exec.seen));
  StatusLine();
  ShowExecRow(exec, areaName);
}

}  // namespace zet
