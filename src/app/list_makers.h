#pragma once
// The list makers of the full edition: each command's row of steps, from
// the lists, the HTML pages and the archiver; and what the list makers of
// either edition carry over from one to the next.
#include "frame/program.h"
#include "lists/list_settings.h"

namespace zet {

/// What the list makers of the program run carry over from one to the next:
/// the process's, handed by each list maker's entry to its run.
extern ListProgramSettings listProgram;

void RunMasterList(const Command& command);
void RunNewList(const Command& command);
void RunHtmlList(const Command& command);

}  // namespace zet
