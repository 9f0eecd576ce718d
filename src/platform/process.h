#pragma once
// Child programs. A child is always started directly from its file, never
// through a shell: each argument reaches it as one argument, whatever
// characters it holds.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zet {

/// How a child ended.
struct ChildEnd {
  int startError = 0;  ///< DOS error number when it did not start, else 0
  int exitCode = 0;    ///< after a normal end
  /// The signal that ended it (or that stopped the run before it started);
  /// 0 after a normal end.
  int signal = 0;
  /// Ended by the interrupt key (SIGINT).
  bool Interrupted() const;
  /// Ended for writing past the limit of LimitFileSize.
  bool OverFileSizeLimit() const;
};

struct ChildSetup {
  std::string program;            ///< host path of the program file
  std::vector<std::string> args;  ///< the arguments after the program name
  std::string directory;          ///< host directory it runs in; empty = ours
  bool emptyInput = false;        ///< standard input reads nothing
  std::string input;              ///< host file as standard input; empty = ours
  std::string output;             ///< host file as standard output; empty = ours
  bool appendOutput = false;      ///< `output` is written at its end
};

/// Where a captured child's output goes while it runs.
struct ChildOutput {
  std::function<void(std::string_view)> write;
  std::function<void()> idle;  ///< nothing came for a moment; may be empty
  bool withErrors = true;      ///< standard error joins standard output
};

/// Runs the child and waits for it. A stop signal (stop_signals.h) that
/// comes meanwhile is noted here as always and passed on to the child,
/// unless the terminal sent it to both; the child is waited for, and the
/// caller ends as the signal asks. While a stop signal is pending no child
/// is started. The quit key is ignored here while the child runs.
ChildEnd RunChild(const ChildSetup& setup);
/// The same with the child's standard output (and error) read through a
/// pipe and handed to `output` piece by piece.
ChildEnd RunChildCaptured(const ChildSetup& setup, const ChildOutput& output);

/// Ends this process by the same signal that ended a child, so that its own
/// parent sees the same kind of end.
[[noreturn]] void EndBySignal(int signal);

/// An existing plain file that this process may execute.
bool IsExecutableFile(const std::string& hostPath);
/// The directories of the host PATH in order, empty entries left out.
std::vector<std::string> HostSearchPath();
/// The first executable named exactly `name` along the host PATH; empty when
/// there is none.
std::string FindHostExecutable(std::string_view name);

std::string CurrentHostDirectory();
/// 0 or a DOS error number.
int ChangeHostDirectory(const std::string& hostPath);

/// Files this process and the children it starts afterwards write cannot
/// grow past `bytes`: a write beyond ends the writer (SIGXFSZ).
void LimitFileSize(std::int64_t bytes);

/// Memory the system can still give a child, in bytes, as the installed
/// services measure it.
std::int64_t AvailableMemoryBytes();
/// The host's measure.
std::int64_t HostAvailableMemoryBytes();

}  // namespace zet
