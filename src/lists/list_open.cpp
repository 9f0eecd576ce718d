#include "lists/list_open.h"

#include <string>

#include "config/init_settings.h"
#include "frame/console.h"
#include "frame/created_at.h"
#include "frame/display.h"
#include "frame/errors.h"
#include "frame/run_log.h"
#include "lists/list_layout.h"
#include "lists/list_settings.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/dos_path.h"
#include "tribbs/board_data.h"

namespace zet {

void OpenList(ListRun& listRun) {
  const std::string& name = listRun.settings.ListFile;
  StatusMessage(std::string("■ Making list : "_cp) + name);
  LogLine(std::string(" ■ Making list : "_cp) + name);
  listRun.ListOpened = true;
  if (listRun.head.Create(kHeadPart) != 0) ListCreationFailed(name);
  WriteLines(listRun.head, ListHeaderLines(init.BoardName, init.CreditsOff(), CreatedAtText(TimeOfDay(), Today())));
  CountBoardFiles();
  listRun.totals = {};
}

void ListCreationFailed(std::string_view listName) {
  SelectFullScreen();
  ClrScr();
  ConsoleWriteLn("                <<<Error>>>");
  ConsoleWriteLn();
  ConsoleWriteLn("Problem detected while creating list");
  ConsoleWriteLn();
  ConsoleWriteLn("List :" + std::string(listName));
  ConsoleWriteLn();
  ConsoleWriteLn("Check your config to see if the path is valid");
  ConsoleWriteLn();
  ConsoleWriteLn("Exiting whith error-level 1");
  LogLine("  ! Problem detected while creating list : " + std::string(listName));
  LogWhere(listName);
  ExitWithCode(1, "cannot create the list " + DescribeDosPath(listName));
}

void StartContents(ListRun& listRun) {
  WriteLines(listRun.head, ContentsHeadLines());
  CheckDos(listRun.body.Create(kBodyPart));
}

void StartAsciiContents(ListRun& listRun) {
  if (!listRun.FirstAreaDone) StartContents(listRun);
}

}  // namespace zet
