#include "execcmd/exec_command.h"

#include "config/config_reader.h"
#include "execcmd/exec_area.h"
#include "execcmd/exec_state.h"
#include "filelst/area_walk.h"
#include "frame/display.h"
#include "frame/run_log.h"
#include "platform/cp437.h"

namespace zet {

namespace {

constexpr AreaWalk kExecWalk{"■ list for command to exec"_cp, ExecArea};

void ActOnExecLine(const ConfigLine& line) {
  const std::string& key = line.key;
  const std::string& value = line.value;
  if (key == "EXECFCMD") {
    executor.spec = ParseCommandSpec(value);
  } else if (key == "AREA") {
    AreaLine(value, kExecWalk);
  }
}

}  // namespace

void RunExecCommand(const Command&) { ReadExecSection(); }

void ReadExecSection() {
  executor.Reset();
  areaWalk.Reset();
  SectionHooks hooks;
  hooks.onLine = ActOnExecLine;
  ReadSections("[EXECCMD]", hooks);
  StatusMessage("■ Successfull"_cp);
  LogLine("■ Successfull"_cp);
}

}  // namespace zet
