// The sharing rule against a real second process holding POSIX locks.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/dos_file.h"
#include "platform/environment.h"
#include "support/e2e.h"

namespace zet {
namespace {

namespace fs = std::filesystem;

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

bool AppearsSoon(const fs::path& file) {
  for (int i = 0; i < 2000 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return fs::exists(file);
}

class SharingTest : public ::testing::TestWithParam<std::pair<const char*, int>> {
 protected:
  void SetUp() override {
    SetEnvironment("ZETFL_DRIVE_C", dir.path().string());
    test::WriteBytes(dir / "farea.dat", std::string(4096, 'r'));
  }
  void TearDown() override { SetEnvironment("ZETFL_DRIVE_C", ""); }
  void StartLocker(const std::string& kind) {
    std::string command = "python3 -c " + test::ShellQuote(kLocker);
    for (const fs::path& arg : {dir / "farea.dat", fs::path(kind), dir / "ready", dir / "stop", dir / "done"}) {
      command += ' ';
      command += test::ShellQuote(arg.string());
    }
    ASSERT_EQ(std::system((command + " &").c_str()), 0);
    ASSERT_TRUE(AppearsSoon(dir / "ready"));
  }
  void StopLocker() {
    test::WriteBytes(dir / "stop", "");
    ASSERT_TRUE(AppearsSoon(dir / "done"));
  }
  /// The DOS results of every kind of open of the locked file.
  std::vector<int> Opens() {
    TextIn text;
    BinaryIn binary;
    TextOut append, whole, replace;
    return {text.Open("C:\\FAREA.DAT"), binary.Open("C:\\FAREA.DAT"),
            CanOpenForReading("C:\\FAREA.DAT") ? 0 : 5, append.Append("C:\\FAREA.DAT"),
            whole.Create("C:\\FAREA.DAT", Publish::Whole), replace.Create("C:\\FAREA.DAT")};
  }

  test::TempDir dir;
};

TEST_P(SharingTest, AWriteLockOfAnotherProcessDeniesAccess) {
  auto [kind, expected] = GetParam();
  StartLocker(kind);
  std::vector<int> whileLocked = Opens();
  EXPECT_EQ(fs::file_size(dir / "farea.dat"), expected == 0 ? 0u : 4096u);
  StopLocker();
  EXPECT_EQ(whileLocked, std::vector<int>(6, expected)) << kind;
  EXPECT_EQ(Opens(), std::vector<int>(6, 0));
}

INSTANTIATE_TEST_SUITE_P(LockKinds, SharingTest,
                         ::testing::Values(std::pair("whole", 5), std::pair("range", 5), std::pair("read", 0)));

}  // namespace
}  // namespace zet
