// The sort type in FILELST's run log is the record's signed 16-bit number.
#include <gtest/gtest.h>

#include "filelst/filelst_run.h"

namespace zet::test {
namespace {

TEST_F(FileListRunTest, AStoredSortTypeOfFFFFhIsLoggedAsMinusOne) {
  Board("area Odd sort\n path C:\\FILES\\ODD\\\n list C:\\FILES\\ODD\\FILES.LST\n sort 65535\n");
  Config({"[FILELST]", "AREA=1"});
  RunOk();
  EXPECT_TRUE(Logged("  - Sort Type     : -1")) << testing::PrintToString(Log());
}

}  // namespace
}  // namespace zet::test
