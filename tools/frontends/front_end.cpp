#include "front_end.h"

#include <cstdio>

#include "platform/process.h"
#include "platform/run_exit.h"
#include "platform/stop_signals.h"

namespace zet::frontend {

FrontEndState frontEnd;

namespace {

inline constexpr int kRefused = 1;

using Runner = void (*)(const Arguments&);

struct Served {
  std::string_view name;
  Runner run;
};

constexpr Served kFrontEnds[] = {
    {"PKZIP.EXE", RunPkzip}, {"PKUNZIP.EXE", RunPkunzip}, {"ARJ.EXE", RunArj},
    {"LHA.EXE", RunLha},     {"RAR.EXE", RunRar},
};

}  // namespace

void Refuse(std::string_view text) {
  std::string line = frontEnd.name + ": " + std::string(text) + "\n";
  std::fputs(line.c_str(), stderr);
  // Throwing unwinds the stack, so the destructors of a handler's temporary objects still run
  // before the process ends.
  throw RunExit{kRefused};
}

int RunFrontEnd(std::string_view name, const std::vector<std::string>& args) {
  frontEnd.name = std::string(name);
  const Served* served = nullptr;
  for (const Served& candidate : kFrontEnds)
    if (candidate.name == name) served = &candidate;
  CatchStopSignals();
  try {
    if (served == nullptr) Refuse("no such front-end");
    served->run(ParseArguments(args));
    StopIfSignalled();
  } catch (const RunExit& exit) {
    // Stopped: its work files and directory are gone by now; it ends by
    // the signal, so that zetcmd and ZetFL learn how.
    if (exit.signal != 0) EndBySignal(exit.signal);
    return exit.code;
  }
  return 0;
}

}  // namespace zet::frontend
