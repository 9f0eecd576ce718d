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

ListSettings& Settings() { return listMaker.settings; }

// The list file itself takes the place of the head part.
TextOut& List() { return listMaker.head; }

void RedrawCommandScreen() {
  SelectFullScreen();
  ClrScr();
  ShowBanner(*run.Current);
}

void MergeBody() {
  StatusMessage("■ Merging Master File"_cp);
  LogLine(" + Merging and Clearing Master File");
  AppendPartLines(kCompactBody, List());
  List().Close();
}

// The compact edition's list: in the list file the header H1-H7 (LISTFILE),
// the ADDFILE lines, the head of the table of contents C1-C5 (ADDFILE), a
// line per area (none for DOWNLD) and, at the section's end, the foot
// F1-F4; then the body file appended: the area blocks and the summary box
// S1-S8 without S5.
void CompleteCompactList(const CompactListCommand& command) {
  ListMakerState& list = listMaker;
  WriteLines(list.body, SummaryBoxLines(init.BoardName, list.counters, list.totals, command.filesWord, false));
  WriteLines(List(), ContentsFootLines(list.totals));
  list.body.Close();
  MergeBody();
  list.ListOpened = false;
  const ListSettings& s = Settings();
  if (!s.ArcCmd.empty()) ArchiveCompactList({s.ArcCmd, s.ListFile, s.ArcDiz, s.ArcCmt});
  RedrawCommandScreen();
}

// What a section starts afresh: no list opened yet, no area, no counts.
void StartSectionState() {
  listMaker.ListOpened = listMaker.FirstAreaDone = listMaker.AreaRowShown = false;
  listMaker.counters = {};
}

void OnListFile(const CompactListCommand& command, const std::string& value) {
  // A second list in one section: the first is finished first, so that the
  // areas after this line do not end up in it, and the second counts its own.
  if (listMaker.ListOpened) {
    CompleteCompactList(command);
    StartSectionState();
  }
  Settings().ListFile = value;
  StatusMessage(std::string("■ Making list : "_cp) + value);
  LogLine(std::string(" ■ Making list : "_cp) + value);
  listMaker.ListOpened = true;
  // The previous list stays whole until this one is complete.
  CheckDos(List().Create(value, Publish::Whole));
  WriteLines(List(), ListHeaderLines(init.BoardName, init.CreditsOff(), CreatedAtText(TimeOfDay(), Today())));
}

void OnAddFile(const std::string& value) {
  Settings().AddFile = value;
  if (!List().IsOpen()) LogLine("  ! ADDFILE before LISTFILE : no list is open");
  IncludeFile(List(), value);
  WriteLines(List(), ContentsHeadLines());
  listMaker.body.Close();
  CheckDos(listMaker.body.Create(kCompactBody));
  CountBoardFiles();
  listMaker.totals = {};
}

void OnArea(const CompactListCommand& command, const std::string& value) {
  if (value.empty() || Settings().ListFile.empty()) return;
  BuildList(*run.Current, value, {{}, [&command](std::int32_t n) { VisitCompactArea(n, command.body); }});
  listMaker.FirstAreaDone = true;
}

void ActOnLine(const CompactListCommand& command, const ConfigLine& line) {
  const std::string& key = line.key;
  const std::string& value = line.value;
  ListSettings& s = Settings();
  if (key == "LISTFILE") OnListFile(command, value);
  if (key == "ADDFILE") OnAddFile(value);
  if (key == "ARCCMD") s.ArcCmd = value;
  if (key == "ARCDIZ") s.ArcDiz = value;
  if (key == "ARCCMT") s.ArcCmt = value;
  if (key == "ADDSUM") listProgram.AddSum = value;
  if (key == "PRIVATE") s.Private = WholeValueIsY(value);
  if (key == "DATE") listProgram.Date = value;
  if (key == "AREA") OnArea(command, value);
}

void ReadCompactListSection(std::string_view header, const CompactListCommand& command) {
  listMaker.Reset();
  // Private areas are listed unless a PRIVATE line says otherwise.
  Settings().Private = true;
  SectionHooks hooks;
  hooks.startSection = StartSectionState;
  hooks.onLine = [&command](const ConfigLine& line) { ActOnLine(command, line); };
  hooks.endSection = [&command] {
    listMaker.FirstAreaDone = false;
    if (listMaker.ListOpened) CompleteCompactList(command);
  };
  ReadSections(header, hooks);
  StatusMessage("■ Successfull"_cp);
  LogLine("■■■ Successfull"_cp);
}

}  // namespace

void RunCompactMasterList(const Command& command) { ReadCompactListSection(command.section, kMasterList); }

void RunCompactNewList(const Command& command) { ReadCompactListSection(command.section, kNewList); }

void RunDownloadList(const Command& command) { ReadCompactListSection(command.section, kDownloadList); }

}  // namespace zet
