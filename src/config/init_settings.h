#pragma once
#include <string>
#include <string_view>

namespace zet {

/// The keys of [INIT], in ZetFL and in the compact edition.
inline constexpr std::string_view kInitKeys[] = {"BBS", "PATH", "PATH2NOD", "DISPLAY", "NOCPRGHT", "DEFAULT"};
inline constexpr std::string_view kCompactInitKeys[] = {"BBS", "PATH", "DISPLAY", "NOCPRGHT"};

/// The [INIT] settings, read once at start-up and shared by all commands.
struct InitSettings {
  std::string BoardName, TriBBSPath, NodePath, DisplayPath, NoCredits, DefaultCommands;
  bool CreditsOff() const { return NoCredits == "YES"; }
  void Reset() { *this = InitSettings{}; }
};
/// The run's, as start-up read them: only read after.
extern InitSettings init;

/// The first [INIT] section of the run's configuration file; `onPath` is
/// given each PATH line's path as it is read, so that the board's data
/// files are counted at once.
InitSettings ReadInitSection(void (*onPath)(const std::string& path));

}  // namespace zet
