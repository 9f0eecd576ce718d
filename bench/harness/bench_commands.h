#pragma once
// The rows of the board benchmark: each command with the plans it is paired
// with. The lean floor reads exactly the inputs the command needs, once, in
// 128 KiB reads; writes exactly its outputs, once, the files one run
// publishes synced together as one set; and starts exactly the children it
// must. It keeps what the program promises of them: each input is asked
// for the board's write lock when it is opened, and the run log is written
// line by line. The design baseline does what the program's design does
// with its bytes: every list read again for each screen, each list maker's
// body through a part, each published file synced on its own.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "harness/bench_board.h"
#include "harness/byte_moves.h"
#include "harness/process_run.h"

namespace zet::bench {

/// A file or directory a command wrote, kept under this name by --outputs.
struct Kept {
  std::filesystem::path from;
  std::string as;
};

using Plan = std::function<void(const BenchBoard&, ByteMoves&)>;

struct BenchCommand {
  const char* label;
  std::vector<std::string> words;  ///< option word and configuration file
  /// Entries the command reads, for the time per entry.
  std::function<std::int64_t(const BenchBoard&)> entriesRead;
  /// The two plans, the run log aside (both write it line by line); the
  /// command's outputs are there from a first run.
  Plan design, floor;
  /// What the command writes, for --outputs.
  std::function<std::vector<Kept>(const BenchBoard&)> outputs;
  /// Once before the first run, given the command's run: what the board
  /// needs for this command.
  std::function<void(const BenchBoard&, const RunRequest&)> setUp = {};
  /// Before every run of either side, untimed: for a command that changes
  /// the board, the board as it was before.
  std::function<void(const BenchBoard&)> reset = {};
  const char* program = "zetfl";  ///< beside the timed zetfl

  /// The configuration file the command reads.
  std::string ConfigFile() const { return words.size() > 1 ? words[1] : "ZETFL.CFG"; }
};

/// The commands on the board of the current layout.
std::vector<BenchCommand> BoardCommands();
/// zetfile MKLIST on the same board in the older layout.
std::vector<BenchCommand> OlderCommands();
/// EXECCMD running a real program for every file of one area.
std::vector<BenchCommand> ExecCommands();

}  // namespace zet::bench
