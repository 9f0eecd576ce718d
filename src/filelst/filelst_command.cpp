/*
 * Runs the FILELST command: its sections are read line by line, switches are stored as they come,
 * and each AREA line is walked immediately. For every area walked, the list is first reconciled
 * with the directories and then, if SORTLST is on, sorted. The steps share fileList, which holds
 * the switches, the counts and, in a dry run, the rebuilt list that the sort judges in place of
 * the file.
 */
#include "filelst/filelst_command.h"

#include <string>

#include "config/config_reader.h"
#include "filelst/area_walk.h"
#include "filelst/filelst_state.h"
#include "filelst/list_row.h"
#include "filelst/reconcile_list.h"
#include "filelst/sort_file_list.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/errors.h"
#include "frame/file_helpers.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "platform/cp437.h"
#include "tribbs/board_data.h"

namespace zet {

FileListState fileList;

std::string NotDone() { return run.DryRun ? " (dry run: not done)" : ""; }

// Clears what one run leaves behind, switches included, so each run starts from the defaults.
// newList is not touched here; OpenNewList and PublishNewList govern it.
void FileListState::Reset() {
  settings = {};
  counts = {};
  areaNumber = 0;
  listCreated = leftAlone = false;
  listedNames.clear();
  reportedHidden.clear();
  directoryCounter = 0;
  twinNames.clear();
  dryRunList.reset();
}

namespace {

bool HasDrive(std::string_view path) { return path.find(':') != std::string_view::npos; }

// A dry run sorts the list as its reconciliation would have left it.
SortOutcome SortOutcomeInArea(const std::string& listPath, std::int16_t sortType) {
  // In a dry run nothing is written: the rebuilt list is judged if reconciliation made one, else
  // the file on disk is read, as happens with SORTONLY.
  if (!run.DryRun) return SortFileList(listPath, sortType);
  if (fileList.dryRunList) return SortOutcomeOf(*fileList.dryRunList, sortType);
  TextIn list;
  CheckDos(list.Open(listPath));
  std::vector<std::string> lines;
  while (!list.AtEnd()) lines.push_back(list.ReadLine());
  return SortOutcomeOf(lines, sortType);
}

void SortArea(std::int32_t n) {
  StatusLine();
  ConsoleWriteLn(std::string("■ Sorting   area : "_cp) + IntText(n));
  // Taken after the status text is written, so the row recorded is the one on which the cursor now
  // stands.
  rows.StatusRow = WhereY();
  const std::string& listPath = board.area.ListPath;
  const std::optional<std::vector<std::string>>& rebuilt = fileList.dryRunList;
  // No sort for an area whose directories could not be read, a path without a drive, or a list
  // that exists neither on disk nor as a dry run's rebuilt copy.
  if (fileList.leftAlone || !HasDrive(listPath) || !(rebuilt || FileExists(listPath))) return;
  SortOutcome outcome = SortOutcomeInArea(listPath, static_cast<std::int16_t>(board.area.SortType));
  LogLine("  + Sorting " + StripBlanks(listPath));
  if (outcome == SortOutcome::Sorted) LogLine("    - Done !" + NotDone());
  else if (outcome == SortOutcome::TooManyEntries) LogLine("   - Too Many Files to sort .. aborted");
  else LogLine("   - Already Sorted .... No works");
}

void TreatListArea(std::int32_t n) {
  // Must be set before a row is started, because StartListRow prints this number.
  fileList.areaNumber = n;
  if (!HasDrive(board.area.ListPath)) {
    // Cleared so that the row does not show the previous area's counts; ReconcileList, which
    // clears them too, runs only later.
    fileList.counts = {};
    StartListRow();
    LogLine("  - Error         : No FILES.LST found");
  }
  ReconcileList();
  // SORTONLY merely skips the maintenance inside ReconcileList; whether a sort follows depends on
  // SORTLST alone.
  if (fileList.settings.SortLst) SortArea(n);
}

constexpr AreaWalk kListWalk{"■ Checking the list"_cp, TreatListArea};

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

// Order within the configuration matters: an AREA line is walked with the switches as they stand
// at that moment, so a switch placed below it affects only later areas. Any value that does not
// begin with a capital "Y" turns its switch off.
void OnSectionLine() {
  for (const Switch& s : kSwitches)
    if (config.ConfigKey == s.key) fileList.settings.*s.value = config.ConfigValue.starts_with('Y');
  if (config.ConfigKey == "AREA") AreaLine(config.ConfigValue, kListWalk);
}

}  // namespace

void RunFileListCommand(const Command& command) {
  CommandStart(command);
  ReadFileListSection();
  CommandEnd();
}

void ReadFileListSection() {
  // Both resets come before the reading, since OnSectionLine acts during it; they are not repeated
  // between sections, so switches carry over from one to the next.
  fileList.Reset();
  areaWalk.Reset();
  if (run.DryRun) LogLine("  ! Dry run : nothing on the board is changed");
  SectionHooks hooks;
  hooks.onLine = OnSectionLine;
  ReadSections("[FILELST]", hooks);
  StatusMessage("■ Successfull"_cp);
  LogLine("■ Successfull"_cp);
}

}  // namespace zet
