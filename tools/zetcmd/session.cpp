/*
 * Keeps the current drive and a host directory for each drive visited, on top of the process's
 * single working directory. StartSession fills in the first entry; ChangeDrive and ChangeDirectory
 * then move the process and update the record together, and SessionPath uses the current drive to
 * complete paths. The record changes only after a move has succeeded, so a failed command leaves
 * the session as it was.
 */
#include "session.h"

#include <cstdio>
#include <filesystem>

#include "frame/text.h"
#include "platform/process.h"

namespace zet::cmd {

Session session;

namespace {

// Upper case makes "c:" and "C:" share one entry in the directory map.
char DriveLetter(std::string_view path) { return UpperCase(path.substr(0, 1))[0]; }

void WriteTo(std::FILE* stream, std::string_view text) {
  // The length is passed explicitly because a string_view need not end in a null character.
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fputs("\r\n", stream);
  // Children write to the same stream: what zetcmd says must come first.
  std::fflush(stream);
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

/// The host directory a drive was left in, else its root; empty when unmapped.
std::string DirectoryOfDrive(char letter) {
  if (auto known = session.directory.find(letter); known != session.directory.end())
    return known->second;
  HostPath root = ResolveExisting(std::string(1, letter) + ":\\");
  return root.error == 0 ? root.path : std::string();
}

}  // namespace

bool HasDrive(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

void Say(std::string_view text) { WriteTo(stdout, text); }

void Complain(std::string_view text) { WriteTo(stderr, text); }

void StartSession() {
  std::string cwd = CurrentHostDirectory();
  std::string dos = HostToDos(cwd);
  // When the starting directory has no drive letter, the session is left without a current drive.
  if (!HasDrive(dos)) return;
  session.drive = DriveLetter(dos);
  session.directory[session.drive] = cwd;
}

std::string SessionPath(std::string_view path) {
  // A leading backslash means the root of the current drive: on C, "\FILES" becomes "C:\FILES".
  // Other paths pass unchanged.
  if (path.starts_with('\\') && session.drive != 0)
    return std::string(1, session.drive) + ":" + std::string(path);
  return std::string(path);
}

HostPath ResolveInSession(std::string_view path) { return ResolveExisting(SessionPath(path)); }

std::string CurrentDosDirectory() { return HostToDos(CurrentHostDirectory()); }

void ChangeDrive(char letter) {
  letter = DriveLetter(std::string_view(&letter, 1));
  std::string target = DirectoryOfDrive(letter);
  if (target.empty() || ChangeHostDirectory(target) != 0) {
    Complain("Invalid drive specification");
    return;
  }
  // The old drive's entry stays in the map, so going from C: to D: and back returns to the
  // directory C: was left in.
  session.drive = letter;
  session.directory[letter] = target;
}

void ChangeDirectory(std::string_view argument) {
  std::string_view path = Trimmed(argument);
  if (path.empty()) {
    Say(CurrentDosDirectory());
    return;
  }
  char drive = HasDrive(path) ? DriveLetter(path) : session.drive;
  // A drive alone, as in "CD D:", only reports that drive's directory and changes nothing.
  if (HasDrive(path) && path.size() == 2) {
    std::string directory = DirectoryOfDrive(drive);
    if (directory.empty()) Complain("Invalid drive specification");
    else Say(HostToDos(directory));
    return;
  }
  HostPath target = ResolveInSession(path);
  std::error_code failed;
  if (target.error != 0 || !std::filesystem::is_directory(target.path, failed)) {
    Complain("Invalid directory");
    return;
  }
  // The process moves only for the current drive. "CD D:\FILES" given on C: is just recorded, and
  // takes effect when "D:" is entered later.
  if (drive == session.drive && ChangeHostDirectory(target.path) != 0) {
    Complain("Invalid directory");
    return;
  }
  session.directory[drive] = target.path;
}

}  // namespace zet::cmd
