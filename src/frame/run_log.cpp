#include "frame/run_log.h"

#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "platform/run_exit.h"

namespace zet {

namespace {
}

struct RunLogState {
  TextOut file;
};
RunLogState runLog;

void OpenRunLog() {
  runLog.file.Close();
  CheckDos(runLog.file.Create(kRunLogName));
}

// Each line is in the file once logged: a run stopped by any means leaves
// its trace up to its last line.
void LogLine(std::string_view text) {
  if (!runLog.file.IsOpen()) return;
  runLog.file.WriteLine(text);
  runLog.file.Flush();
}

void CloseRunLog() { runLog.file.Close(); }

void LogWhere(std::string_view dosPath) { LogLine("    " + DescribeDosPath(dosPath)); }

bool RunLogIsOpen() { return runLog.file.IsOpen(); }

}  // namespace zet
