// The sharing rule against a real second process holding POSIX locks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_file.h"
#include "platform/environment.h"
#include "support/e2e.h"
#include "support/lock_holder.h"

namespace zet {
namespace {

namespace fs = std::filesystem;

// The parameter pairs a kind of lock with the DOS result that every open must give while another
// process holds it.
class SharingTest : public ::testing::TestWithParam<std::pair<const char*, int>> {
 protected:
  void SetUp() override {
    SetEnvironment("ZETFL_DRIVE_C", dir.path().string());
    test::WriteBytes(dir / "farea.dat", std::string(4096, 'r'));
  }
  void TearDown() override { SetEnvironment("ZETFL_DRIVE_C", ""); }
  /// The DOS results of every kind of open of the locked file.
  std::vector<int> Opens() {
    TextIn text;
    BinaryIn binary;
    TextOut append, whole, replace;
    // A braced list is evaluated from left to right, so the plain Create, which empties the file,
    // comes after the others. The outputs are destroyed on return without a Close.
    return {text.Open("C:\\FAREA.DAT"), binary.Open("C:\\FAREA.DAT"),
            CanOpenForReading("C:\\FAREA.DAT") ? 0 : 5, append.Append("C:\\FAREA.DAT"),
            whole.Create("C:\\FAREA.DAT", Publish::Whole), replace.Create("C:\\FAREA.DAT")};
  }

  test::TempDir dir;
};

TEST_P(SharingTest, AWriteLockOfAnotherProcessDeniesAccess) {
  auto [kind, expected] = GetParam();
  std::vector<int> whileLocked;
  {
    test::LockHolder lock(dir / "farea.dat", kind);
    whileLocked = Opens();
    // A refused Create must not have cut the file: all 4096 bytes remain. Under the "read" lock
    // the opens succeed, and the last Create leaves 0 bytes.
    EXPECT_EQ(fs::file_size(dir / "farea.dat"), expected == 0 ? 0u : 4096u);
  }
  EXPECT_EQ(whileLocked, std::vector<int>(6, expected)) << kind;
  // With the holder gone all six succeed, so the refusals came from its lock.
  EXPECT_EQ(Opens(), std::vector<int>(6, 0));
}

INSTANTIATE_TEST_SUITE_P(LockKinds, SharingTest,
                         ::testing::Values(std::pair("whole", 5), std::pair("range", 5), std::pair("read", 0)));

}  // namespace
}  // namespace zet
