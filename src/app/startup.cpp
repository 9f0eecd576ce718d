#include "app/startup.h"

#include <optional>

#include "app/config_check.h"
#include "app/dispatch.h"
#include "app/end_of_run.h"
#include "app/port_options.h"
#include "app/product_description.h"
#include "app/served_dirs.h"
#include "app/usage.h"
#include "config/init_settings.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/errors.h"
#include "frame/file_helpers.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "platform/cp437.h"
#include "platform/dos_path.h"
#include "platform/environment.h"
#include "platform/file_failure.h"
#include "platform/freed_memory.h"
#include "platform/output_target.h"
#include "platform/run_lock.h"
#include "platform/standard_streams.h"
#include "platform/stop_signals.h"
#include "platform/terminal.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

// A missing word becomes an empty string, so callers need not check how many were given.
std::string Word(const std::vector<std::string>& words, std::size_t i) {
  return i < words.size() ? UpperCase(words[i]) : std::string();
}

void ClearFullScreen() {
  ConsoleWindow(1, 1, 80, 25);
  TextBackground(0);
  TextColor(15);
  ClrScr();
}

// Drawn at once: the run may wait long before anything else changes.
void ShowWaitingForRun() {
  StatusMessage("■ Waiting for another run in this directory"_cp);
  TerminalFlush(console.screen);
}

// WriteOwnDescription leaves by throwing RunExit; a served command that simply returned would let
// StartUp carry on.
void ServeWithoutConfiguration() {
  if (const Command* served = FindCommand(run.Program.served, run.OptionWord)) served->run(*served);
}

// The PATH line names the board: its data files are checked and its file
// areas counted before the next line is read.
void TakeBoardPath(const std::string& path) {
  board.BbsPath = path;
  CountBoardFiles();
}

void CheckConfigurationFile() {
  if (FileExists(run.ConfigFileName)) return;
  std::string message = "Config File : " + run.ConfigFileName + " Not Found";
  ConsoleWriteLn("###Error> " + message);
  LogLine(message);
  LogWhere(run.ConfigFileName);
  ExitWithCode(2, "configuration file not found: " + DescribeDosPath(run.ConfigFileName));
}

// A given option word wins, and DEFAULT is then not looked at. DEFAULT is consulted only when no
// word was given.
void RunCommands() {
  if (!run.OptionWord.empty()) {
    if (!Dispatch(run.OptionWord)) {
      SelectFullScreen();
      ClrScr();
      ConsoleWriteLn("Unrecognize Option : " + run.OptionWord);
      ShowUsage(run.OptionWord + " is no option word");
    }
    return;
  }
  if (init.DefaultCommands.empty()) {
    SelectFullScreen();
    ClrScr();
    ConsoleWriteLn("No Option given on the Command Line,");
    ConsoleWriteLn(" and DEFAULT option not defined in " + run.ConfigFileName);
    ShowUsage("no option word, and no DEFAULT in the [INIT] section of " + run.ConfigFileName);
  }
  RunDefaultCommands();
}

void StartUp(const std::vector<std::string>& words) {
  SetShareMode(ShareMode::ReadWrite);
  run.ConfigFileName.clear();
  run.TraceSwitch.clear();
  run.StartSeconds = SecondsOfDay();
  ClearFullScreen();
  run.OptionWord = Word(words, 0);
  ServeWithoutConfiguration();
  if (run.OptionWord.empty() && run.Program.optionRequired) ShowUsage("no option word");
  if (!run.OptionWord.empty()) run.ConfigFileName = Word(words, 1);
  if (run.ConfigFileName.empty()) run.ConfigFileName = std::string(kDefaultConfigFile);
  run.TraceSwitch = Word(words, 2);
  bool waited = TakeRunLock(ShowWaitingForRun);
  OpenRunLog();
  if (waited) LogLine("  - Waited for another run in this directory");
  CheckConfigurationFile();
  init = ReadInitSection(TakeBoardPath);
  RunCommands();
  run.Program.endOfRun();
}

std::string_view ErrorMeaning(int code) {
  switch (code) {
    case dos_error::kFileNotFound: return "file not found";
    case dos_error::kPathNotFound: return "path not found";
    case dos_error::kTooManyOpenFiles: return "too many open files";
    case dos_error::kAccessDenied: return "access denied";
    case dos_error::kInvalidFormat: return "board data in another layout";
    case dos_error::kReadFault: return "disk read error";
    case dos_error::kWriteFault: return "disk write error";
    case dos_error::kFileNotOpen: return "file not open";
    default: return "file operation failed";
  }
}

// The error line, the file it concerns and where that lies on the host, and
// the configuration line being read, on a cleared screen and in the run log
// while it is still open, so that an unattended run says why it stopped.
// Gives back the line for standard error.
std::string ReportRunTimeError(const RunExit& exit) {
  std::vector<std::string> lines = {"Run-time error " + std::to_string(exit.code) + " (" +
                                    std::string(ErrorMeaning(exit.code)) + ")"};
  std::string why = lines.front();
  std::string where = lastFileFailure.error == exit.code ? DescribeFileFailure(lastFileFailure) : exit.why;
  if (!where.empty()) {
    lines.push_back(where);
    why += ": " + where;
  }
  if (!exit.during.empty()) lines.push_back(exit.during);
  SelectFullScreen();
  ClrScr();
  for (const std::string& line : lines) {
    LogLine("  ! " + line);
    ConsoleWriteLn("###Error> " + line);
  }
  return why;
}

std::string ReportStopSignal(int signal) {
  std::string line = "Stopped by " + SignalName(signal);
  LogLine("  ! " + line);
  SelectFullScreen();
  ConsoleWriteLn("###Error> " + line);
  return line;
}

// The port's own options answer on standard output, before any console,
// configuration or run log.
std::optional<int> ServePortOptions(const SplitWords& split) {
  const PortOptions& options = split.options;
  if (!options.unknown.empty()) {
    WriteStandardError(run.ProgramName + ": unknown option " + options.unknown.front() + "; " +
                       run.ProgramName + " --help lists the options\n");
    return 1;
  }
  if (options.help) {
    WriteStandardOutput(run.Program.helpText(run.ProgramName));
    return 0;
  }
  if (options.version) {
    WriteStandardOutput(std::string(run.Product.name) + " " + std::string(run.Product.version) + "\n");
    return 0;
  }
  if (options.check || options.servedDirs) {
    std::string name = split.positional.empty() ? std::string() : UpperCase(split.positional.front());
    if (name.empty()) name = std::string(kDefaultConfigFile);
    return options.check ? CheckConfiguration(name) : PrintServedDirectories(name);
  }
  return std::nullopt;
}

}  // namespace

void WriteOwnDescription(const Command&) {
  // The archiving of a list in this directory packs its own FILE_ID.DIZ.
  TakeRunLock(ShowWaitingForRun);
  WriteProductDescription(run.Product.name, run.Product.version);
  ClrScr();
  ConsoleWriteLn("Output file_id.diz .. ok !");
  // Ends the run with code 0 without passing through endOfRun.
  throw RunExit{0};
}

void ListExitCodes(const Command&) {
  SelectFullScreen();
  ClrScr();
  FailWithCode(0);
}

int RunProgram(const std::string& programPath, const std::vector<std::string>& words) {
  KeepFreedMemory();
  run.ProgramName = OwnProgramName(programPath);
  SplitWords split = SplitPortOptions(words);
  if (std::optional<int> served = ServePortOptions(split)) return *served;
  run.DryRun = split.options.dryRun;
  TerminalStart();
  CatchStopSignals();
  int code = 0;
  std::string why;
  try {
    StartUp(split.positional);
  } catch (const RunExit& exit) {
    code = exit.code;
    why = exit.runTimeError ? ReportRunTimeError(exit) : exit.why;
    if (exit.signal != 0) why = ReportStopSignal(exit.signal);
    AbandonUnfinishedOutputs();
  }
  try {
    CloseRunLog();
  } catch (const RunExit& exit) {
    if (code == 0) {
      code = exit.code;
      why = "cannot write the run log " + DescribeDosPath(kRunLogName);
    }
  }
  TerminalFinish(console.screen);
  // The one line a cron job mails: only failures write to standard error.
  if (code != 0) WriteStandardError(run.ProgramName + ": " + (why.empty() ? "exit code " + std::to_string(code) : why) + "\n");
  return code;
}

}  // namespace zet
