/*
 * Holds a POSIX lock on a file from a separate python3 process and steers that process through
 * marker files in a directory beside the locked file. The constructor starts it in the background
 * and waits for `ready`; the destructor writes `stop`, waits for `done` and removes the directory.
 */
#include "support/lock_holder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "support/e2e.h"

namespace zet::test {

namespace fs = std::filesystem;

namespace {

// Locks the file as asked, says so in `ready`, holds the lock until `stop`
// appears, and says `done` once the lock is gone.
constexpr const char* kLocker = R"(
import fcntl, os, sys, time
path, kind, ready, stop, done = sys.argv[1:6]
f = open(path, 'r+b')
if kind == 'whole': fcntl.lockf(f, fcntl.LOCK_EX)
if kind == 'range': fcntl.lockf(f, fcntl.LOCK_EX, 5, 10)
if kind == 'read': fcntl.lockf(f, fcntl.LOCK_SH)
open(ready, 'w').close()
deadline = time.time() + 60
while not os.path.exists(stop) and time.time() < deadline: time.sleep(0.01)
fcntl.lockf(f, fcntl.LOCK_UN)
f.close()
open(done, 'w').close()
)";

// Gives up after 2000 sleeps of 10 ms, about twenty seconds; the final look decides, so a file
// that appears during the last sleep still counts.
bool AppearsSoon(const fs::path& file) {
  for (int i = 0; i < 2000 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return fs::exists(file);
}

}  // namespace

LockHolder::LockHolder(const fs::path& file, const std::string& kind)
    : signals_(fs::path(file).concat(".locker")) {
  fs::create_directories(signals_);
  std::string command = "python3 -c " + ShellQuote(kLocker);
  for (const fs::path& arg : {file, fs::path(kind), signals_ / "ready", signals_ / "stop", signals_ / "done"}) {
    command += ' ';
    command += ShellQuote(arg.string());
  }
  // The trailing & lets the shell return at once, so 0 doesn't tell whether python3 started or got
  // the lock; the wait for `ready` does.
  EXPECT_EQ(std::system((command + " &").c_str()), 0);
  EXPECT_TRUE(AppearsSoon(signals_ / "ready"));
}

LockHolder::~LockHolder() {
  WriteBytes(signals_ / "stop", "");
  EXPECT_TRUE(AppearsSoon(signals_ / "done"));
  fs::remove_all(signals_);
}

}  // namespace zet::test
