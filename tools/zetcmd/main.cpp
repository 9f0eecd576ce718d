// zetcmd: runs the batch files and command lines of ZetFL where no COMSPEC
// names another interpreter.  zetcmd /C ZETCOMP.BAT   zetcmd /C PROGRAM ARGS
#include <cstdio>
#include <string>

#include "frame/text.h"
#include "interpreter.h"
#include "platform/process.h"
#include "platform/run_exit.h"
#include "platform/stop_signals.h"
#include "session.h"

int main(int argc, char** argv) {
  using namespace zet;
  if (argc < 2 || UpperCase(argv[1]) != "/C") {
    std::fputs("Usage: zetcmd /C command line or batch file\n", stderr);
    return 1;
  }
  // The rest is one argument as the program passes it; by hand it may come
  // in several, joined with single blanks.
  std::string line;
  for (int i = 2; i < argc; ++i) {
    if (i > 2) line += ' ';
    line += argv[i];
  }
  CatchStopSignals();
  try {
    cmd::StartSession();
    cmd::RunLine(line, false);
  } catch (const RunExit& exit) {
    // Stopped by a signal: ended by it, as the program it ran would be.
    if (exit.signal != 0) EndBySignal(exit.signal);
    return exit.code;
  }
  return cmd::session.exitCode;
}
