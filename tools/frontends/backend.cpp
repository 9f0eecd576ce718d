#include "backend.h"

#include "front_end.h"
#include "platform/process.h"
#include "platform/run_exit.h"
#include "platform/stop_signals.h"

namespace zet::frontend {

namespace {

// Stands for an end by signal; being non-zero, it counts as failure for callers that compare with
// 0.
inline constexpr int kEndedOtherwise = 255;

ChildSetup SetupFor(std::string_view program, const std::vector<std::string>& args,
                    const std::string& directory) {
  ChildSetup setup;
  setup.program = FindHostExecutable(program);
  if (setup.program.empty())
    Refuse("needs " + std::string(program) + ", which is not on the PATH");
  setup.args = args;
  setup.directory = directory;
  setup.emptyInput = true;
  return setup;
}

int ExitCodeOf(const ChildEnd& end, std::string_view program) {
  StopIfSignalled();
  if (end.startError != 0)
    Refuse("cannot start " + std::string(program) + " (DOS error " + std::to_string(end.startError) + ")");
  // Ended by a signal: the front-end ends the same way once its work is
  // cleared away, which tells whoever waits that nothing was decided. The
  // file size limit is the front-end's own refusal.
  if (end.signal != 0 && !end.OverFileSizeLimit()) throw RunExit{128 + end.signal, false, end.signal};
  return end.signal != 0 ? kEndedOtherwise : end.exitCode;
}

}  // namespace

int RunBackEnd(std::string_view program, const std::vector<std::string>& args,
               const std::string& directory) {
  return ExitCodeOf(RunChild(SetupFor(program, args, directory)), program);
}

std::string BackEndOutput(std::string_view program, const std::vector<std::string>& args,
                          int& exitCode) {
  std::string text;
  ChildOutput output;
  // Output arrives in pieces that are appended to the local text; error output is kept out, since
  // callers parse the result line by line.
  output.write = [&text](std::string_view piece) { text += piece; };
  output.withErrors = false;
  exitCode = ExitCodeOf(RunChildCaptured(SetupFor(program, args, {}), output), program);
  return text;
}

}  // namespace zet::frontend
