#include "interpreter.h"

#include <filesystem>
#include <vector>

#include "archive/find_program.h"
#include "frame/text.h"
#include "platform/dos_file.h"
#include "platform/process.h"
#include "platform/stop_signals.h"
#include "redirections.h"
#include "session.h"

namespace zet::cmd {

namespace {

inline constexpr std::string_view kNullDevice = "NUL";
inline constexpr int kFileNotFound = 2;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view SkipBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::vector<std::string> SplitAtBlanks(std::string_view text) {
  std::vector<std::string> words;
  for (text = SkipBlanks(text); !text.empty(); text = SkipBlanks(text)) {
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    words.emplace_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return words;
}

bool IsDriveChange(std::string_view word, std::string_view rest) {
  // "C:" alone or followed by blanks changes the drive; with anything more behind it the line goes
  // on to be run as a program.
  return word.size() == 2 && HasDrive(word) && SkipBlanks(rest).empty();
}

struct Program {
  std::string path;  ///< host path; empty when not found
  bool batch = false;
};

/// PATH without the entries that are not absolute: those would name the
/// directory a batch file has just changed into.
std::vector<std::string> AbsoluteSearchPath() {
  std::vector<std::string> directories = HostSearchPath();
  std::erase_if(directories, [](const std::string& directory) { return !directory.starts_with('/'); });
  return directories;
}

/// A program named by a path is the file there. A bare name is never one
/// that merely lies in the current directory (an upload area, as likely as
/// not): it is looked for along PATH, then in the front-end folder, once a
/// batch, since no CD can change where it leads. A batch file is read
/// where it lies only when it is what zetcmd was given to run.
Program Locate(const std::string& word, bool inBatch) {
  bool batch = UpperCase(word).ends_with(".BAT");
  bool path = word.find_first_of("\\/:") != std::string::npos;
  if (path || (batch && !inBatch)) {
    HostPath file = ResolveInSession(word);
    if (file.error != 0 || (!batch && !IsExecutableFile(file.path))) return {};
    return {file.path, batch};
  }
  if (batch) return {};
  auto [known, fresh] = session.programs.try_emplace(word);
  if (fresh) known->second = FindProgramIn(AbsoluteSearchPath(), word);
  return {known->second, false};
}

/// A DOS path becomes its host path (of an existing file, or of one to be
/// made); a bare name of an existing file takes the case it has on the host.
/// Anything else, what begins with "/", and an option ("-t", even beside a
/// file named "-T") stays as written.
std::string HostArgument(const std::string& arg) {
  if (arg.starts_with('/') || arg.starts_with('-')) return arg;
  if (arg.find('\\') != std::string::npos || HasDrive(arg)) {
    HostPath file = ResolveInSession(arg);
    // A path that does not resolve as existing may name a file the program is to create. If that
    // fails too, the argument is passed as written.
    if (file.error != 0) file = ResolveForCreate(SessionPath(arg));
    return file.error == 0 ? file.path : arg;
  }
  HostPath file = ResolveExisting(arg);
  std::error_code failed;
  // Only regular files are renamed, so a word that matches a directory stays as written. Taking
  // the file name alone keeps the argument bare, without the host directory.
  if (file.error == 0 && std::filesystem::is_regular_file(file.path, failed))
    return std::filesystem::path(file.path).filename().string();
  return arg;
}

/// Host files of the redirections; false (and said why) when one fails.
bool OpenRedirections(const Redirected& line, ChildSetup& setup) {
  if (line.missingName) {
    Complain("Syntax error");
    return false;
  }
  if (!line.input.empty()) {
    // NUL in either case stands for the null device and skips the path lookup. Input must already
    // exist, while output below is resolved as a file to be made.
    HostPath input = UpperCase(line.input) == kNullDevice ? HostPath{"/dev/null"}
                                                          : ResolveInSession(line.input);
    if (input.error != 0) {
      Complain("File not found - " + line.input);
      return false;
    }
    setup.input = input.path;
  }
  if (!line.output.empty()) {
    HostPath output = UpperCase(line.output) == kNullDevice
                          ? HostPath{"/dev/null"}
                          : ResolveForCreate(SessionPath(line.output));
    if (output.error != 0) {
      Complain("File creation error - " + line.output);
      return false;
    }
    setup.output = output.path;
    setup.appendOutput = line.append;
  }
  return true;
}

void RunProgramLine(std::string_view text, bool inBatch) {
  Redirected line = SplitRedirections(text);
  std::vector<std::string> words = SplitAtBlanks(line.command);
  if (words.empty()) return;
  Program program = Locate(words[0], inBatch);
  if (program.batch) return RunBatchFile(program.path);
  if (program.path.empty()) {
    Complain("Bad command or file name - " + words[0]);
    session.exitCode = kFileNotFound;
    return;
  }
  ChildSetup setup;
  setup.program = program.path;
  for (std::size_t i = 1; i < words.size(); ++i) setup.args.push_back(HostArgument(words[i]));
  if (!OpenRedirections(line, setup)) {
    session.exitCode = kFileNotFound;
    return;
  }
  ChildEnd end = RunChild(setup);
  ForgetDirectoryListings();
  // A program ended by a signal ends the batch the same way, so that the
  // program that started zetcmd learns how it ended; so does a stop signal
  // zetcmd got while its program ran.
  if (end.signal != 0) EndBySignal(end.signal);
  StopIfSignalled();
  if (end.startError != 0) Complain("Cannot run " + words[0] + " : error " + std::to_string(end.startError));
  session.exitCode = end.startError != 0 ? end.startError : end.exitCode;
}

void WriteEchoed(const Redirected& line, std::string_view message) {
  if (line.output.empty()) return Say(message);
  TextOut file;
  std::string name = SessionPath(line.output);
  int error = line.append ? file.Append(name) : file.Create(name);
  // A failed append is tried again as a new file, and only a second failure is reported.
  if (error != 0 && line.append) error = file.Create(name);
  if (error != 0) return Complain("File creation error - " + line.output);
  file.WriteLine(message);
  file.Close();
}

/// ECHO, ECHO ON, ECHO OFF, ECHO text, ECHO. (an empty line).
void Echo(std::string_view text) {
  Redirected line = SplitRedirections(text);
  // RunLine calls this only for text that begins with the four letters of ECHO, in either case, so
  // the cut at 4 is in range.
  std::string_view rest = std::string_view(line.command).substr(4);
  if (rest.starts_with('.')) return WriteEchoed(line, rest.substr(1));
  // Just one separating character is dropped: "ECHO  hi" with two blanks writes " hi" with one.
  std::string_view message = rest.empty() ? rest : rest.substr(1);
  std::vector<std::string> words = SplitAtBlanks(message);
  if (words.empty()) return Say(session.echo ? "ECHO is on" : "ECHO is off");
  std::string word = UpperCase(words[0]);
  // ON and OFF switch only when they stand alone; "ECHO ON the way" is written out as text.
  if (words.size() == 1 && (word == "ON" || word == "OFF")) {
    session.echo = word == "ON";
    return;
  }
  WriteEchoed(line, message);
}

}  // namespace

void RunLine(std::string_view line, bool inBatch) {
  std::string_view text = SkipBlanks(line);
  if (text.empty()) return;
  bool quiet = text.starts_with('@');
  if (quiet) text = SkipBlanks(text.substr(1));
  if (text.empty()) return;
  if (inBatch && session.echo && !quiet) Say(CurrentDosDirectory() + ">" + std::string(text));
  std::size_t end = 0;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  std::string word = UpperCase(text.substr(0, end));
  std::string_view rest = text.substr(end);
  if (IsDriveChange(word, rest)) return ChangeDrive(word[0]);
  if (word == "REM") return;
  if (word == "ECHO" || word.starts_with("ECHO.")) return Echo(text);
  if (word == "CD" || word == "CHDIR") return ChangeDirectory(rest);
  if (word.starts_with("CD\\") || word.starts_with("CD.")) return ChangeDirectory(text.substr(2));
  RunProgramLine(text, inBatch);
}

void RunBatchFile(const std::string& hostPath) {
  TextIn file;
  if (file.Open(hostPath) != 0) {
    Complain("Batch file missing");
    session.exitCode = kFileNotFound;
    return;
  }
  std::vector<std::string> lines;
  while (!file.AtEnd()) lines.push_back(file.ReadLine());
  file.Close();
  for (const std::string& line : lines) {
    StopIfSignalled();
    RunLine(line, true);
  }
}

}  // namespace zet::cmd
