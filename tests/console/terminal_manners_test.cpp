// zetfl in a real terminal: the shell's prompt lands below the final screen,
// also after Ctrl-C; a terminal too small for the screen gets one line saying
// so and the final screen cut to its width, also when it shrinks mid-run,
// and the whole screen back in place once it holds it again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "boardfixture/board_fixture.h"
#include "console/pane_capture.h"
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
  /// zetfl with the option word in the pane, then the shell's own line; the
  /// shell keeps going after Ctrl-C. The test's own commands come first on
  /// the path.
  void Start(const TmuxPane& pane, int columns, int rows, const std::string& optionWord = "MKLIST") const {
    std::string script = "trap : INT\ncd " + ShellQuote((dir_ / "work").string()) + "\nPATH=" +
                         ShellQuote((dir_ / "bin").string()) + ":\"$PATH\" ZETFL_DRIVE_C=" +
                         ShellQuote((dir_ / "c").string()) + " " + ShellQuote(test::BuiltProgram("zetfl").string()) +
                         " " + optionWord + "\necho \"PROMPT $?\"\nexec sleep 60";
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
    EXPECT_EQ(pane.Ask("display -p", "'#{cursor_flag}'"), "1\n") << "the terminal's cursor is shown again";
  }
}

struct PaneSize {
  int columns, rows;
  bool HoldsTheScreen() const { return columns >= 80 && rows >= 25; }
};

/// Cells `from` to `to` of a pane row as their text, then two digits for
/// each cell's colours ("-": the terminal's default); cells past the row's
/// end are blank.
std::string CellLook(const test::PaneRow& row, int from, int to) {
  std::string text, colours;
  for (int column = from; column <= to; ++column) {
    test::PaneCell cell = column <= static_cast<int>(row.size()) ? row[column - 1] : test::PaneCell{};
    text += test::GlyphText(cell.ch);
    colours += cell.fg < 0 ? '-' : "0123456789ABCDEF"[cell.fg];
    colours += cell.bg < 0 ? '-' : "0123456789ABCDEF"[cell.bg];
  }
  return text + "|" + colours;
}

class ResizedTerminal : public TerminalManners {
 protected:
  /// A generated board whose ZIP files the run hands to a command that
  /// waits until the test lets it go: the run stays on its screen as long
  /// as the test needs.
  void SetUp() override {
    TerminalManners::SetUp();
    fixture::BuildBoard("generate 3 areas 4 entries\n", {{'C', dir_ / "c"}});
    test::WriteBytes(dir_ / "work/ZETFL.CFG", "[INIT]\r\nPATH=C:\\TRIBBS\\\r\n[EXECCMD]\r\nEXECFCMD=ZIP,waitgo %FILE%\r\nAREA=*\r\n");
    fs::create_directories(dir_ / "bin");
    test::WriteBytes(dir_ / "bin/waitgo", "#!/bin/sh\nfor i in $(seq 400); do [ -e " + ShellQuote(Go().string()) +
                                              " ] && exit 0; sleep 0.05; done\nexit 1\n");
    fs::permissions(dir_ / "bin/waitgo", fs::perms::owner_all);
  }
  fs::path Go() const { return dir_ / "go"; }

  /// The notice alone on the pane.
  static void ExpectNotice(const TmuxPane& pane, PaneSize size) {
    const std::string notice = "Terminal of " + std::to_string(size.columns) + " x " + std::to_string(size.rows) +
                               ": the 80 x 25 screen is shown at the end";
    std::vector<std::string> lines;
    WaitFor([&] {
      lines = test::SplitLines(pane.Ask("capture-pane -p"), "\n");
      while (!lines.empty() && lines.back().empty()) lines.pop_back();
      return lines == std::vector<std::string>{notice};
    });
    EXPECT_EQ(lines, std::vector<std::string>{notice});
  }

  /// The screen in place, cell for cell as it was first drawn (kept in
  /// `screen`), and every cell beyond it blank.
  static void ExpectScreen(const TmuxPane& pane, PaneSize size, std::vector<std::string>& screen) {
    std::vector<std::string> shown;
    std::vector<test::PaneRow> rows;
    // First drawn: the window of the running command and the frame below it.
    auto firstDrawn = [&] { return shown[6].find("Dos Execution") != std::string::npos && shown[23].starts_with(" ╚═"); };
    WaitFor([&] {
      rows = test::ParsePane(pane.Capture());
      rows.resize(size.rows);
      shown.clear();
      for (int row = 0; row < 25; ++row) shown.push_back(CellLook(rows[row], 1, 80));
      return screen.empty() ? firstDrawn() : shown == screen;
    });
    if (screen.empty()) {
      ASSERT_TRUE(firstDrawn()) << test::CrLfText(shown);
      screen = shown;
    }
    EXPECT_EQ(shown, screen);
    for (int row = 1; row <= size.rows; ++row) {
      int from = row <= 25 ? 81 : 1;
      EXPECT_EQ(CellLook(rows[row - 1], from, size.columns), CellLook({}, from, size.columns)) << "row " << row;
    }
  }
};

TEST_F(ResizedTerminal, TheScreenComesBackOnceTheTerminalHoldsItAndTheFinalScreenIsWhole) {
  if (!test::TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  struct Case {
    const char* what;
    std::vector<PaneSize> sizes;  ///< the first one at the start
  } cases[] = {{"shrinks and grows back", {{80, 25}, {60, 15}, {100, 30}, {60, 15}, {70, 20}, {80, 25}}},
               {"small from the start", {{60, 15}, {80, 25}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(Go());
    fs::remove_all(dir_ / "pane");
    fs::create_directories(dir_ / "pane");
    TmuxPane pane(dir_ / "pane");
    std::vector<std::string> screen;
    for (const PaneSize& size : c.sizes) {
      SCOPED_TRACE(std::to_string(size.columns) + " x " + std::to_string(size.rows));
      if (&size == &c.sizes.front()) Start(pane, size.columns, size.rows, "EXECCMD");
      else pane.Ask("resize-window", "-x " + std::to_string(size.columns) + " -y " + std::to_string(size.rows));
      if (size.HoldsTheScreen()) ExpectScreen(pane, size, screen);
      else ExpectNotice(pane, size);
    }
    test::WriteBytes(Go(), "");
    AfterPrompt(pane);
    // The closing screen drawn in place from the top, 80 columns wide, the
    // prompt below it.
    std::vector<std::string> lines = test::SplitLines(pane.Ask("capture-pane -p"), "\n");
    auto prompt = std::find(lines.begin(), lines.end(), "PROMPT 0");
    ASSERT_NE(prompt, lines.end()) << test::CrLfText(lines);
    ASSERT_GE(prompt - lines.begin(), 2);
    EXPECT_EQ(lines.front(), "ZetFL V10.25");
    EXPECT_EQ(prompt[-1], "Exiting with error-level 0");
    std::size_t widest = 0;
    for (auto line = lines.begin(); line != prompt; ++line) {
      std::size_t characters = 0;
      for (unsigned char byte : *line) characters += (byte & 0xC0) != 0x80;
      widest = std::max(widest, characters);
    }
    EXPECT_GT(widest, 60u) << "not cut to the width the terminal once had";
    EXPECT_EQ(pane.Ask("display -p", "'#{cursor_flag}'"), "1\n");
  }
}

}  // namespace
}  // namespace zet
