#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/environment.h"
#include "platform/host_file.h"
#include "platform/run_exit.h"

extern char** environ;

namespace zet {

namespace {

// How long the output pipe may stay quiet before `idle` is called.
inline constexpr int kIdleMilliseconds = 100;
inline constexpr int kNotEnoughMemory = 8;

int DosErrorOfSpawn(int hostError) {
  if (hostError == ENOMEM) return kNotEnoughMemory;
  return DosErrorOf(hostError);
}

// The interrupt and quit keys reach every process of the terminal's
// foreground group, the child and us alike. Like system(), the parent
// ignores them while it waits, and the child gets back the handling they had.
class KeysIgnoredWhileWaiting {
 public:
  KeysIgnoredWhileWaiting() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &oldInterrupt_);
    sigaction(SIGQUIT, &ignore, &oldQuit_);
  }
  ~KeysIgnoredWhileWaiting() {
    sigaction(SIGINT, &oldInterrupt_, nullptr);
    sigaction(SIGQUIT, &oldQuit_, nullptr);
  }
  KeysIgnoredWhileWaiting(const KeysIgnoredWhileWaiting&) = delete;
  KeysIgnoredWhileWaiting& operator=(const KeysIgnoredWhileWaiting&) = delete;

  /// The signals the child must get with their default handling: those that
  /// were not ignored before (handlers do not survive exec anyway).
  void DefaultsForChild(sigset_t& set) const {
    sigemptyset(&set);
    if (oldInterrupt_.sa_handler != SIG_IGN) sigaddset(&set, SIGINT);
    if (oldQuit_.sa_handler != SIG_IGN) sigaddset(&set, SIGQUIT);
  }

 private:
  struct sigaction oldInterrupt_ {};
  struct sigaction oldQuit_ {};
};

class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t* Get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

class SpawnAttributes {
 public:
  SpawnAttributes() { posix_spawnattr_init(&attributes_); }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  posix_spawnattr_t* Get() { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

/// The child's standard streams, opened here so that a failure is ours to
/// report rather than a failed start.
struct Streams {
  UniqueFd input, output;
  int error = 0;
};

Streams OpenStreams(const ChildSetup& setup) {
  Streams streams;
  auto openOrFail = [&streams](UniqueFd& fd, const std::string& path, int flags) {
    if (streams.error != 0) return;
    fd = UniqueFd(::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666));
    if (!fd.IsOpen()) streams.error = DosErrorOf(errno);
  };
  if (setup.emptyInput) openOrFail(streams.input, "/dev/null", O_RDONLY);
  else if (!setup.input.empty()) openOrFail(streams.input, setup.input, O_RDONLY);
  if (!setup.output.empty())
    openOrFail(streams.output, setup.output,
               O_WRONLY | O_CREAT | (setup.appendOutput ? O_APPEND : O_TRUNC));
  return streams;
}

ChildEnd EndOf(int status) {
  ChildEnd end;
  if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
  else end.exitCode = WEXITSTATUS(status);
  return end;
}

ChildEnd WaitFor(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return ChildEnd{dos_error::kAccessDenied};
  return EndOf(status);
}

/// Starts the child; `pipeEnd` (when open) becomes its standard output and,
/// with `pipeErrors`, its standard error. 0 with `child` set, or a DOS error number.
int Spawn(const ChildSetup& setup, const Streams& streams, int pipeEnd, bool pipeErrors,
          const KeysIgnoredWhileWaiting& keys, pid_t& child) {
  SpawnActions actions;
  if (!setup.directory.empty())
    posix_spawn_file_actions_addchdir_np(actions.Get(), setup.directory.c_str());
  if (streams.input.IsOpen()) posix_spawn_file_actions_adddup2(actions.Get(), streams.input.Get(), 0);
  if (streams.output.IsOpen()) posix_spawn_file_actions_adddup2(actions.Get(), streams.output.Get(), 1);
  if (pipeEnd >= 0) {
    posix_spawn_file_actions_adddup2(actions.Get(), pipeEnd, 1);
    if (pipeErrors) posix_spawn_file_actions_adddup2(actions.Get(), pipeEnd, 2);
  }
  SpawnAttributes attributes;
  sigset_t defaults;
  keys.DefaultsForChild(defaults);
  posix_spawnattr_setsigdefault(attributes.Get(), &defaults);
  posix_spawnattr_setflags(attributes.Get(), POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(setup.program.c_str()));
  for (const std::string& arg : setup.args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // posix_spawn, not posix_spawnp and never /bin/sh: the file named is run.
  int failure = posix_spawn(&child, setup.program.c_str(), actions.Get(), attributes.Get(),
                            argv.data(), environ);
  return failure == 0 ? 0 : DosErrorOfSpawn(failure);
}

/// Reads the pipe until every writer has closed it, or until the child has
/// ended and nothing more is waiting (a program it left behind may keep the
/// pipe open).
ChildEnd Drain(pid_t child, int readEnd, const ChildOutput& output) {
  char buffer[4096];
  for (;;) {
    pollfd waiting{readEnd, POLLIN, 0};
    int ready = ::poll(&waiting, 1, kIdleMilliseconds);
    if (ready < 0 && errno == EINTR) continue;
    if (ready > 0) {
      ssize_t got = ::read(readEnd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      output.write(std::string_view(buffer, static_cast<std::size_t>(got)));
      continue;
    }
    if (output.idle) output.idle();
    int status = 0;
    pid_t ended = ::waitpid(child, &status, WNOHANG);
    if (ended == child) return EndOf(status);
  }
  return WaitFor(child);
}

}  // namespace

bool ChildEnd::Interrupted() const { return signal == SIGINT; }

ChildEnd RunChild(const ChildSetup& setup) {
  Streams streams = OpenStreams(setup);
  if (streams.error != 0) return ChildEnd{streams.error};
  KeysIgnoredWhileWaiting keys;
  pid_t child = 0;
  if (int error = Spawn(setup, streams, -1, false, keys, child); error != 0) return ChildEnd{error};
  return WaitFor(child);
}

ChildEnd RunChildCaptured(const ChildSetup& setup, const ChildOutput& output) {
  Streams streams = OpenStreams(setup);
  if (streams.error != 0) return ChildEnd{streams.error};
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return ChildEnd{DosErrorOf(errno)};
  UniqueFd readEnd(ends[0]), writeEnd(ends[1]);
  KeysIgnoredWhileWaiting keys;
  pid_t child = 0;
  int error = Spawn(setup, streams, writeEnd.Get(), output.withErrors, keys, child);
  writeEnd.Close();
  if (error != 0) return ChildEnd{error};
  return Drain(child, readEnd.Get(), output);
}

void EndBySignal(int signal) {
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(signal, &standard, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal);
  // A signal whose default is not to end the process: end as the shells do.
  ::_exit(128 + signal);
}

bool IsExecutableFile(const std::string& hostPath) {
  struct stat facts {};
  return ::stat(hostPath.c_str(), &facts) == 0 && S_ISREG(facts.st_mode) &&
         ::access(hostPath.c_str(), X_OK) == 0;
}

std::vector<std::string> HostSearchPath() {
  std::string path = GetEnvironment("PATH");
  std::vector<std::string> directories;
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t colon = std::min(path.find(':', start), path.size());
    if (colon > start) directories.push_back(path.substr(start, colon - start));
    start = colon + 1;
  }
  return directories;
}

std::string FindHostExecutable(std::string_view name) {
  for (const std::string& directory : HostSearchPath())
    if (std::string candidate = JoinHost(directory, name); IsExecutableFile(candidate))
      return candidate;
  return {};
}

std::string CurrentHostDirectory() {
  char buffer[PATH_MAX];
  return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

int ChangeHostDirectory(const std::string& hostPath) {
  return ::chdir(hostPath.c_str()) == 0 ? 0 : DosErrorOf(errno, dos_error::kPathNotFound);
}

std::int64_t AvailableMemoryBytes() {
  long pages = ::sysconf(_SC_AVPHYS_PAGES);
  long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages < 0 || pageSize < 0) return INT64_MAX;
  return static_cast<std::int64_t>(pages) * pageSize;
}

void LimitFileSize(std::int64_t bytes) {
  struct rlimit limit {};
  limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(bytes);
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace zet
