#pragma once
// One timed run of a program: wall time from spawn to exit, process start-up
// included, and the program's own peak resident size.
#include <filesystem>
#include <string>
#include <vector>

namespace zet::bench {

struct Measure {
  double seconds = 0;
  long peakKb = 0;
};

struct RunRequest {
  std::vector<std::string> argv;      ///< argv[0] is the program's path
  std::filesystem::path dir;          ///< current directory of the run
  std::vector<std::string> extraEnv;  ///< "NAME=value", before the inherited ones
  /// Where standard output goes: empty keeps the bench's own (a terminal
  /// pane), otherwise this file is created (/dev/null to discard).
  std::filesystem::path output = "/dev/null";
};

/// Runs the program to its end; throws when it cannot start or does not
/// exit with code 0.
Measure TimedRun(const RunRequest& request);

}  // namespace zet::bench
