#pragma once
// Built programs started in the background, to be stopped or raced.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/e2e.h"

namespace zet::test {

struct BackgroundOptions {
  Environment env;
  /// Above 0: no file may grow past this many bytes, as on a small disk.
  long long fileSizeLimit = 0;
};

/// Starts the program as RunBuilt runs it, its output discarded; the pid.
int StartBuilt(const std::string& program, const std::vector<std::string>& words,
               const std::filesystem::path& cwd, const BackgroundOptions& options = {});
/// Its exit code, or 128 + the signal that ended it, as a shell says.
int WaitBuilt(int pid);

struct BuiltEnd {
  bool ended = false;  ///< false: still running after ten seconds, and killed
  int exitCode = -1;   ///< after an exit
  int signal = 0;      ///< the signal that ended it
};
/// Waits up to ten seconds for the program to end; kills it then.
BuiltEnd WaitBuiltAWhile(int pid);

/// How many times a race is tried: `inSuite` in the suite, kept to a few
/// seconds; more when ZET_TRIALS asks for them (a run by hand).
int Trials(int inSuite);

/// Runs from `start` (a pid) killed with SIGKILL at random moments of a run
/// that takes about `whole`, `check` after each, until 30 were killed before
/// their end (60 tries at most); a run that ended before its kill narrows
/// the moments to the time it took. How many were killed; it stops at the
/// first failure of a check.
int KillAtRandomMoments(const std::function<int()>& start, std::chrono::steady_clock::duration whole,
                        const std::function<void()>& check);

}  // namespace zet::test
