#pragma once
#include <string>

namespace zet {

/// The [INIT] settings, set once at start-up and shared by all commands.
struct InitSettings {
  std::string BoardName, TriBBSPath, NodePath, DisplayPath, NoCredits, DefaultCommands;
  bool CreditsOff() const { return NoCredits == "YES"; }
  void Reset() { *this = InitSettings{}; }
};
extern InitSettings init;

void ReadInitSection();

}  // namespace zet
