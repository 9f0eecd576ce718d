#include "support/background_run.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <thread>
#include <stdexcept>

namespace zet::test {

int StartBuilt(const std::string& program, const std::vector<std::string>& words,
               const std::filesystem::path& cwd, const BackgroundOptions& options) {
  std::string path = BuiltProgram(program).string();
  std::vector<std::string> argv{path};
  argv.insert(argv.end(), words.begin(), words.end());
  // The pointers lead into the strings of argv, so argv must not grow after this point. execv
  // needs the closing null.
  std::vector<char*> args;
  for (std::string& word : argv) args.push_back(word.data());
  args.push_back(nullptr);
  pid_t pid = ::fork();
  // Only a failed fork throws. A child that cannot enter cwd exits with 126 and one that cannot
  // run the program with 127, which the caller learns from WaitBuilt.
  if (pid < 0) throw std::runtime_error("cannot start " + program);
  if (pid > 0) return pid;
  // The child: only calls that are safe after fork, then the program.
  if (::chdir(cwd.c_str()) != 0) ::_exit(126);
  // As from an interactive shell, whatever the test was started from.
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::signal(signal, SIG_DFL);
  for (const auto& [name, value] : options.env) ::setenv(name.c_str(), value.c_str(), 1);
  int null = ::open("/dev/null", O_RDWR);
  for (int fd : {0, 1, 2}) ::dup2(null, fd);
  // Both the ignored signal and the limit outlast execv, so they hold for the program itself.
  if (options.fileSizeLimit > 0) {
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
    rlimit limit{static_cast<rlim_t>(options.fileSizeLimit), static_cast<rlim_t>(options.fileSizeLimit)};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ::execv(path.c_str(), args.data());
  ::_exit(127);
}

int WaitBuilt(int pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  // A run ended by SIGKILL (9) gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

BuiltEnd WaitBuiltAWhile(int pid) {
  BuiltEnd end;
  int status = 0;
  for (int i = 0; i < 1000 && !end.ended; ++i) {
    end.ended = ::waitpid(pid, &status, WNOHANG) == pid;
    if (!end.ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!end.ended) {
    ::kill(pid, SIGKILL);
    WaitBuilt(pid);
    return end;
  }
  if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
  else end.exitCode = WEXITSTATUS(status);
  return end;
}

int Trials(int inSuite) {
  const char* asked = ::getenv("ZET_TRIALS");
  return asked == nullptr ? inSuite : std::max(inSuite, std::atoi(asked));
}

int KillAtRandomMoments(const std::function<int()>& start, std::chrono::steady_clock::duration whole,
                        const std::function<void()>& check) {
  unsigned seed = std::random_device()();
  std::mt19937 random(seed);
  long long longest = std::chrono::duration_cast<std::chrono::microseconds>(whole).count();
  int killed = 0;
  for (int attempt = 0; killed < 30 && attempt < 60; ++attempt) {
    long long delay = std::uniform_int_distribution<long long>(0, longest)(random);
    int pid = start();
    // A child that has already ended keeps its pid until WaitBuilt reaps it, so the kill cannot
    // hit another process.
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    ::kill(pid, SIGKILL);
    // A run that ended first lowers the upper bound: if it was over after 150,000 us, later delays
    // are drawn from 0 to 150,000.
    if (WaitBuilt(pid) == 128 + SIGKILL) ++killed;
    else longest = delay;
    SCOPED_TRACE("seed " + std::to_string(seed) + ", attempt " + std::to_string(attempt) + " after " +
                 std::to_string(delay) + " us");
    check();
    if (::testing::Test::HasFailure()) break;
  }
  return killed;
}

}  // namespace zet::test
