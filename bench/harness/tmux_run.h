#pragma once
// Running the benchmark on a real terminal: a private tmux server with one
// 80 x 25 pane, whose socket lies in the benchmark's own directory.
#include <filesystem>
#include <string>
#include <vector>

namespace zet::bench {

/// Runs the command in the pane and waits for it to end; its exit code.
/// What the command has to tell goes to a file of its own, as the pane
/// shows only what it draws.
int RunInTmuxPane(const std::filesystem::path& dir, const std::vector<std::string>& argv);

}  // namespace zet::bench
