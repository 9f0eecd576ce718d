// Reading descriptions: the generator's boards and the errors that name a line.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "boardfixture/board_fixture.h"
#include "support/e2e.h"

namespace zet {
namespace {

namespace fs = std::filesystem;
using fixture::BuildBoard;
using fixture::FixtureError;

// Gives text descriptions to BuildBoard, with drive letters mapped into a temporary directory, and
// compares the returned counts with the files on disk, or a FixtureError with the expected line
// and message. The offsets into FAREA.DAT rest on one 4096-byte record per area, in board order.
TEST(FixtureGenerator, AreasEntriesAndFilesAddUp) {
  test::TempDir dir;
  // The handmade area comes first and has no list, so the generated ones are numbered from A0002
  // to A0004 and alone supply the 3 * 25 = 75 entries.
  auto summary = BuildBoard("area Hand made\n  list NONE\ngenerate 3 areas 25 entries under C:\\G\\\n",
                            {{'C', dir.path()}});
  EXPECT_EQ(summary.areas, 4);
  EXPECT_EQ(summary.entries, 75);
  EXPECT_EQ(summary.filesOnDisk, 75);
  EXPECT_EQ(fs::file_size(dir / "TRIBBS/MWORK/FAREA.DAT"), 4u * 4096);
  std::string farea = test::ReadBytes(dir / "TRIBBS/MWORK/FAREA.DAT");
  // Record 2, counted from zero, is the third area, A0003. Its list path starts at byte 203 and is
  // padded with blanks: 20 characters of path and 2 of padding.
  EXPECT_EQ(farea.substr(2 * 4096 + 203, 22), "C:\\G\\A0003\\FILES.LST  ");

  std::int64_t listBytes = 0;
  for (const char* area : {"A0002", "A0003", "A0004"}) {
    SCOPED_TRACE(area);
    fs::path list = dir / "G" / area / "FILES.LST";
    listBytes += static_cast<std::int64_t>(fs::file_size(list));
    int entries = 0, continuations = 0;
    std::set<std::string> names;
    for (const std::string& line : test::ReadCrLfLines(list)) {
      ASSERT_EQ(line.size(), 76u) << line;
      // An entry starts with its file name, so a leading blank marks a continuation line.
      if (line[0] == ' ') {
        ++continuations;
        continue;
      }
      ++entries;
      std::string name = line.substr(0, line.find(' '));
      names.insert(name);
      // The size is right-aligned in its nine columns; stoull skips the blanks before it.
      EXPECT_EQ(fs::file_size(dir / "G" / area / name), std::stoull(line.substr(12, 9)));
    }
    EXPECT_EQ(entries, 25);
    EXPECT_EQ(continuations, 3);
    // A repeated name would shrink the set, and two entries would then share one file on disk.
    EXPECT_EQ(names.size(), 25u);
  }
  // The total includes line ends: 28 lines of 76 + 2 bytes make 2184 per list, 6552 for three.
  EXPECT_EQ(summary.listBytes, listBytes);
}

TEST(FixtureGenerator, ManyAreasWithoutFiles) {
  test::TempDir dir;
  auto summary = BuildBoard("users 2\ngenerate 1200 areas 2 entries no-files\n", {{'C', dir.path()}});
  EXPECT_EQ(summary.areas, 1200);
  EXPECT_EQ(summary.filesOnDisk, 0);
  EXPECT_EQ(fs::file_size(dir / "TRIBBS/MWORK/FAREA.DAT"), 1200u * 4096);
  // The file grows with users times areas: 2 * 1200 = 2400 bytes.
  EXPECT_EQ(fs::file_size(dir / "TRIBBS/MWORK/USERS.SPF"), 2u * 1200);
  std::string last = test::ReadBytes(dir / "TRIBBS/MWORK/FAREA.DAT").substr(1199 * 4096);
  EXPECT_EQ(last.substr(0, 19), "Generated area 1200");
  EXPECT_EQ(test::ReadCrLfLines(dir / "GEN/A1200/FILES.LST").size(), 2u);
  // The list is the sole file in the directory, as no-files asks.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "GEN/A1200"), fs::directory_iterator()), 1);
}

TEST(FixtureDescription, ErrorsNameTheLine) {
  struct Case {
    const char* description;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"area A\n  fiel X.ZIP 1 today x\n", 2, "unknown keyword \"fiel\""},
      {"# comment\n\npath C:\\X\\\n", 3, "belongs inside an area"},
      {"area A\n  file X.ZIP 12x today x\n", 2, "not a number"},
      {"area A\n  file X.ZIP 1 02-30-97 x\n", 2, "not a date"},
      {"area A\n  file X.ZIP 1\n", 2, "file NAME SIZE DATE"},
      {"area A\n  file TOOLONGNAME.ZIP 1 today x\n", 2, "field holds 12"},
      {"area 123456789012345678901234567890123456789012\n", 1, "field holds 41"},
      {"area A\n  | orphan\n", 2, "follows a \"file\" line"},
      {"area A\n  raw X\n  missing\n", 3, "follows a \"file\" line"},
      {"area A\nlayout older\n", 2, "before the first area"},
      {"layout older\narea A\n  offline\n", 3, "not part of the older layout"},
      {"area A\n  private-marker 2\n", 2, "belongs to the older layout"},
      {"omit FOO.DAT\n", 1, "not a data file"},
      {"users 1\narea A\n  access 2\n", 2, "board has 1 users"},
      {"area A\n  list D:\\X\\FILES.LST\n", 1, "no mapped drive"},
      {"area A\n  list NONE\n  file X.ZIP 1 today x\n", 1, "has no drive"},
      {"area A\n  list C:\\A\\FILES.LST\n  file X.ZIP 1 today x\n    dir E:\\B\\\n", 3, "no directory on a mapped drive"},
      {"generate 5 areas\n", 1, "M entries"},
      {"drive C\n", 1, "drive C=/host/dir"},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    try {
      BuildBoard(c.description, {{'C', dir.path()}});
      // Reached just when BuildBoard did not throw; without this failure a description wrongly
      // accepted would pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const FixtureError& error) {
      EXPECT_EQ(error.line, c.line);
      EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
      // rfind from position 0 is a prefix test, so the message must begin with "line N: ".
      EXPECT_EQ(std::string(error.what()).rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << error.what();
    }
  }
}

TEST(FixtureDescription, DriveLinesMapDrivesAndOptionsWin) {
  test::TempDir dir;
  // C is given twice, and the map passed to BuildBoard beats the drive line. D has no entry in the
  // map, so its drive line counts, lower-case letter included.
  BuildBoard("drive C=" + (dir / "ignored").string() + "\ndrive d=" + (dir / "d").string() +
                 "\nbbs D:\\BBS\\\narea A\n  list C:\\A\\FILES.LST\n",
             {{'C', dir / "c"}});
  EXPECT_TRUE(fs::exists(dir / "d/BBS/MWORK/FAREA.DAT"));
  EXPECT_TRUE(fs::exists(dir / "c/A/FILES.LST"));
  EXPECT_FALSE(fs::exists(dir / "ignored"));
}

}  // namespace
}  // namespace zet
