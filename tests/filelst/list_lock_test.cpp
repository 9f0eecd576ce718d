// FILELST takes turns per list with other runs: a run waits for the list's
// lock, and an area whose lock file is no plain file is left alone.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "filelst/filelst_run.h"
#include "support/background_run.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBoard = R"(
area Utilities
  path C:\FILES\UTIL\
  list C:\FILES\UTIL\FILES.LST
  file GONE.ZIP 10 01-02-97 Gone
    missing
  file KEPT.ZIP 10 01-02-97 Kept
area Games
  path C:\FILES\GAMES\
  list C:\FILES\GAMES\FILES.LST
  file GONE.ZIP 10 01-02-97 Gone
    missing
)";

class ListLockTest : public FileListRunTest {
 protected:
  void SetUp() override {
    Board(kBoard);
    Config({"[FILELST]", "MODLST=Y", "AREA=*"});
  }
  /// Waits until the run log holds the line; false after five seconds.
  bool AwaitLogged(const std::string& line) {
    for (int n = 0; n < 500; ++n) {
      if (fs::exists(dir_ / "ZETERROR.LOG") && Logged(line)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
};

TEST_F(ListLockTest, ARunWaitsWhileAnotherHoldsTheListAndSaysSo) {
  int held = ::open(OnC("FILES/UTIL/.FILES.LST.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  const std::string before = ReadBytes(OnC("FILES/UTIL/FILES.LST"));
  int pid = StartBuilt("zetfl", {"FILELST"}, dir_.path(), {{{"ZETFL_DRIVE_C", (dir_ / "c").string()}}});
  EXPECT_TRUE(AwaitLogged("  - Waiting for another run on C:\\FILES\\UTIL\\FILES.LST"));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(ReadBytes(OnC("FILES/UTIL/FILES.LST")), before) << "rewritten while another run held it";
  ::close(held);
  EXPECT_EQ(WaitBuilt(pid), 0);
  EXPECT_EQ(Lines("FILES/UTIL/FILES.LST").size(), 1u);
  EXPECT_EQ(Lines("FILES/GAMES/FILES.LST").size(), 0u);
}

// Whoever can write in an area directory can plant something at the lock
// file's name; no lock can be trusted there, and the run goes on elsewhere.
TEST_F(ListLockTest, AnAreaWhoseLockFileIsNoPlainFileIsLeftAlone) {
  WriteBytes(dir_ / "target", "not to be written");
  const fs::path lock = OnC("FILES/UTIL/.FILES.LST.lock");
  for (bool link : {true, false}) {
    SCOPED_TRACE(link ? "a link" : "a directory");
    const std::string before = ReadBytes(OnC("FILES/UTIL/FILES.LST"));
    fs::remove_all(lock);
    if (link) fs::create_symlink(dir_ / "target", lock);
    else fs::create_directory(lock);
    RunOk();
    EXPECT_EQ(ReadBytes(OnC("FILES/UTIL/FILES.LST")), before);
    EXPECT_FALSE(fs::exists(OnC("FILES/UTIL/FILES.BAK")));
    EXPECT_EQ(ReadBytes(dir_ / "target"), "not to be written");
    EXPECT_EQ(LoggedWith("  ! "), std::vector<std::string>{"  ! C:\\FILES\\UTIL\\.FILES.LST.lock is not a plain file : "
                                                           "C:\\FILES\\UTIL\\FILES.LST left alone"});
  }
  EXPECT_TRUE(Lines("FILES/GAMES/FILES.LST").empty()) << "the other area is treated";
}

}  // namespace
}  // namespace zet::test
