#pragma once
// The break guard: while a list is being rewritten the interrupt key cannot
// stop the program; its previous handling is back once the rewrite ends.
namespace zet {

/// Saves the interrupt key's handling and ignores the key; a second
/// install before the removal does nothing.
void InstallBreakGuard();
/// Gives the interrupt key its saved handling back.
void RemoveBreakGuard();

/// The guard for the life of a scope, removed also when the run ends early.
class BreakGuarded {
 public:
  BreakGuarded() { InstallBreakGuard(); }
  ~BreakGuarded() { RemoveBreakGuard(); }
  BreakGuarded(const BreakGuarded&) = delete;
  BreakGuarded& operator=(const BreakGuarded&) = delete;
};

}  // namespace zet
