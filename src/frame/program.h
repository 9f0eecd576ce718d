#pragma once
// What an edition's program offers on its command line, and how a run of it
// ends; its main installs one.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/table_layout.h"

namespace zet {

/// One command of the program: its option word, its entry and what the
/// frame shows and reads for it. Rows are passed down by reference, so that
/// nothing below the dispatcher needs to know the word.
struct Command {
  std::string_view word;
  void (*run)(const Command& command) = nullptr;
  std::string_view logTitle{};     ///< after "■■■ " in the run log
  std::string_view bannerTitle{};  ///< the title box's text up to the version
  std::string_view section{};      ///< the configuration section it reads
  const TableLayout* table = nullptr;           ///< the banner's area table
  const TableLayout* firstAreaTable = nullptr;  ///< replaces it at the first area, if any
  std::span<const std::string_view> keys{};     ///< the keys its section knows
};

/// The row of `word`; none when the program has no such command.
const Command* FindCommand(std::span<const Command> commands, std::string_view word);

struct ProgramTable {
  /// Answered at once, without configuration or run log.
  std::span<const Command> served;
  std::span<const Command> commands;
  /// What ALL runs, in order; words the program does not know are passed over.
  std::span<const std::string_view> allSequence;
  /// The usage text's lines for the program's own file name.
  std::vector<std::string> (*usageLines)(const std::string& name) = nullptr;
  /// What --help writes.
  std::string (*helpText)(const std::string& name) = nullptr;
  /// The end of a successful run.
  void (*endOfRun)() = nullptr;
  /// The keys of [INIT].
  std::span<const std::string_view> initKeys{};
  /// No option word shows the usage text at once, before the run log (else
  /// the DEFAULT list runs).
  bool optionRequired = false;
};

}  // namespace zet
