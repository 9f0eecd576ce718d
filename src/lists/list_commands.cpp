#include "lists/list_commands.h"

#include <string>

#include "archive/archive_list.h"
#include "frame/display.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "html/html_list.h"
#include "lists/ascii_bodies.h"
#include "lists/list_merge.h"
#include "lists/list_open.h"
#include "lists/list_settings.h"
#include "platform/cp437.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

void ArchiveFinishedList() {
  const ListSettings& s = listMaker.settings;
  ArchiveList({s.ArcCmd, IsHtmlList() ? s.ArcFile : s.ListFile, s.ArcDiz, s.ArcCmt, listProgram.ArcAdd,
               listProgram.Index});
}

}  // namespace

bool IsHtmlList() { return run.OptionWord == "HTMLLIST"; }

bool ApplyCommandKey(std::string_view key, std::string_view value) {
  return IsHtmlList() && ApplyHtmlKey(key, value);
}

void OpenCommandList() {
  if (IsHtmlList()) OpenIndexPage();
  else OpenList();
}

void FinishOpenedList() {
  if (!listMaker.ListOpened) return;
  CompleteCommandList();
  listMaker.FirstAreaDone = listMaker.HtmlHeaderWritten = false;
  listMaker.counters = {};
}

void StartCommandContents() {
  if (IsHtmlList()) {
    if (!listMaker.HtmlHeaderWritten) WriteIndexHead();
    listMaker.HtmlHeaderWritten = true;
  } else if (!listMaker.FirstAreaDone) {
    StartContents();
  }
}

void ListArea(std::string_view word) {
  StatusMessage(std::string("■ Analyzing Area : "_cp) + IntText(listMaker.AreaNumber));
  std::string_view listPath = board.area.ListPath;
  if (word == "MKLIST") ListAreaAscii(listPath);
  if (word == "LASTUP") ListAreaNew(listPath);
  if (word == "HTMLLIST") ListAreaHtml(listPath);
}

void CompleteCommandList() {
  if (IsHtmlList()) WriteIndexFoot();
  else CompleteList();
  listMaker.ListOpened = false;
  if (!listMaker.settings.ArcCmd.empty()) ArchiveFinishedList();
}

}  // namespace zet
