#pragma once
// Built programs started in the background, to be stopped or raced.
#include <filesystem>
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

}  // namespace zet::test
