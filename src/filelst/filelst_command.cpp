#include "filelst/filelst_command.h"

#include <string>

#include "config/config_reader.h"
#include "config/switches.h"
#include "filelst/area_walk.h"
#include "filelst/filelst_state.h"
#include "filelst/list_pass.h"
#include "filelst/list_row.h"
#include "filelst/new_list.h"
#include "frame/display.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "platform/cp437.h"
#include "tribbs/board_data.h"

namespace zet {

std::string NotDone() { return run.DryRun ? " (dry run: not done)" : ""; }

namespace {

void TreatListArea(FileListRun& fileList, std::int32_t n, const CurrentArea& area) {
  fileList.areaNumber = n;
  if (area.ListPath.find(':') == std::string::npos) {
    fileList.counts = {};
    StartListRow(n, area.Name, fileList.counts);
    LogLine("  - Error         : No FILES.LST found");
  }
  MaintainList(fileList, n, area);
}

// Ties a key to the member it sets, so a new switch needs a table row here, a field in
// FileListSettings and its name in kFileListKeys.
struct Switch {
  std::string_view key;
  bool FileListSettings::*value;
};
constexpr Switch kSwitches[] = {
    {"MODLST", &FileListSettings::ModLst},   {"ADD2LST", &FileListSettings::Add2Lst},
    {"CHKSIZE", &FileListSettings::ChkSize}, {"CHKDATE", &FileListSettings::ChkDate},
    {"SORTLST", &FileListSettings::SortLst}, {"SORTONLY", &FileListSettings::SortOnly},
};

void OnSectionLine(FileListRun& fileList, const AreaWalk& walk, const ConfigLine& line) {
  for (const Switch& s : kSwitches)
    if (line.key == s.key) fileList.settings.*s.value = SwitchOn(line.value);
  if (line.key == "AREA") AreaLine(line.value, walk, fileList.walk);
}

}  // namespace

void RunFileListCommand(const Command&) { ReadFileListSection(); }

void ReadFileListSection() {
  FileListRun fileList;
  auto treat = [&fileList](std::int32_t n, const CurrentArea& area) { TreatListArea(fileList, n, area); };
  const AreaWalk walk{"■ Checking the list"_cp, treat};
  if (run.DryRun) LogLine("  ! Dry run : nothing on the board is changed");
  SectionHooks hooks;
  hooks.onLine = [&](const ConfigLine& line) { OnSectionLine(fileList, walk, line); };
  ReadSections("[FILELST]", hooks);
  StatusMessage("■ Successfull"_cp);
  LogLine("■ Successfull"_cp);
}

}  // namespace zet
