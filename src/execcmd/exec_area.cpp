#include "execcmd/exec_area.h"

#include <string>

#include "archive/batch_file.h"
#include "execcmd/exec_batch.h"
#include "execcmd/exec_state.h"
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

ExecState executor;

void ExecState::Reset() {
  spec = {};
  batch.Close();
  area = rowArea = seen = matched = 0;
}

namespace {

constexpr CountWidths kSeenMatched{8, 10};

constexpr DirectorySearch kExecSearch{"  + Searching on HD for files", ExecDirectory, ExecFile};

// One row per area, its counts rewritten for every file.
void ShowExecRow() {
  if (executor.rowArea == executor.area) {
    SelectMainWindow();
    WriteAreaCounts(executor.seen, executor.matched, kSeenMatched);
  } else {
    StartAreaRowOfWalk();
    WriteAreaRow(executor.area, board.area.Name, executor.seen, executor.matched, kSeenMatched);
  }
  executor.rowArea = executor.area;
  rows.MainRow = WhereY();
}

}  // namespace

void ExecArea(std::int32_t n) {
  executor.area = n;
  StatusMessage(std::string("■ Searching area : "_cp) + IntText(n));
  LogLine("  + Creating Bat File");
  StartBatch(executor.batch);
  LogLine("  + Updating Bat File");
  SearchAreaDirs(kExecSearch);
  WriteBatchTail(executor.batch, ProgramDosDirectory());
  executor.batch.Close();
  LogLine("  + Executing Bat file");
  RunBatch(executor.batch);
}

void ExecDirectory(std::string_view dir, const NameSearch&) {
  WriteDirectoryBlock(executor.batch, dir);
  executor.seen = 0;
  executor.matched = 0;
}

void ExecFile(std::string_view, std::string_view name) {
  // Counted before the row is drawn, so that the row ends on the true counts.
  if (IsListableName(StripBlanks(name))) {
    ++executor.seen;
    if (SpecMatches(executor.spec, name)) {
      ++executor.matched;
      executor.batch.WriteLine(BuildCommandLine(executor.spec.commandTemplate, name));
    }
  }
  ProcessingTick();
  ConsoleWrite(" S:" + ZeroPad3(executor.seen));
  StatusLine();
  ShowExecRow();
}

}  // namespace zet
