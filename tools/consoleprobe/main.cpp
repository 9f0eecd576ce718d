// consoleprobe [dir]: draws the probe screen on the terminal and ends
// through the normal finish, also when a stop signal ends its wait. With a
// directory it hands over to the test: it creates dir/drawn once the screen
// is out and waits for dir/go.
#include <filesystem>
#include <fstream>

#include "consoleprobe/probe_screen.h"
#include "platform/clock.h"
#include "platform/run_exit.h"
#include "platform/stop_signals.h"
#include "platform/terminal.h"

namespace {

void WaitForGo(const std::filesystem::path& dir) {
  std::ofstream(dir / "drawn").put('\n');
  for (int i = 0; i < 1000 && !std::filesystem::exists(dir / "go"); ++i) zet::WaitMilliseconds(10);
}

}  // namespace

int main(int argc, char** argv) {
  zet::TerminalStart();
  zet::CatchStopSignals();
  zet::probe::DrawProbeScreen();
  zet::TerminalFlush(zet::console.screen);
  int code = 0;
  try {
    if (argc > 1) WaitForGo(argv[1]);
    else zet::WaitMilliseconds(200);
  } catch (const zet::RunExit& exit) {
    code = exit.code;
  }
  zet::TerminalFinish(zet::console.screen);
  return code;
}
