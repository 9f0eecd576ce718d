// FILELST's walk: AREA values as ranges, the run-log lines of an area, the
// area without a list, several sections.
#include <gtest/gtest.h>

#include "filelst/filelst_run.h"
#include "platform/cp437.h"

namespace zet::test {
namespace {

/// Ten areas, the fourth without a list.
std::string TenAreas() {
  std::string board;
  for (int n = 1; n <= 10; ++n) {
    std::string dir = "C:\\FILES\\A" + std::to_string(n) + "\\";
    board += "area Area " + std::to_string(n) + "\n  path " + dir + "\n";
    // Area 4 also gets no sort line, which is why its sort type is expected in the log as 0 and
    // not 1.
    board += n == 4 ? "  list NONE\n" : "  list " + dir + "FILES.LST\n  sort 1\n";
  }
  return board;
}

/// A record field as stored: the text blank-padded to its width.
std::string Field(std::string text, std::size_t width) {
  // The resize also cuts text longer than the width, as a fixed-width field would.
  text.resize(width, ' ');
  return text;
}

class FileListWalkTest : public FileListRunTest {
 protected:
  void SetUp() override { Board(TenAreas()); }
  std::vector<int> WalkedAreas() {
    std::vector<int> areas;
    // The prefix is exactly 20 characters long, so substr(20) begins at the area number, and stoi
    // stops at the blank before the equals sign: "3 = Area 3" gives 3.
    for (const std::string& line : LoggedWith(" + Current Area   : "))
      areas.push_back(std::stoi(line.substr(20)));
    return areas;
  }
};

// An open or too high upper end stops at the last area, so " 9 - 20 " gives 9 and 10, blanks being
// ignored. A reversed range walks nothing. A single number above the last area also walks nothing,
// unlike a range such as 50-60.
TEST_F(FileListWalkTest, AreaValuesWalkTheirRange) {
  struct Case {
    std::string value;
    std::vector<int> areas;
  } cases[] = {
      {"*", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"3-*", {3, 4, 5, 6, 7, 8, 9, 10}},
      {"3-7", {3, 4, 5, 6, 7}},
      {"7-3", {}},
      {"5", {5}},
      {" 9 - 20 ", {9, 10}},
      {"50-60", {10}},  // a range wholly above the last area treats the last one
      {"11", {}},
      {"0", {}},
      {"-", {}},
      {"ABC", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("AREA=" + c.value);
    Config({"[FILELST]", "AREA=" + c.value});
    // The board is built once for all cases; each comparison needs a log that holds the lines of
    // this run alone.
    RunOk();
    EXPECT_EQ(WalkedAreas(), c.areas);
  }
}

TEST_F(FileListWalkTest, EachAreaIsLoggedAndOneWithoutListSaysSo) {
  Config({"[FILELST]", "AREA=3-4"});
  RunOk();
  std::vector<std::string> log = Log();
  // The search path shows two backslashes because the area path already ends in one before "\*.*"
  // is put after it. Area 4 goes from its error straight to Done, with no search and no counts.
  std::vector<std::string> expected = {
      S("■■■ File List Updater"_cp),
      " + Reading the Config File : ZETFL.CFG",
      " + Checking the list",
      " + Current Area   : 3 = " + Field("Area 3", 41),
      "  - Area Path     : C:\\FILES\\A3\\",
      "  - Sort Type     : 1",
      "  - Area List     : " + Field("C:\\FILES\\A3\\FILES.LST", 50),
      "  + Searching on HD for files not in FILES.LST",
      "     Path = C:\\FILES\\A3\\\\*.*",
      "   File processed         : 0",
      "        Deleted From List : 0",
      "        Deleted From HD   : 0",
      "        Added to list     : 0",
      "        Size changed      : 0",
      "        Date changed      : 0",
      "  - Done...",
      " + Current Area   : 4 = " + Field("Area 4", 41),
      "  - Area Path     : C:\\FILES\\A4\\",
      "  - Sort Type     : 0",
      "  - Area List     : " + Field("NONE", 50),
      "  - Error         : No FILES.LST found",
      "  - Done...",
      S("■ Successfull"_cp),
  };
  // Without this check, a shorter log would send begin() + expected.size() past its end. Lines
  // after the expected ones are not compared.
  ASSERT_GE(log.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + expected.size()), expected);
}

TEST_F(FileListWalkTest, SectionsAreReadInFileOrderAndOtherSectionsIgnored) {
  // Area 1 would appear among the walked areas if the AREA line of [MKLIST] were obeyed, and
  // UNKNOWN=Y must not stop the lines after it from being read.
  Config({"[FILELST]", "AREA=6", "[MKLIST]", "AREA=1", "[FILELST]", "UNKNOWN=Y", "AREA=", "AREA=2"});
  RunOk();
  EXPECT_EQ(WalkedAreas(), (std::vector<int>{6, 2}));
  EXPECT_EQ(LoggedWith(" + Checking the list").size(), 2u);  // the empty AREA walks nothing
}

TEST_F(FileListWalkTest, NoSectionEndsSuccessfully) {
  Config({"[MKLIST]", "AREA=1"});
  RunOk();
  EXPECT_TRUE(WalkedAreas().empty());
  EXPECT_TRUE(Logged(S("■ Successfull"_cp)));
}

TEST_F(FileListWalkTest, DefaultAndAllRunFileList) {
  Config({"[FILELST]", "AREA=2"}, "DEFAULT=FILELST");
  // With no words on the command line, the command comes from the DEFAULT line in [INIT].
  RunOk({});
  EXPECT_EQ(WalkedAreas(), std::vector<int>{2});
  RunOk({"ALL"});
  EXPECT_EQ(WalkedAreas(), std::vector<int>{2});
  EXPECT_TRUE(Logged(S("■■■ File List Updater"_cp)));
}

}  // namespace
}  // namespace zet::test
