// Joining the head and body parts of a list by block copies, and appending
// a part's lines as they read.
#include <gtest/gtest.h>

#include "frame/console.h"
#include "lists/list_merge.h"
#include "platform/run_exit.h"
#include "support/e2e.h"
#include "support/faulty_files.h"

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

TEST(ListMergeTest, APartOfManyBlocksShowsEveryBlockOnTheBar) {
  // The bar moves once per 8192-byte block, the last short one included,
  // however many blocks one transfer moves.
  struct Case {
    std::size_t size;
    const char* row;
  } cases[] = {
      {11 * kMergeBlock + 5, " -Merge List     : 100%-    "},   // 12 steps
      {16 * kMergeBlock, " -Merge List     : 100%\\    "},    // 17 steps, the last empty
      {8 * kMergeBlock - 1, " -Merge List     : 088%/    "},    // 8 steps
      {(kBlocksPerTransfer + 11) * kMergeBlock + 5, " -Merge List     : 100%\\    "},  // 76 steps
      {2 * kBlocksPerTransfer * kMergeBlock, " -Merge List     : 100%/    "},         // 129 steps
      {kBlocksPerTransfer * kMergeBlock - 1, " -Merge List     : 098%|    "},         // 64 steps
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    std::string body(c.size, 'b');
    test::WriteBytes(dir / "HEAD.TMP", "h");
    test::WriteBytes(dir / "BODY.TMP", body);
    MergeList((dir / "BODY.TMP").string(), (dir / "HEAD.TMP").string(), (dir / "LIST.TXT").string());
    EXPECT_EQ(test::ReadBytes(dir / "LIST.TXT"), "h" + body);
    EXPECT_EQ(StatusRow(2), c.row) << c.size;
  }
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

TEST(ListMergeTest, AFullDiskOrAPartDeniedKeepsThePartsAndThePreviousList) {
  test::TempDir dir;
  test::WriteBytes(dir / "HEADLIST.TMP", std::string(kMergeBlock, 'h'));
  // The body goes in three writes, the first two ending at whole transfers
  // of the list (the head and 63 blocks, then 64), then two blocks.
  const std::size_t bodySize = (2 * kBlocksPerTransfer + 1) * kMergeBlock;
  test::WriteBytes(dir / "BODYLIST.TMP", std::string(bodySize, 'b'));
  test::WriteBytes(dir / "LIST.TXT", "the previous list");
  test::UsingFaultyFiles faults;
  struct Case {
    long writesBeforeFull;
    const char* denied;
    int code;
  } cases[] = {
      {1, "", 101},  // full during the body
      {3, "", 101},  // full at its last block
      {-1, "bodylist.tmp", 5},
  };
  for (const Case& c : cases) {
    test::fileFaults = {};
    test::fileFaults.writesBeforeFull = c.writesBeforeFull;
    test::fileFaults.denied = {c.denied};
    try {
      MergeList((dir / "BODYLIST.TMP").string(), (dir / "HEADLIST.TMP").string(), (dir / "LIST.TXT").string());
      FAIL() << "merged";
    } catch (const RunExit& exit) {
      EXPECT_EQ(exit.code, c.code);
      EXPECT_TRUE(exit.runTimeError);
    }
    EXPECT_EQ(test::ReadBytes(dir / "LIST.TXT"), "the previous list");
    EXPECT_EQ(fs::file_size(dir / "HEADLIST.TMP"), kMergeBlock);
    EXPECT_EQ(fs::file_size(dir / "BODYLIST.TMP"), bodySize);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);
  }
}

// The part appended as designed: each line as a reading line by line gives
// it, ended by CR LF.
std::string LineByLine(const fs::path& part) {
  TextIn in;
  EXPECT_EQ(in.Open(part.string()), 0);
  std::string out;
  ForEachLine(in, [&out](std::string_view line) { out.append(line).append("\r\n"); });
  return out;
}

TEST(ListMergeTest, PartLinesComeOutAsALineByLineReadingGivesThem) {
  // A CR at the end of the first read, its LF at the start of the next.
  std::string acrossReads = std::string(63, 'a') + "\r\n";
  while (acrossReads.size() < 3 * kTextReadSize) acrossReads += std::string(62, 'b') + "\r\n";
  ASSERT_EQ(acrossReads[kTextReadSize - 1], '\r');
  const std::string longLine(300, 'x');
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"CR LF lines over several reads", acrossReads},
      {"a line longer than is kept", "a\r\n" + longLine + "\r\nb\r\n"},
      {"LF and CR ends", "a\nb\rc\r\n\nd\r\n"},
      {"a Ctrl-Z ends the part", "a\r\nb\x1A" "c\r\n"},
      {"no line end at the end", "a\r\nlast"},
      {"empty lines", "\r\n\r\n"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    test::WriteBytes(dir / "PART.TMP", c.bytes);
    TextOut list;
    ASSERT_EQ(list.Create((dir / "LIST.TXT").string()), 0);
    AppendPartLines((dir / "PART.TMP").string(), list);
    list.Close();
    EXPECT_EQ(test::ReadBytes(dir / "LIST.TXT"), LineByLine(dir / "PART.TMP")) << c.what;
  }
}

}  // namespace
}  // namespace zet
