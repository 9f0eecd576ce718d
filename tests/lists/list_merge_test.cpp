// Joining the head and body parts of a list by block copies.
#include <gtest/gtest.h>

#include "frame/console.h"
#include "lists/list_merge.h"
#include "platform/run_exit.h"
#include "support/e2e.h"

namespace zet {
namespace {

namespace fs = std::filesystem;

std::string StatusRow(int row) {
  std::string text;
  for (int column = 3; column <= 30; ++column) text += static_cast<char>(console.screen.At(column, 21 + row).ch);
  return text;
}

TEST(ListMergeTest, HeadThenBodyByteForByteAndThePartsErased) {
  test::TempDir dir;
  std::string head(3 * kMergeBlock + 17, 'h'), body(kMergeBlock, 'b');
  test::WriteBytes(dir / "HEAD.TMP", head);
  test::WriteBytes(dir / "BODY.TMP", body);
  MergeList((dir / "BODY.TMP").string(), (dir / "HEAD.TMP").string(), (dir / "LIST.TXT").string());
  EXPECT_EQ(test::ReadBytes(dir / "LIST.TXT"), head + body);
  EXPECT_FALSE(fs::exists(dir / "HEAD.TMP"));
  EXPECT_FALSE(fs::exists(dir / "BODY.TMP"));
  // The body's second block reads nothing: it is shown at 100%, the bar on
  // its second step.
  EXPECT_EQ(StatusRow(2), " -Merge List     : 100%|    ");
}

TEST(ListMergeTest, AListThatCannotBeCreatedLeavesThePartsInPlace) {
  test::TempDir dir;
  test::WriteBytes(dir / "HEAD.TMP", "head");
  test::WriteBytes(dir / "BODY.TMP", "body");
  try {
    MergeList((dir / "BODY.TMP").string(), (dir / "HEAD.TMP").string(), (dir / "NODIR/LIST.TXT").string());
    FAIL() << "merged into a missing directory";
  } catch (const RunExit& exit) {
    EXPECT_EQ(exit.code, 3);
    EXPECT_TRUE(exit.runTimeError);
  }
  EXPECT_TRUE(fs::exists(dir / "HEAD.TMP"));
  EXPECT_TRUE(fs::exists(dir / "BODY.TMP"));
}

}  // namespace
}  // namespace zet
