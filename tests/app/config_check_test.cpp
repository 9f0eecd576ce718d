// --check reads the configuration as the commands would and reports, each
// with its line, what an operator must fix; it writes nothing at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "boardfixture/board_fixture.h"
#include "support/e2e.h"

namespace zet {
namespace {

namespace fs = std::filesystem;

// Gives each test its own board in a temporary directory: dir_/c stands for drive C: and dir_/work
// is where the program runs. A test compares Tree() from before and after a run to see whether
// anything was written.
class ConfigCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::BuildBoard(test::ReadBytes(fs::path(ZET_SOURCE_DIR) / "samples/board/board.txt"), {{'C', dir_ / "c"}});
    // create_directories accepts a directory that is already there, so it does not matter which of
    // these the board built above has made. The copies below need them, because copy_file makes no
    // directories.
    for (const char* directory : {"c/LISTS", "c/WWW", "c/TRIBBS/DISPLAY", "work"}) fs::create_directories(dir_ / directory);
    for (const char* name : {"WELCOME.TXT", "ALLFILES.DIZ", "COMMENT.TXT"})
      fs::copy_file(fs::path(ZET_SOURCE_DIR) / "samples" / name, dir_ / "c/LISTS" / name);
    for (const fs::directory_entry& icon : fs::directory_iterator(fs::path(ZET_SOURCE_DIR) / "samples/html"))
      fs::copy_file(icon.path(), dir_ / "work" / icon.path().filename());
  }
  // Runs zetfl in dir_/work with only drive C: mapped. The HEADER line on drive D: in the test of
  // mistakes depends on D: having no mapping.
  test::RunResult Check(const std::vector<std::string>& words) {
    return test::RunBuiltApart("zetfl", words, dir_ / "work", {{"ZETFL_DRIVE_C", (dir_ / "c").string()}});
  }
  /// Every file below the test's directory, with its size.
  std::vector<std::string> Tree() const {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir_.path())) {
      std::string file = entry.path().string();
      // The size makes a file that grew or shrank show up as well, not just one added or removed.
      if (entry.is_regular_file()) file.append(" ").append(std::to_string(entry.file_size()));
      files.push_back(file);
    }
    // Directory iteration has no fixed order; without sorting, two listings of the same tree could
    // differ.
    std::sort(files.begin(), files.end());
    return files;
  }
  // The host path for a path on drive C:, given with forward slashes: "TRIBBS/SCREENS" becomes
  // what the report prints after the arrow for C:\TRIBBS\SCREENS\.
  std::string Host(const std::string& below) const { return (dir_ / "c" / below).string(); }
  test::TempDir dir_;
};

// Also once ALL has run: the site's pages and icons in its INDEX directory
// are its own, not files HTMLLIST would erase.
TEST_F(ConfigCheckTest, TheSampleConfigurationIsCleanBeforeAndAfterANight) {
  fs::copy_file(fs::path(ZET_SOURCE_DIR) / "samples/ZETFL.CFG", dir_ / "work/ZETFL.CFG");
  std::vector<std::string> before = Tree();
  test::RunResult r = Check({"--check"});
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.output, "ZETFL.CFG: no mistakes found\n");
  EXPECT_EQ(Tree(), before) << "nothing written";
  test::RunResult night = Check({"ALL"});
  ASSERT_EQ(night.code, 0) << night.output;
  ASSERT_TRUE(fs::exists(dir_ / "c/WWW/back.gif"));
  r = Check({"--check"});
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.output, "ZETFL.CFG: no mistakes found\n");
}

// Each line below is read by the commands as something other than what it
// says; the lines beside them, alike but right, are not reported.
TEST_F(ConfigCheckTest, ValuesReadAsSomethingElseAreReportedWithTheirLine) {
  test::WriteBytes(dir_ / "work/MY.CFG",
                   "[INIT]\r\n"                             // 1
                   "BBS=Caf\xC3\xA9 du Nord\r\n"             // 2 saved as UTF-8
                   "PATH=C:\\TRIBBS\\ ; main\r\n"           // 3
                   "PATH=C:\\TRIBBS\\\r\n"                  // 4
                   "[MKLIST]\r\n"                           // 5
                   "LISTFILE=C:\\LISTS\\ALL.TXT\r\n"        // 6
                   "MAXDESC=1O\r\n"                         // 7
                   "MAXDESC=*\r\n"                          // 8
                   "AREA=1 ; uploads\r\n"                   // 9
                   "AREA=5-*\r\n"                           // 10
                   "[LASTUP]\r\n"                           // 11
                   "LISTFILE=C:\\LISTS\\NEU\x84.TXT\r\n"     // 12 code page 437
                   "DATE=seven\r\n"                         // 13
                   "DATE=14\r\n"                            // 14
                   "AREA=*\r\n"                             // 15
                   "[SCREEN]\r\n"                           // 16
                   "SECLEVEL=TEN\r\n"                       // 17
                   "SECLEVEL=ALL\r\n"                       // 18
                   "[EXECCMD]\r\n"                          // 19
                   "EXECFCMD=unzip -tq %FILE%\r\n"          // 20
                   "EXECFCMD=ZIP,unzip -tq %FILE%\r\n"      // 21
                   "AREA=*\r\n"                             // 22
                   "[FILELST]\r\n"                          // 23
                   "SORTLST=Y\r\n"                          // 24
                   "[FILELST]\r\n"                          // 25
                   "; only a comment\r\n");                 // 26
  test::RunResult r = Check({"--check", "MY.CFG"});
  EXPECT_EQ(r.code, 1);
  const std::string comment = ": a \";\" after a value is part of it; a comment needs a line of its own";
  EXPECT_EQ(test::SplitLines(r.output, "\n"),
            (std::vector<std::string>{
                "MY.CFG: line 2 holds UTF-8 text; the configuration is read as code page 437 (iconv -t CP437)",
                "MY.CFG: line 3: PATH = C:\\TRIBBS\\;MAIN" + comment,
                "MY.CFG: line 7: MAXDESC = 1O is not a number of lines, or *",
                "MY.CFG: line 9: AREA = 1;UPLOADS" + comment,
                "MY.CFG: line 13: DATE = SEVEN is not a number of days",
                "MY.CFG: line 17: SECLEVEL = TEN is not a security level, or ALL",
                "MY.CFG: line 20: EXECFCMD = unzip -tq %FILE% has no \",\", so no file matches it: write the "
                "extension, \",\" and the command (ZIP,unzip -tq %FILE%)",
                "MY.CFG: line 23: [FILELST] has no AREA line: its settings act on no area",
                "MY.CFG: 8 to fix",
            }));
}

TEST_F(ConfigCheckTest, EachMistakeIsReportedWithItsLineAndNothingIsWritten) {
  test::WriteBytes(dir_ / "work/MY.CFG",
                   "[INIT]\r\n"                          // 1
                   "PATH=C:\\TRIBBS\\\r\n"               // 2
                   "DISPLAY=C:\\TRIBBS\\SCREENS\\\r\n"   // 3
                   "[LASTUP]\r\n"                        // 4
                   "LISTFILE=C:\\LISTS\\NEW.TXT\r\n"     // 5
                   "DAYS=7\r\n"                          // 6
                   "AREA=*\r\n"                          // 7
                   "[SCREEN]\r\n"                        // 8
                   "LEVEL=10\r\n"                        // 9
                   "[HTMLIST]\r\n"                       // 10
                   "[HTMLLIST]\r\n"                      // 11
                   "INDEX=C:\\WWW\\\r\n"                 // 12
                   "HEADER=D:\\TOP.HTM\r\n"              // 13
                   "[MKLIST] ; the master list\r\n"      // 14
                   "LISTFILE=C:\\NOLISTS\\ALL.TXT\r\n");  // 15, not read: its header is no header
  test::WriteBytes(dir_ / "c/WWW/NOTES.TXT", "the operator's own");
  fs::remove(dir_ / "c/FILES/UTILS/FILES.LST");
  std::vector<std::string> before = Tree();
  test::RunResult r = Check({"--check", "my.cfg"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.errors, "");
  EXPECT_EQ(test::SplitLines(r.output, "\n"),
            (std::vector<std::string>{
                "MY.CFG: line 3: DISPLAY: C:\\TRIBBS\\SCREENS\\ -> " + Host("TRIBBS/SCREENS") + " (no such directory)",
                "MY.CFG: line 6: [LASTUP] has no key DAYS; did you mean DATE?",
                "MY.CFG: line 9: [SCREEN] has no key LEVEL; did you mean SECLEVEL?",
                "MY.CFG: line 10: unknown section [HTMLIST]; did you mean [HTMLLIST]?",
                "MY.CFG: line 11: [HTMLLIST] has no AREA line: its settings act on no area",
                "MY.CFG: line 12: INDEX C:\\WWW\\ holds other files, which HTMLLIST erases: NOTES.TXT",
                "MY.CFG: line 13: HEADER: D:\\TOP.HTM: drive D: is not mapped: set ZETFL_DRIVE_D",
                "MY.CFG: line 14: unknown section [MKLIST];THEMASTERLIST; did you mean [MKLIST]? Nothing may follow "
                "its closing bracket.",
                "MY.CFG: area 2 (DOS Utilities): list C:\\FILES\\UTILS\\FILES.LST -> " + Host("FILES/UTILS/FILES.LST") +
                    " (no such file)",
                "MY.CFG: 9 to fix",
            }));
  EXPECT_EQ(Tree(), before) << "nothing written: no run log, no lock, no list";
}

// HTMLLIST empties its INDEX directory: a feed there is erased by the next
// site, in ALL right after LASTUP wrote it.
TEST_F(ConfigCheckTest, TheFeedAndCharsetKeysAndTheirMistakes) {
  test::WriteBytes(dir_ / "work/MY.CFG",
                   "[INIT]\r\n"                                      // 1
                   "PATH=C:\\TRIBBS\\\r\n"                           // 2
                   "[LASTUP]\r\n"                                    // 3
                   "LISTFILE=C:\\LISTS\\NEW.TXT\r\n"                 // 4
                   "FEED=C:\\LISTS\\NEW.XML\r\n"                     // 5
                   "FEEDURL=https://Bbs.Example.org/New.xml\r\n"     // 6
                   "FEEDLINK=https://Bbs.Example.org/Files/\r\n"     // 7
                   "AREA=*\r\n"                                      // 8
                   "[LASTUP]\r\n"                                    // 9
                   "AREA=1\r\n"                                      // 10
                   "FEED=C:\\WWW\\NEW.XML\r\n"                       // 11
                   "FEEDLINK=/files/\r\n"                            // 12
                   "FEED=C:\\NOWHERE\\NEW.XML\r\n"                   // 13
                   "[HTMLLIST]\r\n"                                  // 14
                   "INDEX=C:\\WWW\\\r\n"                             // 15
                   "CHARSET=Latin1\r\n"                              // 16
                   "CHARSET=utf-8\r\n"                               // 17
                   "AREA=*\r\n");                                    // 18
  test::WriteBytes(dir_ / "c/WWW/NEW.XML", "the feed of an earlier run");
  test::RunResult r = Check({"--check", "MY.CFG"});
  EXPECT_EQ(r.code, 1);
  const std::string after = " after an AREA line: the files of the AREA lines before it ";
  EXPECT_EQ(test::SplitLines(r.output, "\n"),
            (std::vector<std::string>{
                "MY.CFG: line 11: FEED" + after + "are not in the feed",
                "MY.CFG: line 11: FEED C:\\WWW\\NEW.XML lies in the INDEX directory C:\\WWW\\ of line 15, which "
                "HTMLLIST empties: give the feed a directory of its own",
                "MY.CFG: line 12: FEEDLINK" + after + "have no link in the feed",
                "MY.CFG: line 13: FEED: C:\\NOWHERE\\ -> " + Host("NOWHERE") + " (no such directory)",
                "MY.CFG: line 13: FEED" + after + "are not in the feed",
                "MY.CFG: line 16: CHARSET = LATIN1 is not UTF-8, the one character set the pages can be written in",
                "MY.CFG: 6 to fix",
            }));
}

// The first run names a configuration that does not exist, so the report ends with that one line.
// The second has a configuration, but its PATH leads to a directory that was never made, which
// must be reported both for the line and for the data files.
TEST_F(ConfigCheckTest, AMissingConfigurationOrBoardIsReported) {
  test::RunResult missing = Check({"--check", "NONE.CFG"});
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.output, "Config File : NONE.CFG Not Found: NONE.CFG -> " + (dir_ / "work/NONE.CFG").string() +
                                " (no such file)\n");
  test::WriteBytes(dir_ / "work/ZETFL.CFG", "[INIT]\r\nPATH=C:\\BOARD\\\r\n");
  // No file name follows --check, so the ZETFL.CFG just written is read.
  test::RunResult board = Check({"--check"});
  EXPECT_EQ(board.code, 1);
  EXPECT_NE(board.output.find("line 2: PATH: C:\\BOARD\\ -> " + Host("BOARD") + " (no such directory)"),
            std::string::npos)
      << board.output;
  // DOS error 3 is "path not found": the directory itself is missing, not just a file in it, which
  // would be error 2.
  EXPECT_NE(board.output.find("the board's data files at PATH C:\\BOARD\\ cannot be read (DOS error 3)"),
            std::string::npos)
      << board.output;
}

}  // namespace
}  // namespace zet
