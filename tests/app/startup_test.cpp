// The program as an operator starts it: words, configuration, exit codes,
// run log and the final screen printed when standard output is no terminal.
#include <gtest/gtest.h>

#include "boardfixture/board_fixture.h"
#include "frame/text.h"
#include "platform/cp437.h"
#include "support/e2e.h"

namespace zet {
namespace {

namespace fs = std::filesystem;

// Each test starts the built program as a child and judges it from outside by exit code, output,
// error output and files left behind. ZETFL.CFG and ZETERROR.LOG lie directly in dir_, and the c
// directory below it stands for drive C:.
class StartupTest : public ::testing::Test {
 protected:
  // The drive mapping goes along with every run, so a DOS path in a configuration, such as
  // C:\TRIBBS\, leads below dir_/c and not to a real place on the host.
  test::RunResult Run(const std::vector<std::string>& words) {
    return test::RunBuiltApart("zetfl", words, dir_.path(), {{"ZETFL_DRIVE_C", (dir_ / "c").string()}});
  }
  void Config(const std::string& text) { test::WriteBytes(dir_ / "ZETFL.CFG", text); }
  // The extra text goes between the users line and the area, so it has to be made of whole lines
  // that end in a line feed, such as "omit NETWORK.DAT\n".
  void Board(const std::string& extra = "") {
    fixture::BuildBoard("bbs C:\\TRIBBS\\\nusers 2\n" + extra +
                            "area Utilities\n path C:\\FILES\\UTIL\\\n list C:\\FILES\\UTIL\\FILES.LST\n",
                        {{'C', dir_ / "c"}});
  }
  bool LogExists() { return fs::exists(dir_ / "ZETERROR.LOG"); }
  std::vector<std::string> Log() { return test::ReadCrLfLines(dir_ / "ZETERROR.LOG"); }
  test::TempDir dir_;
};

std::vector<std::string> Lines(const std::string& output) { return test::SplitLines(output, "\n"); }

// Compared line by line with the program's output, spelling and spacing included, so a change to
// the usage text has to be made here as well.
const std::vector<std::string> kUsage = {
    "Zet FL V10.25",
    "",
    "Written by the Zet Software team",
    "",
    "Usage   : zetfl option path\\configfile",
    "",
    "Option can be one of the followings",
    "",
    " - MKLIST   Makes The Master Files List of The BBS",
    " - HTMLLIST Makes The Master HTML Files List of The BBS",
    " - LASTUP   Makes The Last Uploaded Files List",
    " - SCREEN   Makes The DIRS???.BBS screen for Change Area function",
    " - FILELST  Update and check your FILES.LST",
    " - ALL      Makes all of the above list if section found in the .cfg",
    " - EXECCMD  Exec a Command for files matching extention)",
    " - LOGON    Makes The DIRS???.BBS screen for the on-line user",
    "            Same thing as SCREEN except reading seclevel from drop file",
    "",
    "Example : zetfl ALL MYFL.CFG",
};

// The head is taken by value, so the usage can be appended to the caller's braced list directly.
// The message always stands before the usage.
std::vector<std::string> WithUsage(std::vector<std::string> head) {
  head.insert(head.end(), kUsage.begin(), kUsage.end());
  return head;
}

TEST_F(StartupTest, ErrorsListsTheExitCodesWithoutConfigurationOrLog) {
  test::RunResult r = Run({"errors"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(Lines(r.output),
            (std::vector<std::string>{"ZetFL v10.25", "", "List of exit error code", "",
                                      "  1 : Error while opening file for write",
                                      "  2 : Error while opening file for read", "  3 : File Not Found",
                                      "  4 : Too Many Open Files : Increase File= in config.sys",
                                      "  5 :", "  6 :", "  7 :", "  8 :", "  9 :",
                                      " 10 : Error while converting string in integer",
                                      " 11 : Board data in another layout"}));
  EXPECT_FALSE(LogExists());
}

TEST_F(StartupTest, MakeDizWritesTheFortyColumnBox) {
  test::RunResult r = Run({"MAKEDIZ"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.output, "Output file_id.diz .. ok !\n");
  EXPECT_FALSE(LogExists());
  std::vector<std::string> box = test::ReadCrLfLines(dir_ / "FILE_ID.DIZ");
  ASSERT_EQ(box.size(), 17u);
  EXPECT_EQ(box[0], std::string("╔═─────────> ZetFL v 10.25 <──────────═╗"_cp));
  EXPECT_EQ(box[1], std::string("║ A all in one software for TRIBBS 10  ║"_cp));
  EXPECT_EQ(box[14], std::string("│     all of the above at one time     │"_cp));
  EXPECT_EQ(box[16], std::string("╚═────────────────────────────────────═╝"_cp));
  // The lines are CP437, one byte for each character, so 40 bytes are 40 screen columns. In UTF-8
  // a box character takes three bytes and the count would be wrong, so only the failure message is
  // converted.
  for (const std::string& line : box) EXPECT_EQ(line.size(), 40u) << Cp437ToUtf8(line);
  for (int i = 2; i < 14; ++i) EXPECT_EQ(box[i].front(), box[i].back());  // "│" both sides
}

// The configuration has to exist, or HELP would end with code 2 before any usage is shown. Its
// [INIT] section is empty so that the run without a word finds no DEFAULT and gives its own
// message.
TEST_F(StartupTest, UsageForHelpWrongWordsAndNoWord) {
  Config("[INIT]\r\n");
  for (const char* word : {"help", "?"}) {
    test::RunResult r = Run({word});
    EXPECT_EQ(r.code, 1) << word;
    EXPECT_EQ(Lines(r.output), kUsage) << word;
    EXPECT_EQ(r.errors, "zetfl: " + UpperCase(word) + " shows the usage text\n");
  }
  test::RunResult wrong = Run({"foo"});
  EXPECT_EQ(wrong.code, 1);
  EXPECT_EQ(Lines(wrong.output), WithUsage({"Unrecognize Option : FOO"}));
  EXPECT_EQ(wrong.errors, "zetfl: FOO is no option word\n");
  test::RunResult none = Run({});
  EXPECT_EQ(none.code, 1);
  EXPECT_EQ(Lines(none.output), WithUsage({"No Option given on the Command Line,",
                                           " and DEFAULT option not defined in ZETFL.CFG"}));
  EXPECT_EQ(none.errors, "zetfl: no option word, and no DEFAULT in the [INIT] section of ZETFL.CFG\n");
}

TEST_F(StartupTest, MissingConfigurationEndsWithCodeTwo) {
  test::RunResult r = Run({"HELP"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.output, "###Error> Config File : ZETFL.CFG Not Found\n");
  // The DOS name followed by the host path it was resolved to. The log has it indented on its own
  // line and the error output after the message, while standard output gives the DOS name alone.
  std::string where = "ZETFL.CFG -> " + (dir_ / "ZETFL.CFG").string() + " (no such file)";
  EXPECT_EQ(Log(), (std::vector<std::string>{"Config File : ZETFL.CFG Not Found", "    " + where}));
  EXPECT_EQ(r.errors, "zetfl: configuration file not found: " + where + "\n");
  // The name typed in lower case is reported in upper case, as DOS names are.
  test::RunResult named = Run({"ALL", "other.cfg"});
  EXPECT_EQ(named.output, "###Error> Config File : OTHER.CFG Not Found\n");
}

// Each step takes one word off the front together with its comma: "FOO,,ALL" leaves ",ALL", the
// empty word leaves "ALL", and ALL is the last. Neither the unknown word FOO nor the empty one
// ends the run or spoils exit code 0.
TEST_F(StartupTest, DefaultListRunsWordByWordAndEndsWithTheClosingScreen) {
  Board();
  Config("[INIT]\r\nPATH=C:\\TRIBBS\\\r\nDEFAULT=foo,,all\r\n");
  test::RunResult r = Run({});
  EXPECT_EQ(r.code, 0) << r.output;
  std::vector<std::string> log = Log();
  std::vector<std::string> defaults;
  // Both log lines of a step contain "Default", so this filter keeps the steps in order and drops
  // whatever else the lists wrote to the log.
  for (const std::string& line : log)
    if (line.find("Default") != std::string::npos) defaults.push_back(line);
  EXPECT_EQ(defaults, (std::vector<std::string>{
                          "- No Command Line given, Using Default CFG Config", " - Default startup=FOO,,ALL",
                          "- No Command Line given, Using Default CFG Config", " - Default startup=,ALL",
                          "- No Command Line given, Using Default CFG Config", " - Default startup=ALL"}));
  std::vector<std::string> screen = Lines(r.output);
  ASSERT_GE(screen.size(), 3u);
  EXPECT_EQ(screen[0], "ZetFL V10.25");
  // The position counts from 0, so the text begins in column 24. The seconds are left out of the
  // comparison, but the run has to end in less than a minute.
  EXPECT_EQ(screen[2].find("Ellapsed time =   0h   0m "), 23u) << screen[2];
  EXPECT_NE(r.output.find("Thanks for using Zet Software"), std::string::npos);
  EXPECT_EQ(screen.back(), "Exiting with error-level 0");
}

TEST_F(StartupTest, BoardDataSetIsCheckedWhenPathIsRead) {
  Board("omit NETWORK.DAT\n");
  Config("[INIT]\r\nPATH=C:\\TRIBBS\\\r\n");
  test::RunResult missing = Run({"ALL"});
  EXPECT_EQ(missing.code, 2) << missing.output;
  EXPECT_NE(missing.output.find("Run-time error 2"), std::string::npos) << missing.output;
  // The board still lacks NETWORK.DAT, yet the code is now 3 and not 2: the path without its
  // closing backslash fails before the missing file matters.
  Config("[INIT]\r\nPATH=C:\\TRIBBS\r\n");
  EXPECT_EQ(Run({"ALL"}).code, 3);
  // Run maps drive C: only, so Q: leads nowhere and gives the same code as the bad path above.
  Config("[INIT]\r\nPATH=Q:\\TRIBBS\\\r\n");
  EXPECT_EQ(Run({"ALL"}).code, 3);
}

TEST_F(StartupTest, LowerCaseHostBoardWorksAsAnUpperCaseOne) {
  fixture::BuildBoard("host-case lower\nbbs C:\\TRIBBS\\\narea One\n path C:\\FILES\\ONE\\\n"
                      " list C:\\FILES\\ONE\\FILES.LST\n file A.ZIP 10 01-01-98 x\n",
                      {{'C', dir_ / "c"}});
  // Makes sure that the fixture really wrote lower-case names. Otherwise the run below could pass
  // on an upper-case board and prove nothing.
  ASSERT_TRUE(fs::exists(dir_ / "c/tribbs/mwork/farea.dat"));
  Config("[init]\r\npath=c:\\tribbs\\\r\n");
  test::RunResult r = Run({"all", "zetfl.cfg"});
  EXPECT_EQ(r.code, 0) << r.output;
}

TEST_F(StartupTest, OddConfigurationFilesNeverCrash) {
  Board("farea-tail 100\n");
  const std::string init = "[INIT]\r\nPATH=C:\\TRIBBS\\\r\n";
  // The cases cover an overlong value, bare CR and bare LF as line ends, a second PATH behind the
  // DOS end-of-text byte 0x1A, control and high bytes, an empty file, and a file without [INIT].
  // The string that starts with a NUL needs its explicit length, as a plain literal would end at
  // that byte.
  const std::string cases[] = {
      init + "BBS=" + std::string(300, 'x') + "\r\n",
      "[INIT]\rPATH=C:\\TRIBBS\\\rDEFAULT=ALL\r",
      "[INIT]\nPATH=C:\\TRIBBS\\\nDEFAULT=ALL\n",
      init + "DEFAULT=ALL\r\n\x1a[INIT]\r\nPATH=C:\\NOWHERE\\\r\n",
      init + std::string("\x00\x01\xff\xfe=\x80\r\n", 7) + "DEFAULT=ALL",
      "",
      "[MKLIST]\r\nAREA=*\r\n",
  };
  // Each text replaces the last ZETFL.CFG on the same board. The closing line is checked besides
  // the code, since it shows that the run came to its regular end. An empty file passes here,
  // whereas a missing one gives code 2.
  for (const std::string& text : cases) {
    Config(text);
    test::RunResult r = Run({"ALL"});
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("Exiting with error-level 0"), std::string::npos);
  }
}

}  // namespace
}  // namespace zet
