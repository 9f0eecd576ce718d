#include "config/config_reader.h"

#include <gtest/gtest.h>

#include "config/init_settings.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/run_state.h"
#include "platform/run_exit.h"
#include "support/e2e.h"

namespace zet {
namespace {

// The reader echoes each line on the console, which some cases look at.
class ConfigReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console.Reset();
    rows.Reset();
  }
  /// The file the run reads, holding `text`.
  std::string Use(const std::string& text) {
    test::WriteBytes(dir_ / "TEST.CFG", text);
    run.ConfigFileName = (dir_ / "TEST.CFG").string();
    return run.ConfigFileName;
  }
  test::TempDir dir_;
};

TEST_F(ConfigReaderTest, KeysAndValuesAsTheReaderDeliversThem) {
  struct Case {
    const char* line;
    const char* key;
    const char* value;
    const char* asWritten;  ///< under a rule that keeps every value as written
  } cases[] = {
      {" path = c:\\tribbs\\ ", "PATH", "C:\\TRIBBS\\", " c:\\tribbs\\ "},
      {"bbs=  My Board ", "BBS", "  My Board ", "  My Board "},
      {"ExecFCmd=unzip -t %FILE%", "EXECFCMD", "unzip -t %FILE%", "unzip -t %FILE%"},  // keeps its case and blanks
      {"MaxDesc = 4 5", "MAXDESC", "45", " 4 5"},
      {"FeedLink = https://Bbs.Example/My Files/", "FEEDLINK", "https://Bbs.Example/MyFiles/",
       " https://Bbs.Example/My Files/"},  // a URL keeps its case, not its blanks
      {"PATH=C:\\TRIBBS\\ ; main", "PATH", "C:\\TRIBBS\\;MAIN", "C:\\TRIBBS\\ ; main"},
      {"A=B=C", "A", "B=C", "B=C"},
      {"no equals here", "", "NOEQUALSHERE", "no equals here"},
      {"", "", "", ""},
  };
  std::string text;
  for (const Case& c : cases) text += std::string(c.line) + "\r\n";
  std::string file = Use(text);
  for (const ValueRule& rule : {kFullValueRule, kCompactValueRule}) {
    ConfigReader reader(rule);
    reader.Open(file);
    for (const Case& c : cases) {
      reader.ReadLine();
      EXPECT_EQ(reader.Line().key, c.key) << c.line;
      EXPECT_EQ(reader.Line().value, rule.normaliseOthers ? c.value : c.asWritten) << c.line;
    }
    EXPECT_TRUE(reader.AtEnd());
  }
}

TEST_F(ConfigReaderTest, LongLinesAreCutAndTheLastLineNeedsNoEnd) {
  ConfigReader reader(kFullValueRule);
  reader.Open(Use("KEY=" + std::string(296, 'v') + "\r\nLAST=1"));
  reader.ReadLine();
  EXPECT_EQ(reader.Line().value.size(), 251u);
  reader.ReadLine();
  EXPECT_EQ(reader.Line().key, "LAST");
  EXPECT_TRUE(reader.AtEnd());
}

TEST_F(ConfigReaderTest, EchoShowsKeyColumnAndValueInTheBlueWindow) {
  ConfigReader reader(kFullValueRule);
  reader.Open(Use("LISTFILE=C:\\LISTS\\ALLFILES.TXT\r\n;AREA=12\r\n"));
  reader.ReadLine();
  std::string row;
  for (int x = 31; x <= 78; ++x) row += static_cast<char>(console.screen.At(x, 23).ch);
  EXPECT_EQ(row.substr(0, 33), "LISTFILE    C:\\LISTS\\ALLFILES.TXT");
  EXPECT_EQ(console.screen.At(31, 23).attr, 0x1F);
  reader.ReadLine();  // a comment is not echoed
  EXPECT_EQ(reader.Line().key, ";AREA");
  EXPECT_EQ(console.screen.At(31, 23).ch, 'L');
}

TEST_F(ConfigReaderTest, SectionsAreFoundInAnyCaseAndEveryOccurrenceIsRead) {
  Use("[INIT]\r\nX=1\r\n[ filelst ]\r\nAREA=1\r\n;AREA=9\r\n   \r\n[filelst]\r\nAREA=2\r\n"
      "[FILELST] extra\r\nAREA=3\r\n[OTHER]\r\nAREA=4\r\n[FILELST]");
  std::vector<std::string> seen;
  int sections = 0;
  SectionHooks hooks;
  hooks.startSection = [&] { ++sections; };
  hooks.onLine = [&](const ConfigLine& line) {
    if (line.key == "AREA") seen.push_back(line.value);
  };
  ReadSections("[FILELST]", hooks);
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(sections, 3);  // the last header ends the file
}

// What the run-time error report quotes comes with the failure, from the
// reading it happened in: never a line an earlier reading left.
TEST_F(ConfigReaderTest, AFailureQuotesTheLineOfItsOwnReading) {
  Use("[EXECCMD]\r\nAREA=1\r\n[FILELST]\r\nmodlst = y\r\n[OTHER]\r\n");
  auto fail = [] { RunTimeError(dos_error::kAccessDenied); };
  struct Case {
    const char* what;
    SectionHooks hooks;
    std::string during;
  } cases[] = {
      {"before the first line", {.beforeSearch = fail}, "while reading the config file line : "},
      {"acting on a line", {.onLine = [&](const ConfigLine& line) { if (line.key == "MODLST") fail(); }},
       "while reading the config file line : MODLST = Y"},
      {"at the section's end", {.endSection = fail}, "at the end of the config file section : [FILELST]"},
  };
  for (const Case& c : cases) {
    ReadSections("[EXECCMD]", {});
    std::string during = "no failure";
    try {
      ReadSections("[FILELST]", c.hooks);
    } catch (const RunExit& exit) {
      during = exit.during;
    }
    EXPECT_EQ(during, c.during) << c.what;
  }
}

TEST_F(ConfigReaderTest, InitSettingsAndTheirQuirks) {
  Use("[mklist]\r\nBBS=wrong\r\n[init]\r\nPATH2NOD=C:\\EARLY\\\r\nbbs =  The Dungeon \r\n"
      "NOCPRGHT = Y E S\r\nDEFAULT=mklist, lastup\r\n;DISPLAY=D:\\OLD\\\r\nDISPLAY=C:\\DISP\\\r\n"
      "[INIT]\r\nBBS=second\r\n");
  InitSettings s = ReadInitSection([](const std::string&) {});
  EXPECT_EQ(s.BoardName, "  The Dungeon ");
  EXPECT_TRUE(s.CreditsOff());
  EXPECT_EQ(s.DefaultCommands, "MKLIST,LASTUP");
  EXPECT_EQ(s.DisplayPath, "C:\\DISP\\");
  EXPECT_EQ(s.NodePath, "C:\\EARLY\\");
}

TEST_F(ConfigReaderTest, InitHeaderMustStandAlone) {
  Use("[INIT] main\r\nBBS=x\r\n[ INIT ]\r\nBBS=y\r\n");
  EXPECT_EQ(ReadInitSection([](const std::string&) {}).BoardName, "");
}

}  // namespace
}  // namespace zet
