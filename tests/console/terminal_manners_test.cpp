// zetfl in a real terminal: the shell's prompt lands below the final screen,
// also after Ctrl-C; a terminal too small for the screen gets one line saying
// so and the final screen cut to its width, also when it shrinks mid-run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "boardfixture/board_fixture.h"
#include "support/e2e.h"
#include "support/tmux_pane.h"

namespace zet {
namespace {

namespace fs = std::filesystem;
using test::ShellQuote;
using test::TmuxPane;
using test::WaitFor;

class TerminalManners : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::BuildBoard(test::ReadBytes(fs::path(ZET_SOURCE_DIR) / "samples/board/board.txt"), {{'C', dir_ / "c"}});
    fs::create_directories(dir_ / "c/LISTS");
    fs::create_directories(dir_ / "work");
    test::WriteBytes(dir_ / "work/ZETFL.CFG",
                     "[INIT]\r\nPATH=C:\\TRIBBS\\\r\n[MKLIST]\r\nLISTFILE=C:\\LISTS\\ALLFILES.TXT\r\nAREA=*\r\n");
  }
  /// Holds the run lock of the work directory for a while, so that zetfl
  /// waits on its screen until then.
  void HoldRunLock(int seconds) const {
    std::string command = "cd " + ShellQuote((dir_ / "work").string()) + " && (flock .zetfl.lock sleep " +
                          std::to_string(seconds) + " >/dev/null 2>&1 &)";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_TRUE(WaitFor([&] { return fs::exists(dir_ / "work/.zetfl.lock"); }));
  }
  /// zetfl MKLIST in the pane, then the shell's own line; the shell keeps
  /// going after Ctrl-C.
  void Start(const TmuxPane& pane, int columns, int rows) const {
    std::string script = "trap : INT\ncd " + ShellQuote((dir_ / "work").string()) + "\nZETFL_DRIVE_C=" +
                         ShellQuote((dir_ / "c").string()) + " " + ShellQuote(test::BuiltProgram("zetfl").string()) +
                         " MKLIST\necho \"PROMPT $?\"\nexec sleep 60";
    ASSERT_EQ(pane.Start(script, columns, rows), 0);
  }
  /// The pane's lines, the scrolled-off ones too, once the shell's line is there.
  std::vector<std::string> AfterPrompt(const TmuxPane& pane) const {
    std::vector<std::string> lines;
    EXPECT_TRUE(WaitFor([&] {
      lines = test::SplitLines(pane.Ask("capture-pane -p -S -100"), "\n");
      for (const std::string& line : lines)
        if (line.starts_with("PROMPT ")) return true;
      return false;
    })) << "the run never ended";
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
  }
  test::TempDir dir_;
};

TEST_F(TerminalManners, AfterCtrlCThePromptIsBelowTheFinalScreen) {
  if (!test::TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  HoldRunLock(20);
  TmuxPane pane(dir_.path());
  Start(pane, 80, 25);
  ASSERT_TRUE(WaitFor([&] { return pane.Ask("capture-pane -p").find("Waiting for another run") != std::string::npos; }));
  pane.SendKeys("C-c");
  std::vector<std::string> lines = AfterPrompt(pane);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.back(), "PROMPT 130");
  EXPECT_EQ(lines[lines.size() - 2], "zetfl: Stopped by SIGINT");
  EXPECT_EQ(lines[lines.size() - 3], "###Error> Stopped by SIGINT");
}

TEST_F(TerminalManners, ASmallTerminalGetsANoticeAndTheScreenCutToItsWidth) {
  if (!test::TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  struct Case {
    const char* what;
    bool shrinksWhileRunning;
  } cases[] = {{"60 x 15 from the start", false}, {"shrunk to 60 x 15 while waiting", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_ / "pane");
    fs::create_directories(dir_ / "pane");
    TmuxPane pane(dir_ / "pane");
    if (c.shrinksWhileRunning) {
      HoldRunLock(2);
      Start(pane, 80, 25);
      ASSERT_TRUE(WaitFor([&] { return pane.Ask("capture-pane -p").find("Waiting for another run") != std::string::npos; }));
      pane.Ask("resize-window", "-x 60 -y 15");
    } else {
      Start(pane, 60, 15);
    }
    // What the terminal showed before it shrank stays in its history; the
    // notice starts what follows.
    const std::string notice = "Terminal of 60 x 15: the 80 x 25 screen is shown at the end";
    std::vector<std::string> lines = AfterPrompt(pane);
    auto from = std::find(lines.begin(), lines.end(), notice);
    ASSERT_NE(from, lines.end()) << test::CrLfText(lines);
    if (!c.shrinksWhileRunning) {
      EXPECT_EQ(from, lines.begin());
    }
    std::vector<std::string> shown;
    for (auto line = from; line != lines.end(); ++line)
      if (!line->empty()) shown.push_back(*line);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[shown.size() - 2], "Exiting with error-level 0");
    EXPECT_EQ(shown.back(), "PROMPT 0");
    for (const std::string& line : shown) {
      EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
      std::size_t characters = 0;
      for (unsigned char byte : line) characters += (byte & 0xC0) != 0x80;
      EXPECT_LE(characters, 60u) << line;
    }
  }
}

}  // namespace
}  // namespace zet
