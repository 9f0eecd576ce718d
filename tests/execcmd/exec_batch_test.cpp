// The lines EXECCMD writes around the command lines of an area's batch file.
#include "execcmd/exec_batch.h"

#include <gtest/gtest.h>

#include "support/e2e.h"

namespace zet {
namespace {

using Lines = std::vector<std::string>;

class ExecBatchTest : public ::testing::Test {
 protected:
  Lines Written(void (*write)(TextOut&, std::string_view), std::string_view text) {
    std::string name = (dir_ / "T.BAT").string();
    TextOut batch;
    EXPECT_EQ(batch.Create(name), 0);
    write(batch, text);
    batch.Close();
    return test::ReadCrLfLines(name);
  }
  test::TempDir dir_;
};

TEST_F(ExecBatchTest, DirectoryBlockChangesDriveThenDirectory) {
  EXPECT_EQ(Written(WriteDirectoryBlock, "D:\\UPLOADS"),
            (Lines{"ECHO =-=-=-=-=-=-=-=-=-=-", "ECHO Current Disk is : D:", "D:",
                   "ECHO Current Dir  is : \\UPLOADS", "CD \\UPLOADS", "ECHO ===================="}));
}

TEST_F(ExecBatchTest, TailGoesBackToTheProgramsDirectory) {
  struct Case {
    std::string_view directory;
    Lines tail;
  } cases[] = {
      {"C:\\BBS\\UTIL\\", {"C:", "CD \\BBS\\UTIL"}},
      {"C:\\BBS\\UTIL", {"C:", "CD \\BBS\\UTIL"}},
      {"Z:\\usr\\lib\\zetfl", {"Z:", "CD \\usr\\lib\\zetfl"}},
      {"C:\\", {"C:", "CD \\"}},                 // the root stays a directory
      {"\\opt\\zetfl", {"CD \\opt\\zetfl"}},      // outside every drive: no drive line
  };
  for (const Case& c : cases) EXPECT_EQ(Written(WriteBatchTail, c.directory), c.tail) << c.directory;
}

}  // namespace
}  // namespace zet
