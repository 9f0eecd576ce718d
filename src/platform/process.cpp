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
#include "platform/services.h"
#include "platform/stop_signals.h"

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

// While a child runs, the stop signals (and SIGCHLD, which says it ended)
// are blocked except inside the one wait call, which unblocks them as it
// starts: a signal that comes between a check and the wait cannot be missed.
// The quit key reaches the child and us alike; like system(), we ignore it
// while we wait.
class ChildWatch {
 public:
  ChildWatch() {
    sigset_t blocked;
    sigemptyset(&blocked);
    for (int signal : StopSignals()) sigaddset(&blocked, signal);
    sigaddset(&blocked, SIGCHLD);
    sigprocmask(SIG_BLOCK, &blocked, &before_);
    waiting_ = before_;
    for (int signal : StopSignals()) sigdelset(&waiting_, signal);
    sigdelset(&waiting_, SIGCHLD);
    // A handler, so that the child's end interrupts the wait.
    struct sigaction wake {};
    wake.sa_handler = [](int) {};
    sigemptyset(&wake.sa_mask);
    wake.sa_flags = SA_NOCLDSTOP;
    sigaction(SIGCHLD, &wake, &oldChild_);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGQUIT, &ignore, &oldQuit_);
  }
  ~ChildWatch() {
    sigaction(SIGQUIT, &oldQuit_, nullptr);
    sigaction(SIGCHLD, &oldChild_, nullptr);
    sigprocmask(SIG_SETMASK, &before_, nullptr);
  }
  ChildWatch(const ChildWatch&) = delete;
  ChildWatch& operator=(const ChildWatch&) = delete;

  /// The child starts with the mask we had, and the quit key as it was
  /// before we ignored it (handlers do not survive exec anyway).
  void SetUpChild(posix_spawnattr_t* attributes) const {
    sigset_t defaults;
    sigemptyset(&defaults);
    if (oldQuit_.sa_handler != SIG_IGN) sigaddset(&defaults, SIGQUIT);
    posix_spawnattr_setsigdefault(attributes, &defaults);
    posix_spawnattr_setsigmask(attributes, &before_);
    posix_spawnattr_setflags(attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  /// Waits for the pipe (when open) or a signal, up to `timeout` (null: no limit).
  int Wait(pollfd* pipe, const timespec* timeout) const {
    return ::ppoll(pipe, pipe == nullptr ? 0 : 1, timeout, &waiting_);
  }
  /// A stop signal came in while the child was being started: it may have
  /// come before the child was there to get it.
  bool StopSignalWhileStarting() const {
    sigset_t pending;
    sigpending(&pending);
    for (int signal : StopSignals())
      if (sigismember(&pending, signal) == 1) return true;
    return false;
  }

 private:
  sigset_t before_{}, waiting_{};
  struct sigaction oldChild_ {};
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

/// Starts the child; `pipeEnd` (when open) becomes its standard output and,
/// with `pipeErrors`, its standard error. 0 with `child` set, or a DOS error number.
int Spawn(const ChildSetup& setup, const Streams& streams, int pipeEnd, bool pipeErrors,
          const ChildWatch& watch, pid_t& child) {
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
  watch.SetUpChild(attributes.Get());

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(setup.program.c_str()));
  for (const std::string& arg : setup.args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // posix_spawn, not posix_spawnp and never /bin/sh: the file named is run.
  int failure = posix_spawn(&child, setup.program.c_str(), actions.Get(), attributes.Get(),
                            argv.data(), environ);
  return failure == 0 ? 0 : DosErrorOfSpawn(failure);
}

/// Waits for the child to end, handing what it writes into `readEnd`
/// (when open) to `output`. A stop signal that comes meanwhile is passed on
/// to the child, unless the kernel sent it to the child as well.
class ChildWait {
 public:
  ChildWait(pid_t child, const ChildWatch& watch) : child_(child), watch_(watch) {
    passOnAny_ = watch.StopSignalWhileStarting();
  }

  ChildEnd Run(int readEnd, const ChildOutput* output) {
    pollfd pipe{readEnd, POLLIN, 0};
    bool reading = readEnd >= 0;
    // Quiet output for a moment lets the screen be drawn.
    timespec idle{0, kIdleMilliseconds * 1'000'000L};
    bool withIdle = reading && output->idle;
    for (;;) {
      PassOnStopSignal();
      int status = 0;
      pid_t ended = ::waitpid(child_, &status, WNOHANG);
      if (ended < 0 && errno != EINTR) return ChildEnd{dos_error::kAccessDenied};
      // What it wrote before its end is in the pipe now; a program it left
      // behind may keep the pipe open, and is not waited for.
      if (ended == child_) {
        while (reading && ::poll(&pipe, 1, 0) > 0 && ReadPiece(readEnd, *output)) {
        }
        return EndOf(status);
      }
      int ready = watch_.Wait(reading ? &pipe : nullptr, withIdle ? &idle : nullptr);
      if (ready > 0) reading = ReadPiece(readEnd, *output);
      else if (ready == 0) output->idle();
    }
  }

 private:
  void PassOnStopSignal() {
    NotedStopSignal noted = PendingStopSignal();
    if (noted.signal == 0 || passedOn_) return;
    passedOn_ = true;
    if (!noted.fromKernel || passOnAny_) ::kill(child_, noted.signal);
  }
  /// False once every writer has closed the pipe.
  static bool ReadPiece(int readEnd, const ChildOutput& output) {
    char buffer[4096];
    ssize_t got = ::read(readEnd, buffer, sizeof buffer);
    if (got < 0) return errno == EINTR || errno == EAGAIN;
    if (got == 0) return false;
    output.write(std::string_view(buffer, static_cast<std::size_t>(got)));
    return true;
  }

  pid_t child_;
  const ChildWatch& watch_;
  bool passOnAny_ = false;
  bool passedOn_ = false;
};

/// A run that is stopping starts nothing more (nor makes its redirected
/// output): the child is as good as ended by the signal.
bool StoppingBeforeStart(ChildEnd& end) {
  end.signal = PendingStopSignal().signal;
  return end.signal != 0;
}

}  // namespace

bool ChildEnd::Interrupted() const { return signal == SIGINT; }

bool ChildEnd::OverFileSizeLimit() const { return signal == SIGXFSZ; }

ChildEnd RunChild(const ChildSetup& setup) {
  ChildWatch watch;
  ChildEnd end;
  if (StoppingBeforeStart(end)) return end;
  Streams streams = OpenStreams(setup);
  if (streams.error != 0) return ChildEnd{streams.error};
  pid_t child = 0;
  if (int error = Spawn(setup, streams, -1, false, watch, child); error != 0) return ChildEnd{error};
  return ChildWait(child, watch).Run(-1, nullptr);
}

ChildEnd RunChildCaptured(const ChildSetup& setup, const ChildOutput& output) {
  ChildWatch watch;
  ChildEnd end;
  if (StoppingBeforeStart(end)) return end;
  Streams streams = OpenStreams(setup);
  if (streams.error != 0) return ChildEnd{streams.error};
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return ChildEnd{DosErrorOf(errno)};
  UniqueFd readEnd(ends[0]), writeEnd(ends[1]);
  pid_t child = 0;
  int error = Spawn(setup, streams, writeEnd.Get(), output.withErrors, watch, child);
  writeEnd.Close();
  if (error != 0) return ChildEnd{error};
  return ChildWait(child, watch).Run(readEnd.Get(), &output);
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

std::int64_t AvailableMemoryBytes() { return services.availableMemory(); }

std::int64_t HostAvailableMemoryBytes() {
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
