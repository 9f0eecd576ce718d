#include "archive/child_program.h"

#include "archive/child_text.h"
#include "frame/console.h"
#include "platform/dos_path.h"
#include "platform/process.h"
#include "platform/terminal.h"

namespace zet {

namespace {

inline constexpr int kTabStop = 8;

HostPath ProgramFile(std::string_view program) {
  if (program.starts_with('/')) return HostPath{std::string(program)};
  return ResolveExisting(program);
}

/// Writes into the current window; a tab moves on to the next tab stop.
void ShowInWindow(std::string_view text) {
  std::size_t start = 0;
  for (std::size_t tab = text.find('\t'); tab != std::string_view::npos;
       tab = text.find('\t', start)) {
    ConsoleWrite(text.substr(start, tab - start));
    ConsoleWrite(std::string(kTabStop - (WhereX() - 1) % kTabStop, ' '));
    start = tab + 1;
  }
  ConsoleWrite(text.substr(start));
}

std::uint16_t TerminationWord(const ChildEnd& end) {
  if (end.startError != 0) return static_cast<std::uint16_t>(end.startError);
  if (end.signal != 0) return (end.Interrupted() ? kEndedByInterrupt : kEndedOtherwise) * 256;
  return static_cast<std::uint16_t>(end.exitCode);
}

}  // namespace

std::vector<std::string> SplitCommandTail(std::string_view parameters) {
  std::vector<std::string> args;
  if (parameters.empty()) return args;
  std::size_t blank = parameters.find(' ');
  args.emplace_back(parameters.substr(0, blank));
  if (blank != std::string_view::npos && blank + 1 < parameters.size())
    args.emplace_back(parameters.substr(blank + 1));
  return args;
}

ChildEnd RunChildProgram(std::string_view program, std::string_view parameters) {
  ChildEnd end;
  if (AvailableMemoryBytes() < kChildMemoryNeeded) {
    end.startError = kNotEnoughMemory;
    return end;
  }
  // On DOS the program gave its spare memory back for the child and took it
  // again afterwards; a Linux child has memory of its own, so that is empty.
  HostPath file = ProgramFile(program);
  if (file.error != 0) {
    end.startError = file.error;
    return end;
  }
  ChildSetup setup;
  setup.program = file.path;
  setup.args = SplitCommandTail(parameters);
  setup.emptyInput = true;
  ChildText text;
  ChildOutput output;
  output.write = [&text](std::string_view piece) { ShowInWindow(text.Convert(piece)); };
  output.idle = [] { TerminalFlush(console.screen); };
  end = RunChildCaptured(setup, output);
  // The child may have made, renamed or erased files.
  ForgetDirectoryListings();
  return end;
}

std::uint16_t ExecShrunk(std::string_view program, std::string_view parameters) {
  return TerminationWord(RunChildProgram(program, parameters));
}

}  // namespace zet
