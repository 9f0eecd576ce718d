#include "config/config_reader.h"

#include <gtest/gtest.h>

#include "config/init_settings.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/run_state.h"
#include "support/e2e.h"

namespace zet {
namespace {

class ConfigReaderTest : public ::testing::Test {
 protected:
  void Use(const std::string& text) {
    test::WriteBytes(dir_ / "TEST.CFG", text);
    run.ConfigFileName = (dir_ / "TEST.CFG").string();
    console.Reset();
    rows.Reset();
    OpenConfigFile();
  }
  void TearDown() override { config.Reset(); }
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
  for (ValueRule rule : {kFullValueRule, ValueRule{{}, false}}) {
    config.Values = rule;
    Use(text);
    for (const Case& c : cases) {
      ReadConfigLine();
      EXPECT_EQ(config.ConfigKey, c.key) << c.line;
      EXPECT_EQ(config.ConfigValue, rule.normaliseOthers ? c.value : c.asWritten) << c.line;
    }
    EXPECT_TRUE(ConfigAtEnd());
  }
  config.Values = kFullValueRule;
}

TEST_F(ConfigReaderTest, LongLinesAreCutAndTheLastLineNeedsNoEnd) {
  Use("KEY=" + std::string(296, 'v') + "\r\nLAST=1");
  ReadConfigLine();
  EXPECT_EQ(config.ConfigValue.size(), 251u);
  ReadConfigLine();
  EXPECT_EQ(config.ConfigKey, "LAST");
  EXPECT_TRUE(ConfigAtEnd());
}

TEST_F(ConfigReaderTest, EchoShowsKeyColumnAndValueInTheBlueWindow) {
  Use("LISTFILE=C:\\LISTS\\ALLFILES.TXT\r\n;AREA=12\r\n");
  ReadConfigLine();
  std::string row;
  for (int x = 31; x <= 78; ++x) row += static_cast<char>(console.screen.At(x, 23).ch);
  EXPECT_EQ(row.substr(0, 33), "LISTFILE    C:\\LISTS\\ALLFILES.TXT");
  EXPECT_EQ(console.screen.At(31, 23).attr, 0x1F);
  ReadConfigLine();  // a comment is not echoed
  EXPECT_EQ(config.ConfigKey, ";AREA");
  EXPECT_EQ(console.screen.At(31, 23).ch, 'L');
}

TEST_F(ConfigReaderTest, SectionsAreFoundInAnyCaseAndEveryOccurrenceIsRead) {
  Use("[INIT]\r\nX=1\r\n[ filelst ]\r\nAREA=1\r\n;AREA=9\r\n   \r\n[filelst]\r\nAREA=2\r\n"
      "[FILELST] extra\r\nAREA=3\r\n[OTHER]\r\nAREA=4\r\n[FILELST]");
  std::vector<std::string> seen;
  int sections = 0;
  SectionHooks hooks;
  hooks.startSection = [&] { ++sections; };
  hooks.onLine = [&] {
    if (config.ConfigKey == "AREA") seen.push_back(config.ConfigValue);
  };
  ReadSections("[FILELST]", hooks);
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(sections, 3);  // the last header ends the file
}

TEST_F(ConfigReaderTest, InitSettingsAndTheirQuirks) {
  Use("[mklist]\r\nBBS=wrong\r\n[init]\r\nPATH2NOD=C:\\EARLY\\\r\nbbs =  The Dungeon \r\n"
      "NOCPRGHT = Y E S\r\nDEFAULT=mklist, lastup\r\n;DISPLAY=D:\\OLD\\\r\nDISPLAY=C:\\DISP\\\r\n"
      "[INIT]\r\nBBS=second\r\n");
  CloseConfigFile();
  init.Reset();
  ReadInitSection([] {});
  EXPECT_EQ(init.BoardName, "  The Dungeon ");
  EXPECT_TRUE(init.CreditsOff());
  EXPECT_EQ(init.DefaultCommands, "MKLIST,LASTUP");
  EXPECT_EQ(init.DisplayPath, "C:\\DISP\\");
  EXPECT_EQ(init.NodePath, "C:\\EARLY\\");
}

TEST_F(ConfigReaderTest, InitHeaderMustStandAlone) {
  Use("[INIT] main\r\nBBS=x\r\n[ INIT ]\r\nBBS=y\r\n");
  CloseConfigFile();
  init.Reset();
  ReadInitSection([] {});
  EXPECT_EQ(init.BoardName, "");
}

}  // namespace
}  // namespace zet
