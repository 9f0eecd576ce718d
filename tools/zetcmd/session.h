#pragma once
// What zetcmd remembers from line to line: the current drive, each drive's
// current directory, whether lines are echoed, the last program's exit code.
#include <map>
#include <string>
#include <string_view>

#include "platform/dos_path.h"

namespace zet::cmd {

struct Session {
  char drive = 0;                         ///< current drive letter; 0 outside every drive
  std::map<char, std::string> directory;  ///< host directory of each drive visited
  bool echo = true;
  int exitCode = 0;
  /// Bare program names and the host programs they lead to (empty: none).
  std::map<std::string, std::string> programs;
  void Reset() { *this = Session{}; }
};
extern Session session;

/// The path begins with a drive letter and ":".
bool HasDrive(std::string_view path);

/// Takes the current drive from the process's current directory.
void StartSession();
/// A path as this session means it: "\DIR" lies on the current drive, while a
/// path beginning with "/" is a host path.
std::string SessionPath(std::string_view path);
HostPath ResolveInSession(std::string_view path);
/// The current directory as a DOS path ("C:\LISTS").
std::string CurrentDosDirectory();

/// A line to standard output or standard error, with a DOS line end.
void Say(std::string_view text);
void Complain(std::string_view text);

/// "X:" alone: makes drive X current, in the directory it had.
void ChangeDrive(char letter);
/// CD and CHDIR with their argument (empty: show the current directory).
void ChangeDirectory(std::string_view argument);

}  // namespace zet::cmd
