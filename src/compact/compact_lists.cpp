#include "compact/compact_lists.h"

#include <string>

#include "compact/compact_archive.h"
#include "compact/compact_area.h"
#include "config/config_reader.h"
#include "config/init_settings.h"
#include "config/switches.h"
#include "frame/console.h"
#include "frame/created_at.h"
#include "frame/display.h"
#include "frame/errors.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "lists/area_walk.h"
#include "lists/include_file.h"
#include "lists/list_layout.h"
#include "lists/list_merge.h"
#include "lists/list_settings.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

/// What tells the three list makers apart.
struct CompactListCommand {
  CompactBody body;
  std::string_view filesWord;  ///< end of the summary box's S6
};
constexpr CompactListCommand kMasterList{CompactBody::EveryLine, " Files"};
constexpr CompactListCommand kNewList{CompactBody::NewEntries, " New Files"};
constexpr CompactListCommand kDownloadList{CompactBody::HeadOnly, " New Files"};

void RedrawCommandScreen() {
  SelectFullScreen();
  ClrScr();
  ShowBanner(*run.Current);
}

// The list file itself takes the place of the head part.
void MergeBody(TextOut& list) {
  StatusMessage("■ Merging Master File"_cp);
  LogLine(" + Merging and Clearing Master File");
  AppendPartLines(kCompactBody, list);
  list.Close();
}

// The compact edition's list: in the list file the header H1-H7 (LISTFILE),
// the ADDFILE lines, the head of the table of contents C1-C5 (ADDFILE), a
// line per area (none for DOWNLD) and, at the section's end, the foot
// F1-F4; then the body file appended: the area blocks and the summary box
// S1-S8 without S5.
void CompleteCompactList(ListRun& list, const CompactListCommand& command) {
  WriteLines(list.body, SummaryBoxLines(init.BoardName, list.counters, list.totals, command.filesWord, false));
  WriteLines(list.head, ContentsFootLines(list.totals));
  list.body.Close();
  MergeBody(list.head);
  list.ListOpened = false;
  const ListSettings& s = list.settings;
  if (!s.ArcCmd.empty()) ArchiveCompactList({s.ArcCmd, s.ListFile, s.ArcDiz, s.ArcCmt});
  RedrawCommandScreen();
}

// What a section starts afresh: no list opened yet, no area, no counts.
void StartSectionState(ListRun& list) {
  list.ListOpened = list.FirstAreaDone = list.AreaRowShown = false;
  list.counters = {};
}

void OnListFile(ListRun& list, const CompactListCommand& command, const std::string& value) {
  // A second list in one section: the first is finished first, so that the
  // areas after this line do not end up in it, and the second counts its own.
  if (list.ListOpened) {
    CompleteCompactList(list, command);
    StartSectionState(list);
  }
  list.settings.ListFile = value;
  StatusMessage(std::string("■ Making list : "_cp) + value);
  LogLine(std::string(" ■ Making list : "_cp) + value);
  list.ListOpened = true;
  // The previous list stays whole until this one is complete.
  CheckDos(list.head.Create(value, Publish::Whole));
  WriteLines(list.head, ListHeaderLines(init.BoardName, init.CreditsOff(), CreatedAtText(TimeOfDay(), Today())));
}

void OnAddFile(ListRun& list, const std::string& value) {
  list.settings.AddFile = value;
  if (!list.head.IsOpen()) LogLine("  ! ADDFILE before LISTFILE : no list is open");
  IncludeFile(list.head, value);
  WriteLines(list.head, ContentsHeadLines());
  list.body.Close();
  CheckDos(list.body.Create(kCompactBody));
  CountBoardFiles();
  list.totals = {};
}

void OnArea(ListRun& list, const CompactListCommand& command, const std::string& value) {
  if (value.empty() || list.settings.ListFile.empty()) return;
  auto visit = [&](std::int32_t n, const CurrentArea& area) { VisitCompactArea(list, n, area, command.body); };
  BuildList(list, *run.Current, value, {{}, visit});
  list.FirstAreaDone = true;
}

void ActOnLine(ListRun& list, const CompactListCommand& command, const ConfigLine& line) {
  const std::string& key = line.key;
  const std::string& value = line.value;
  ListSettings& s = list.settings;
  if (key == "LISTFILE") OnListFile(list, command, value);
  if (key == "ADDFILE") OnAddFile(list, value);
  if (key == "ARCCMD") s.ArcCmd = value;
  if (key == "ARCDIZ") s.ArcDiz = value;
  if (key == "ARCCMT") s.ArcCmt = value;
  if (key == "ADDSUM") list.program.AddSum = value;
  if (key == "PRIVATE") s.Private = WholeValueIsY(value);
  if (key == "DATE") list.program.Date = value;
  if (key == "AREA") OnArea(list, command, value);
}

void ReadCompactListSection(std::string_view header, const CompactListCommand& command, const ListColumns& columns,
                            ListProgramSettings& program) {
  ListRun list(program);
  list.columns = columns;
  // Private areas are listed unless a PRIVATE line says otherwise.
  list.settings.Private = true;
  SectionHooks hooks;
  hooks.startSection = [&list] { StartSectionState(list); };
  hooks.onLine = [&](const ConfigLine& line) { ActOnLine(list, command, line); };
  hooks.endSection = [&] {
    list.FirstAreaDone = false;
    if (list.ListOpened) CompleteCompactList(list, command);
  };
  ReadSections(header, hooks);
  StatusMessage("■ Successfull"_cp);
  LogLine("■■■ Successfull"_cp);
}

}  // namespace

void RunCompactMasterList(const Command& command, const ListColumns& columns, ListProgramSettings& program) {
  ReadCompactListSection(command.section, kMasterList, columns, program);
}

void RunCompactNewList(const Command& command, const ListColumns& columns, ListProgramSettings& program) {
  ReadCompactListSection(command.section, kNewList, columns, program);
}

void RunDownloadList(const Command& command, const ListColumns& columns, ListProgramSettings& program) {
  ReadCompactListSection(command.section, kDownloadList, columns, program);
}

}  // namespace zet
