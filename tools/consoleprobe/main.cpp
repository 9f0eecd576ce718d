// consoleprobe [dir]: draws the probe screen on the terminal and ends
// through the normal finish. With a directory it hands over to the test:
// it creates dir/drawn once the screen is out and waits for dir/go.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "consoleprobe/probe_screen.h"
#include "platform/terminal.h"

namespace {

void WaitForGo(const std::filesystem::path& dir) {
  std::ofstream(dir / "drawn").put('\n');
  for (int i = 0; i < 1000 && !std::filesystem::exists(dir / "go"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace

int main(int argc, char** argv) {
  zet::TerminalStart();
  zet::probe::DrawProbeScreen();
  zet::TerminalFlush(zet::console.screen);
  if (argc > 1) WaitForGo(argv[1]);
  else std::this_thread::sleep_for(std::chrono::milliseconds(200));
  zet::TerminalFinish(zet::console.screen);
  return 0;
}
