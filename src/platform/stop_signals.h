#pragma once
// The signals that stop a run: the interrupt key (SIGINT), SIGTERM and
// SIGHUP. The handler only notes the signal; the run checks for it each time
// it reads, writes or waits, and ends there through its one exit path, as a
// run-time error does: outputs not yet published whole are dropped, the run
// log gets its last line, the terminal is left clean. A second signal while
// the first is pending stops the program at once.
#include <span>
#include <string>

namespace zet {

/// Handlers for the three; one ignored when the program started (nohup, a
/// background job) stays ignored.
void CatchStopSignals();
/// Ends the run with 128 + the signal's number when one came; only once.
void StopIfSignalled();
/// A stop signal that came, whether or not the run has ended on it yet.
struct NotedStopSignal {
  int signal = 0;  ///< 0 when none came
  /// The kernel sent it: the terminal's interrupt key and hang-up reach
  /// every process of its foreground group, a child of this one too.
  bool fromKernel = false;
};
NotedStopSignal PendingStopSignal();
/// SIGINT, SIGTERM and SIGHUP.
std::span<const int> StopSignals();
/// "SIGTERM" and the like.
std::string SignalName(int signal);

}  // namespace zet
