/*
 * Passes each step of a list section to the function the running maker's row holds for it, and
 * keeps the shared listMaker flags in step as a list is completed and the next one begins.
 */
#include "lists/list_commands.h"

#include <string>

#include "frame/display.h"
#include "frame/text.h"
#include "lists/list_maker.h"
#include "lists/list_settings.h"
#include "platform/cp437.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

const ListMaker& Maker() { return *listMaker.maker; }

}  // namespace

bool ApplyCommandKey(std::string_view key, std::string_view value) {
  return Maker().applyKey != nullptr && Maker().applyKey(key, value);
}

void OpenCommandList() { Maker().openList(); }

void FinishOpenedList() {
  if (!listMaker.ListOpened) return;
  // Completed before the counters are cleared, because an ASCII list prints them in its summary
  // box; clearing FirstAreaDone then lets the next AREA line start a new table of contents.
  CompleteCommandList();
  listMaker.FirstAreaDone = listMaker.HtmlHeaderWritten = false;
  listMaker.counters = {};
}

void StartCommandContents() { Maker().startContents(); }

void ListArea() {
  StatusMessage(std::string("■ Analyzing Area : "_cp) + IntText(listMaker.AreaNumber));
  Maker().listArea(board.area.ListPath);
}

void CompleteCommandList() {
  Maker().completeList();
  listMaker.ListOpened = false;
  if (!listMaker.settings.ArcCmd.empty()) Maker().archiveList();
}

}  // namespace zet
