#pragma once
// Writing a parsed board to the host.
#include "boardfixture/board_model.h"
#include "boardfixture/host_tree.h"

namespace zet::fixture {

/// MWORK\FAREA.DAT, USERS.SPF, SYSDAT1.DAT, MCONF.DAT, USERS.DAT,
/// NETWORK.DAT (as the layout has them, less the omitted) and TRIBBS.SYS.
void WriteDataFiles(const Board& board, HostTree& tree);

/// The area's directories, its FILES.LST and the files on disk.
void WriteAreaFiles(const Board& board, int areaNumber, HostTree& tree, BoardSummary& summary);

}  // namespace zet::fixture
