#pragma once
#include <string>
#include <string_view>

namespace zet {

/// The keys of [INIT], in ZetFL and in the compact edition.
inline constexpr std::string_view kInitKeys[] = {"BBS", "PATH", "PATH2NOD", "DISPLAY", "NOCPRGHT", "DEFAULT"};
inline constexpr std::string_view kCompactInitKeys[] = {"BBS", "PATH", "DISPLAY", "NOCPRGHT"};

/// The [INIT] settings, set once at start-up and shared by all commands.
struct InitSettings {
  std::string BoardName, TriBBSPath, NodePath, DisplayPath, NoCredits, DefaultCommands;
  bool CreditsOff() const { return NoCredits == "YES"; }
  void Reset() { *this = InitSettings{}; }
};
extern InitSettings init;

/// The first [INIT] section; `onPath` runs as each PATH line is read, so
/// that the board's data files are counted at once.
void ReadInitSection(void (*onPath)());

}  // namespace zet
