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

ListSettings& Settings() { return listMaker.settings; }

// A second list opened in one section: the first one is finished first, as
// at the end of a section, so that its areas do not end up in the second.
void OnListFile(std::string_view value) {
  FinishOpenedList();
  Settings().ListFile = std::string(value);
  OpenCommandList();
}

void OnAddFile(std::string_view value) {
  std::string name(value);
  Settings().AddFile = name;
  if (!listMaker.head.IsOpen()) {
    LogLine("  ! ADDFILE " + name + " skipped : no list is open");
    return;
  }
  if (FileExists(name)) {
    IncludeFile(listMaker.head, name);
    return;
  }
  LogLine("ADDFILE line of the Config file");
  LogLine("Included file : " + name + " Not Found ...");
  LogWhere(name);
}

void OnMaxDesc(std::string_view value) {
  if (!ParseWholeNumber(value == "*" ? "0" : value, Settings().MaxDesc)) FailWithCode(10, "MAXDESC", value);
}

// An AREA line walks its areas into the list opened in this section; the
// list of an earlier section is finished and closed by now.
void OnArea(std::string_view value) {
  if (Settings().ListFile.empty() || value.empty()) return;
  if (!listMaker.ListOpened) {
    LogLine("  ! AREA=" + std::string(value) + " skipped : no list opened in this section");
    return;
  }
  StartCommandContents();
  BuildList(*run.Current, value);
  listMaker.FirstAreaDone = true;
}

struct ListKey {
  std::string_view key;
  void (*act)(std::string_view value);
};
constexpr ListKey kListKeys[] = {
    {"LISTFILE", OnListFile},
    {"ADDFILE", OnAddFile},
    {"ARCCMD", [](std::string_view v) { Settings().ArcCmd = std::string(v); }},
    {"ARCDIZ", [](std::string_view v) { Settings().ArcDiz = std::string(v); }},
    {"ARCCMT", [](std::string_view v) { Settings().ArcCmt = std::string(v); }},
    {"ARCADD", [](std::string_view v) { listProgram.ArcAdd = std::string(v); }},
    {"ADDSUM", [](std::string_view v) { listProgram.AddSum = std::string(v); }},
    {"DELASCII", [](std::string_view v) { Settings().DelAscii = SwitchOn(v); }},
    {"PRIVATE", [](std::string_view v) { Settings().Private = SwitchOn(v); }},
    {"MAXDESC", OnMaxDesc},
    {"DATE", [](std::string_view v) { listProgram.Date = std::string(v); }},
    {"AREA", OnArea},
};

// The keys the rows name are the keys handled here.
static_assert([] {
  if (std::size(kListKeys) != std::size(kListMakerKeys)) return false;
  for (std::size_t i = 0; i < std::size(kListKeys); ++i)
    if (kListKeys[i].key != kListMakerKeys[i]) return false;
  return true;
}());

void ActOnListLine(const ConfigLine& line) {
  const std::string& key = line.key;
  const std::string& value = line.value;
  if (ApplyCommandKey(key, value)) return;
  for (const ListKey& entry : kListKeys)
    if (entry.key == key) entry.act(value);
}

void EndListSection() {
  listMaker.FirstAreaDone = false;
  listMaker.AreaRowShown = false;
  if (listMaker.ListOpened) {
    CompleteCommandList();
    SelectFullScreen();
    ClrScr();
    ShowBanner(*run.Current);
  }
  rows.StatusRow = 1;
}

void DeleteAsciiList() {
  const ListSettings& s = Settings();
  if (s.DelAscii && FileExists(s.ListFile)) CheckDos(EraseFile(s.ListFile));
}

}  // namespace

void ReadListSection(std::string_view header, const ListMaker& maker) {
  listMaker.Reset();
  listMaker.maker = &maker;
  SectionHooks hooks;
  hooks.beforeSearch = [] { listMaker.ListOpened = listMaker.HtmlHeaderWritten = false; };
  hooks.startSection = [] {
    Settings().ResetSectionKeys();
    listMaker.counters = {};
  };
  hooks.onLine = ActOnListLine;
  hooks.endSection = EndListSection;
  ReadSections(header, hooks);
  DeleteAsciiList();
  StatusMessage("■ Successfull"_cp);
  LogLine("■■■ Successfull"_cp);
}

}  // namespace zet
