/*
 * Runs a shell command in a pane of a private tmux server and reads back what the pane shows. The
 * methods of TmuxPane reach tmux through Run, which names the socket and configuration in `dir_`.
 * Start must come before Capture, Ask and SendKeys, since these address the session it names
 * `pane`; the destructor ends the server.
 */
#include "support/tmux_pane.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "support/e2e.h"

namespace zet::test {

namespace fs = std::filesystem;

bool TmuxInstalled() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

// Asks before it sleeps, so a condition that already holds costs no delay.
bool WaitFor(const std::function<bool()>& ready) {
  for (int i = 0; i < 1000; ++i) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// The server's socket lies in the test's own directory: parallel tests never
// meet, and nothing is left behind.
TmuxPane::TmuxPane(const fs::path& dir) : dir_(dir) { std::ofstream(dir_ / "tmux.conf") << "set -g status off\n"; }

TmuxPane::~TmuxPane() { Run("kill-server"); }

// `args` reaches the shell as it stands, so callers quote their own parts; only the paths are
// quoted here.
int TmuxPane::Run(const std::string& args, const fs::path& output) const {
  return std::system(("LC_ALL=C.UTF-8 tmux -S " + ShellQuote((dir_ / "tmux.sock").string()) + " -f " + ShellQuote((dir_ / "tmux.conf").string()) +
                      " " + args + " >" + ShellQuote(output.string()) + " 2>/dev/null")
                         .c_str());
}

int TmuxPane::Start(const std::string& shellCommand, int columns, int rows) const {
  std::ofstream(dir_ / "pane.sh") << shellCommand << "\n";
  // Quoted twice: the inner quotes are for the shell that tmux starts, the outer ones for the
  // shell behind std::system.
  return Run("new-session -d -s pane -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " " +
             ShellQuote("sh " + ShellQuote((dir_ / "pane.sh").string())));
}

std::string TmuxPane::Capture() const { return Ask("capture-pane -p -e -N"); }

std::string TmuxPane::Ask(const std::string& command, const std::string& format) const {
  fs::path answer = dir_ / "answer.txt";
  fs::remove(answer);
  Run(command + " -t pane " + format, answer);
  return ReadBytes(answer);
}

void TmuxPane::SendKeys(const std::string& keys) const { Run("send-keys -t pane " + keys); }

}  // namespace zet::test
