#include "execcmd/exec_command.h"

#include "config/config_reader.h"
#include "execcmd/exec_area.h"
#include "execcmd/exec_run.h"
#include "filelst/area_walk.h"
#include "frame/display.h"
#include "frame/run_log.h"
#include "platform/cp437.h"

namespace zet {

namespace {

void ActOnExecLine(ExecRun& exec, const ConfigLine& line) {
  const std::string& key = line.key;
  const std::string& value = line.value;
  if (key == "EXECFCMD") {
    exec.spec = ParseCommandSpec(value);
  } else if (key == "AREA") {
    auto treat = [&exec](std::int32_t n, const CurrentArea& area) { ExecArea(exec, n, area); };
    AreaLine(value, {"■ list for command to exec"_cp, treat}, exec.walk);
  }
}

}  // namespace

void RunExecCommand(const Command&) { ReadExecSection(); }

void ReadExecSection() {
  ExecRun exec;
  SectionHooks hooks;
  hooks.onLine = [&exec](const ConfigLine& line) { ActOnExecLine(exec, line); };
  ReadSections("[EXECCMD]", hooks);
  StatusMessage("■ Successfull"_cp);
  LogLine("■ Successfull"_cp);
}

}  // namespace zet
