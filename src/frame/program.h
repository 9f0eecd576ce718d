#pragma once
// What an edition's program offers on its command line, and how a run of it
// ends; its main installs one.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zet {

/// An option word and what it runs.
struct Command {
  std::string_view word;
  void (*run)();
};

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
  /// No option word shows the usage text at once, before the run log (else
  /// the DEFAULT list runs).
  bool optionRequired = false;
};

}  // namespace zet
