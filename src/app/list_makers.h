#pragma once
// The list makers of the full edition: each command's row of steps, from
// the lists, the HTML pages and the archiver.
#include "frame/program.h"

namespace zet {

void RunMasterList(const Command& command);
void RunNewList(const Command& command);
void RunHtmlList(const Command& command);

}  // namespace zet
