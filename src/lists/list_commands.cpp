#include "lists/list_commands.h"

#include <string>

#include "frame/display.h"
#include "frame/text.h"
#include "lists/list_maker.h"
#include "lists/list_settings.h"
#include "platform/cp437.h"
#include "tribbs/board_data.h"

namespace zet {

bool ApplyCommandKey(ListRun& listRun, std::string_view key, std::string_view value) {
  const ListMaker& maker = *listRun.maker;
  return maker.applyKey && maker.applyKey(listRun, key, value);
}

void OpenCommandList(ListRun& listRun) { listRun.maker->openList(listRun); }

void FinishOpenedList(ListRun& listRun) {
  if (!listRun.ListOpened) return;
  CompleteCommandList(listRun);
  listRun.FirstAreaDone = listRun.HtmlHeaderWritten = false;
  listRun.counters = {};
}

void StartCommandContents(ListRun& listRun) { listRun.maker->startContents(listRun); }

void ListArea(ListRun& listRun, const CurrentArea& area) {
  StatusMessage(std::string("■ Analyzing Area : "_cp) + IntText(listRun.AreaNumber));
  listRun.maker->listArea(listRun, area);
}

void CompleteCommandList(ListRun& listRun) {
  listRun.maker->completeList(listRun);
  listRun.ListOpened = false;
  if (!listRun.settings.ArcCmd.empty()) listRun.maker->archiveList(listRun);
}

}  // namespace zet
