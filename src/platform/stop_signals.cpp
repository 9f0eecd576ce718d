#include "platform/stop_signals.h"

#include <signal.h>
#include <string.h>

#include "platform/run_exit.h"
#include "platform/terminal.h"

namespace zet {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Read and written by the handler: plain volatile flags, nothing else.
volatile sig_atomic_t pendingSignal = 0;
volatile sig_atomic_t pendingFromKernel = 0;

struct StopSignalState {
  bool thrown = false;
};
StopSignalState stopSignals;

void NoteSignal(int signal, siginfo_t* info, void*) {
  if (pendingSignal != 0) {
    TerminalLeaveCleanInSignal();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    return;
  }
  pendingFromKernel = info != nullptr && info->si_code == SI_KERNEL;
  pendingSignal = signal;
}

}  // namespace

void CatchStopSignals() {
  for (int signal : kStopSignals) {
    struct sigaction previous {};
    ::sigaction(signal, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_sigaction = NoteSignal;
    sigemptyset(&action.sa_mask);
    for (int other : kStopSignals) sigaddset(&action.sa_mask, other);
    // Interrupted calls go on: the run notices the signal at its next check.
    action.sa_flags = SA_RESTART | SA_SIGINFO;
    ::sigaction(signal, &action, nullptr);
  }
}

void StopIfSignalled() {
  int signal = pendingSignal;
  if (signal == 0 || stopSignals.thrown) return;
  stopSignals.thrown = true;
  throw RunExit{128 + signal, false, signal};
}

NotedStopSignal PendingStopSignal() {
  int signal = pendingSignal;
  return {signal, signal != 0 && pendingFromKernel != 0};
}

std::span<const int> StopSignals() { return kStopSignals; }

std::string SignalName(int signal) {
  const char* abbreviation = ::sigabbrev_np(signal);
  return abbreviation == nullptr ? "signal " + std::to_string(signal) : std::string("SIG") + abbreviation;
}

}  // namespace zet
