#include "lists/list_driver.h"

#include <string>

#include "config/config_reader.h"
#include "config/switches.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/errors.h"
#include "frame/file_helpers.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "lists/area_walk.h"
#include "lists/include_file.h"
#include "lists/list_commands.h"
#include "lists/list_maker.h"
#include "lists/list_settings.h"
#include "platform/cp437.h"

namespace zet {

namespace {

// A second list opened in one section: the first one is finished first, as
// at the end of a section, so that its areas do not end up in the second.
void OnListFile(ListRun& listRun, std::string_view value) {
  FinishOpenedList(listRun);
  listRun.settings.ListFile = std::string(value);
  OpenCommandList(listRun);
}

void OnAddFile(ListRun& listRun, std::string_view value) {
  std::string name(value);
  listRun.settings.AddFile = name;
  if (!listRun.head.IsOpen()) {
    LogLine("  ! ADDFILE " + name + " skipped : no list is open");
    return;
  }
  if (FileExists(name)) {
    IncludeFile(listRun.head, name);
    return;
  }
  LogLine("ADDFILE line of the Config file");
  LogLine("Included file : " + name + " Not Found ...");
  LogWhere(name);
}

void OnMaxDesc(ListRun& listRun, std::string_view value) {
  if (!ParseWholeNumber(value == "*" ? "0" : value, listRun.settings.MaxDesc)) FailWithCode(10, "MAXDESC", value);
}

// An AREA line walks its areas into the list opened in this section; the
// list of an earlier section is finished and closed by now.
void OnArea(ListRun& listRun, std::string_view value) {
  if (listRun.settings.ListFile.empty() || value.empty()) return;
  if (!listRun.ListOpened) {
    LogLine("  ! AREA=" + std::string(value) + " skipped : no list opened in this section");
    return;
  }
  StartCommandContents(listRun);
  BuildList(listRun, *run.Current, value);
  listRun.FirstAreaDone = true;
}

struct ListKey {
  std::string_view key;
  void (*act)(ListRun& listRun, std::string_view value);
};
constexpr ListKey kListKeys[] = {
    {"LISTFILE", OnListFile},
    {"ADDFILE", OnAddFile},
    {"ARCCMD", [](ListRun& l, std::string_view v) { l.settings.ArcCmd = std::string(v); }},
    {"ARCDIZ", [](ListRun& l, std::string_view v) { l.settings.ArcDiz = std::string(v); }},
    {"ARCCMT", [](ListRun& l, std::string_view v) { l.settings.ArcCmt = std::string(v); }},
    {"ARCADD", [](ListRun& l, std::string_view v) { l.program.ArcAdd = std::string(v); }},
    {"ADDSUM", [](ListRun& l, std::string_view v) { l.program.AddSum = std::string(v); }},
    {"DELASCII", [](ListRun& l, std::string_view v) { l.settings.DelAscii = SwitchOn(v); }},
    {"PRIVATE", [](ListRun& l, std::string_view v) { l.settings.Private = SwitchOn(v); }},
    {"MAXDESC", OnMaxDesc},
    {"DATE", [](ListRun& l, std::string_view v) { l.program.Date = std::string(v); }},
    {"AREA", OnArea},
};

// The keys the rows name are the keys handled here.
static_assert([] {
  // Compared first, so that the loop cannot index past the shorter table.
  if (std::size(kListKeys) != std::size(kListMakerKeys)) return false;
  for (std::size_t i = 0; i < std::size(kListKeys); ++i)
    if (kListKeys[i].key != kListMakerKeys[i]) return false;
  return true;
}());

void ActOnListLine(ListRun& listRun, const ConfigLine& line) {
  const std::string& key = line.key;
  const std::string& value = line.value;
  if (ApplyCommandKey(listRun, key, value)) return;
  for (const ListKey& entry : kListKeys)
    if (entry.key == key) entry.act(listRun, value);
}

void EndListSection(ListRun& listRun) {
  listRun.FirstAreaDone = false;
  listRun.AreaRowShown = false;
  if (listRun.ListOpened) {
    CompleteCommandList(listRun);
    SelectFullScreen();
    ClrScr();
    ShowBanner(*run.Current);
  }
  rows.StatusRow = 1;
}

void DeleteAsciiList(const ListSettings& s) {
  if (s.DelAscii && FileExists(s.ListFile)) CheckDos(EraseFile(s.ListFile));
}

}  // namespace

void ReadListSection(std::string_view header, const ListMaker& maker, const ListColumns& columns,
                     ListProgramSettings& program) {
  ListRun listRun(program);
  listRun.maker = &maker;
  listRun.columns = columns;
  SectionHooks hooks;
  hooks.beforeSearch = [&listRun] { listRun.ListOpened = listRun.HtmlHeaderWritten = false; };
  hooks.startSection = [&listRun] {
    listRun.settings.ResetSectionKeys();
    listRun.counters = {};
  };
  hooks.onLine = [&listRun](const ConfigLine& line) { ActOnListLine(listRun, line); };
  hooks.endSection = [&listRun] { EndListSection(listRun); };
  ReadSections(header, hooks);
  DeleteAsciiList(listRun.settings);
  StatusMessage("■ Successfull"_cp);
  LogLine("■■■ Successfull"_cp);
}

}  // namespace zet
