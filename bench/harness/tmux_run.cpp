/*
 * Runs a command in a detached tmux session through a generated shell script. The script leaves
 * the command's exit code in a file, whose appearance is the signal RunInTmuxPane polls for.
 */
#include "harness/tmux_run.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace zet::bench {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const std::string& text) {
  std::string out = "'";
  // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
  // reopens them: it's becomes 'it'\''s'.
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

int Tmux(const fs::path& dir, const std::string& args) {
  std::string command = "LC_ALL=C.UTF-8 tmux -S " + Quoted((dir / "tmux.sock").string()) + " -f " +
                        Quoted((dir / "tmux.conf").string()) + " " + args + " >/dev/null 2>&1";
  return std::system(command.c_str());
}

}  // namespace

int RunInTmuxPane(const fs::path& dir, const std::vector<std::string>& argv) {
  fs::create_directories(dir);
  std::ofstream(dir / "tmux.conf") << "set -g status off\n";
  fs::path done = dir / "pane.done";
  std::string line;
  for (const std::string& arg : argv) line += Quoted(arg) + " ";
  // The code is written under a temporary name and then moved, so the polling loop cannot find the
  // file before its content is there.
  std::ofstream(dir / "pane.sh") << line << "\necho $? >" << Quoted(done.string() + ".tmp") << "\nmv "
                                 << Quoted(done.string() + ".tmp") << " " << Quoted(done.string()) << "\n";
  // Quoted twice because two shells read it: the one started by std::system and the one tmux
  // starts.
  if (Tmux(dir, "new-session -d -s bench -x 80 -y 25 " + Quoted("sh " + Quoted((dir / "pane.sh").string()))) != 0)
    throw std::runtime_error("cannot start tmux");
  while (!fs::exists(done)) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  int code = 1;
  std::ifstream(done) >> code;
  Tmux(dir, "kill-server");
  return code;
}

}  // namespace zet::bench
