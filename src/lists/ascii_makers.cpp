/*
 * Defines the two ASCII list makers as tables of functions and runs them through RunListMaker.
 * They open, start and complete a list alike and differ in the area body and the word for files.
 */
#include "lists/list_maker.h"

#include "lists/ascii_bodies.h"
#include "lists/list_merge.h"
#include "lists/list_open.h"
#include "lists/list_settings.h"

namespace zet {

namespace {

// The table of contents starts at the section's first AREA line.
void StartAsciiContents() {
  // VisitArea sets the flag once an area has been listed, so later AREA lines add to the same
  // table.
  if (!listMaker.FirstAreaDone) StartContents();
}

constexpr ListMaker kMasterList{.listArea = ListAreaAscii,
                                .openList = OpenList,
                                .startContents = StartAsciiContents,
                                .completeList = CompleteList};
constexpr ListMaker kNewList{.listArea = ListAreaNew,
                             .openList = OpenList,
                             .startContents = StartAsciiContents,
                             .completeList = CompleteList,
                             .filesWord = " New Files"};

}  // namespace

void RunMasterList(const Command& command) { RunListMaker(command, kMasterList); }

void RunNewList(const Command& command) { RunListMaker(command, kNewList); }

}  // namespace zet
