// EXECCMD end to end: the batch file of each area, line by line, as the
// command interpreter is given it.
#include <gtest/gtest.h>

#include "execcmd/exec_run.h"
#include "platform/cp437.h"

namespace zet {
namespace {

namespace fs = std::filesystem;
using test::Block;
using test::Head;
using test::Joined;
using test::Lines;

// The build directory as the program names its own directory: under Z:.
Lines TailOfBuildDirectory() {
  // canonical resolves links and throws when the program has not been built. parent_path drops the
  // file name and leaves no trailing slash, so a program at /build/bin/zetfl gives the lines "Z:"
  // and "CD \build\bin".
  std::string dir = fs::canonical(test::BuiltProgram("zetfl")).parent_path().string();
  std::replace(dir.begin(), dir.end(), '/', '\\');
  return {"Z:", "CD " + dir};
}

constexpr const char* kArchives =
    "area Archives\n"
    "  path C:\\FILES\\ARC\\\n"
    "  list C:\\FILES\\ARC\\FILES.LST\n"
    "  file A.ZIP 100 01-01-96 An archive.\n"
    "  stray B.ARJ 50 today\n";

constexpr const char* kUploads =
    "area Uploads\n"
    "  path D:\\UPLOADS\n"
    "  list NONE\n"
    "  stray NEW.ZIP 10 today\n"
    "  stray NOTES.TXT 10 today\n";

using ExecCommandTest = test::ExecRunTest;

TEST_F(ExecCommandTest, EachSpecificationWritesItsBatchLines) {
  struct Case {
    std::string board, sections;
    std::vector<Lines> bodies;  ///< each batch between head and tail
  } cases[] = {
      {kArchives, "[EXECCMD]\r\nEXECFCMD=ZIP,SCAN %FILE%\r\nAREA=1\r\n",
       {Joined({Block("C:\\FILES\\ARC\\"), {"SCAN A.ZIP"}})}},
      {std::string(kArchives) + "  stray FILES.BBS 5 today\n  stray OLD.BAK 5 today\n  stray README 5 today\n",
       "[EXECCMD]\r\nEXECFCMD=*,ECHO %NAME%\r\nAREA=1\r\n",
       {Joined({Block("C:\\FILES\\ARC\\"), {"ECHO A", "ECHO B", "ECHO README"}})}},
      {kArchives, "[EXECCMD]\r\nEXECFCMD=ZIP,COPY %NAME%.LOG %FILE% %NAME%\r\nAREA=1\r\n",
       {Joined({Block("C:\\FILES\\ARC\\"), {"COPY A.LOG A.ZIP A"}})}},
      {kArchives, "[EXECCMD]\r\nEXECFCMD=SCAN %FILE%\r\nAREA=1\r\n", {Block("C:\\FILES\\ARC\\")}},
      {kArchives, "[EXECCMD]\r\nAREA=1\r\n", {Block("C:\\FILES\\ARC\\")}},
      // The operator's command keeps its case; the extension is compared in any case.
      {kArchives, "[EXECCMD]\r\nEXECFCMD=zip,unzip -t %file% > %name%.log\r\nAREA=*\r\n",
       {Joined({Block("C:\\FILES\\ARC\\"), {"unzip -t A.ZIP > A.log"}})}},
      {std::string(kArchives) + kUploads,
       "[EXECCMD]\r\nEXECFCMD=ZIP,SCAN %FILE%\r\nAREA=1\r\n[EXECCMD]\r\nAREA=2\r\n",
       {Joined({Block("C:\\FILES\\ARC\\"), {"SCAN A.ZIP"}}), Joined({Block("D:\\UPLOADS"), {"SCAN NEW.ZIP"}})}},
      // Path first, then the extra directories in their slots.
      {"area Two dirs\n  path C:\\ONE\\\n  extra C:\\TWO\\\n  list NONE\n  stray X.ZIP 1 today\n"
       "  stray C:\\TWO\\Y.ZIP 1 today\n",
       "[EXECCMD]\r\nEXECFCMD=ZIP,SCAN %FILE%\r\nAREA=1\r\n",
       {Joined({Block("C:\\ONE\\"), {"SCAN X.ZIP"}, Block("C:\\TWO\\"), {"SCAN Y.ZIP"}})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sections);
    // Fresh must come first: Board and Config write into the dir_ it sets, and Batches counts from
    // 0.bat, so copies kept from the case before would be taken for this one's.
    Fresh();
    Board(c.board);
    Config(c.sections);
    test::RunResult result = Run({"EXECCMD"});
    EXPECT_EQ(result.code, 0) << result.output;
    std::vector<Lines> batches = Batches();
    // The counts must agree before the loop indexes c.bodies. Two areas yield two batches, whereas
    // two directories of one area share a single batch with two blocks.
    ASSERT_EQ(batches.size(), c.bodies.size());
    for (std::size_t i = 0; i < batches.size(); ++i)
      EXPECT_EQ(batches[i], Joined({Head(), c.bodies[i], TailOfBuildDirectory()}));
    // The interpreter only copies zetcomp.bat, so its absence here shows that the program deleted
    // it after the run.
    EXPECT_FALSE(fs::exists(dir_ / "zetcomp.bat"));
  }
}

TEST_F(ExecCommandTest, TailReturnsToTheProgramsDirectoryOnItsDrive) {
  Board(kArchives);
  Config("[EXECCMD]\r\nEXECFCMD=ZIP,SCAN %FILE%\r\nAREA=1\r\n");
  // The copy lives under the host directory that Run names as drive C, so its own directory is
  // C:\BBS\UTIL and the tail begins with C:, not with Z: as for the build directory.
  fs::create_directories(dir_ / "c" / "BBS" / "UTIL");
  fs::copy_file(test::BuiltProgram("zetfl"), dir_ / "c" / "BBS" / "UTIL" / "zetfl");
  ASSERT_EQ(Run({"EXECCMD"}, (dir_ / "c" / "BBS" / "UTIL" / "zetfl").string()).code, 0);
  std::vector<Lines> batches = Batches();
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0], Joined({Head(), Block("C:\\FILES\\ARC\\"), {"SCAN A.ZIP"}, {"C:", "CD \\BBS\\UTIL"}}));
}

// Names DOS could not show never reach a command line; a lower-case host
// name is seen upper-cased, as DOS shows it.
TEST_F(ExecCommandTest, OnlyNamesDosCouldShowAreVisited) {
  Board(std::string(kArchives) +
        "  stray \"Long Name.zip\" 1 today\n  stray \"x;rm -rf.zip\" 1 today\n  stray \"a&b.zip\" 1 today\n"
        "  stray \"$(id).zip\" 1 today\n  stray c.zip 1 today\n  stray \"-X.ZIP\" 1 today\n");
  Config("[EXECCMD]\r\nEXECFCMD=ZIP,SCAN %FILE%\r\nAREA=1\r\n");
  ASSERT_EQ(Run({"EXECCMD"}).code, 0);
  std::vector<Lines> batches = Batches();
  ASSERT_EQ(batches.size(), 1u);
  // The order is by byte value of the upper-cased names: $ (24 hex), - (2D), then the letters, and
  // A&B.ZIP precedes A.ZIP because & (26) is below the dot (2E). B.ARJ fails the ZIP test.
  EXPECT_EQ(batches[0], Joined({Head(), Block("C:\\FILES\\ARC\\"),
                                {"SCAN $(ID).ZIP", "SCAN .\\-X.ZIP", "SCAN A&B.ZIP", "SCAN A.ZIP", "SCAN C.ZIP"},
                                TailOfBuildDirectory()}));
}

TEST_F(ExecCommandTest, RunLogTellsEachStepOfAnArea) {
  Board(kArchives);
  Config("[EXECCMD]\r\nEXECFCMD=ZIP,SCAN %FILE%\r\nAREA=1\r\n");
  ASSERT_EQ(Run({"EXECCMD"}).code, 0);
  Lines log;
  // The log holds CP437, one byte per character, while the literals below are UTF-8, so each line
  // is converted before the comparison.
  for (const std::string& line : Log()) log.push_back(Cp437ToUtf8(line));
  Lines expected = {"■■■ Exec Command", " + Reading the Config File : ZETFL.CFG", " + Checking the list",
                    " + Current Area   : 1 = Archives", "  - Area Path     : C:\\FILES\\ARC\\",
                    "  - Sort Type     : 0", "  - Area List     : C:\\FILES\\ARC\\FILES.LST",
                    "  + Creating Bat File", "  + Updating Bat File", "  + Searching on HD for files",
                    "     Path = C:\\FILES\\ARC\\\\*.*", "  + Executing Bat file", "  - Done...",
                    "■ Successfull"};
  // The iterator only moves forward, so the expected lines must occur in this order, with other
  // lines allowed between them. The search starts again at the line just found; that line cannot
  // match twice, since the expected texts differ by more than trailing blanks.
  auto at = log.begin();
  for (const std::string& line : expected) {
    // Names are stored padded with blanks.
    at = std::find_if(at, log.end(), [&](const std::string& l) {
      // The second test rejects longer text: "1 = Archives" followed by blanks matches, "1 =
      // Archives 2" does not. A log line shorter than the expected one fails the first test, as
      // substr then returns fewer characters.
      return l.substr(0, line.size()) == line && l.find_first_not_of(' ', line.size()) == std::string::npos;
    });
    ASSERT_NE(at, log.end()) << line;
  }
}

TEST_F(ExecCommandTest, OwnWordAndDefaultRunItAllDoesNot) {
  Board(kArchives);
  std::string section = "[EXECCMD]\r\nEXECFCMD=ZIP,SCAN %FILE%\r\nAREA=1\r\n";
  Config(section, "DEFAULT=EXECCMD\r\n");
  ASSERT_EQ(Run({}).code, 0);
  EXPECT_EQ(Batches().size(), 1u);
  ASSERT_EQ(Run({"ALL"}).code, 0);
  // Nothing is cleared between the two runs, so the count stays at 1 only if ALL hands the
  // interpreter no batch.
  EXPECT_EQ(Batches().size(), 1u);
  EXPECT_FALSE(Logged(std::string("■■■ Exec Command"_cp)));
}

}  // namespace
}  // namespace zet
