#include "platform/break_guard.h"

#include <signal.h>

namespace zet {

namespace {

// The process has one interrupt key, so one guard.
struct BreakGuardState {
  bool installed = false;
  struct sigaction previous {};  ///< the handling the guard replaced
};
BreakGuardState breakGuard;

}  // namespace

void InstallBreakGuard() {
  if (breakGuard.installed) return;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  if (::sigaction(SIGINT, &ignore, &breakGuard.previous) == 0) breakGuard.installed = true;
}

void RemoveBreakGuard() {
  if (!breakGuard.installed) return;
  ::sigaction(SIGINT, &breakGuard.previous, nullptr);
  breakGuard.installed = false;
}

}  // namespace zet
