#pragma once
// A real terminal for tests: one pane (80 x 25 unless told) of a private tmux server.
#include <filesystem>
#include <functional>
#include <string>

namespace zet::test {

bool TmuxInstalled();

/// Polls `ready` for up to ten seconds.
bool WaitFor(const std::function<bool()>& ready);

class TmuxPane {
 public:
  /// `dir` holds the server's configuration and the pane's script.
  explicit TmuxPane(const std::filesystem::path& dir);
  ~TmuxPane();
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  /// Runs the shell command in the pane (from a script, out of reach of the
  /// quoting of tmux's own command line); 0 when the pane started.
  int Start(const std::string& shellCommand, int columns = 80, int rows = 25) const;
  /// `capture-pane -p -e -N`: the pane's text with its colours as SGR codes.
  std::string Capture() const;
  /// tmux's answer to a command about the pane: Ask("display -p", "'#{cursor_flag}'").
  std::string Ask(const std::string& command, const std::string& format = "") const;
  /// Keys as tmux's send-keys names them ("Space", "q").
  void SendKeys(const std::string& keys) const;

 private:
  int Run(const std::string& args, const std::filesystem::path& output = "/dev/null") const;
  std::filesystem::path dir_;
};

}  // namespace zet::test
