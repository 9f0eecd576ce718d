#include "harness/process_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace zet::bench {

namespace {

/// VmHWM of a running process: its own peak resident size. (wait4's
/// ru_maxrss would count the spawning bench's size as well.)
long PeakKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Measure TimedRun(const RunRequest& request) {
  std::vector<std::string> env = request.extraEnv, argv = request.argv;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  std::vector<char*> envp = Pointers(env), args = Pointers(argv);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!request.output.empty())
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, request.output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, request.dir.c_str());
  pid_t pid;
  auto start = std::chrono::steady_clock::now();
  int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + request.argv[0]);
  Measure m;
  int status = 0;
  // The peak is sampled while the program runs; the kernel keeps the high
  // water mark, so a late sample sees every earlier peak.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    m.peakKb = std::max(m.peakKb, PeakKb(pid));
    usleep(500);
  }
  m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::string words;
    for (const std::string& a : request.argv) words += " " + a;
    throw std::runtime_error("failed:" + words + " (status " + std::to_string(status) + ")");
  }
  return m;
}

}  // namespace zet::bench
