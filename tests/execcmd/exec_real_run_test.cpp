// EXECCMD with the program's own interpreter and real Linux commands: an
// archive tester over a good and a damaged ZIP, shown in a real terminal,
// and names that would mean something to a shell.
#include <gtest/gtest.h>

#include "execcmd/exec_run.h"
#include "platform/cp437.h"
#include "support/tmux_pane.h"

namespace zet {
namespace {

namespace fs = std::filesystem;
using test::ShellQuote;

class ExecRealRunTest : public test::ExecRunTest {
 protected:
  fs::path Arc() const { return dir_ / "c" / "FILES" / "ARC"; }
  /// GOOD.ZIP holding one text file, TORN.ZIP the same cut short.
  void MakeZips() {
    fs::path scratch = dir_ / "scratch";
    fs::create_directories(scratch);
    test::WriteBytes(scratch / "README.TXT", std::string(4000, 'z') + "\n");
    ASSERT_EQ(std::system(("cd " + ShellQuote(scratch.string()) + " && zip -q GOOD.ZIP README.TXT").c_str()), 0);
    std::string zip = test::ReadBytes(scratch / "GOOD.ZIP");
    test::WriteBytes(Arc() / "GOOD.ZIP", zip);
    test::WriteBytes(Arc() / "TORN.ZIP", zip.substr(0, zip.size() / 2));
  }
};

constexpr const char* kArchives =
    "area Archives\n  path C:\\FILES\\ARC\\\n  list C:\\FILES\\ARC\\FILES.LST\n";

TEST_F(ExecRealRunTest, ArchiveTesterOutputShowsInTheWindowAndTheFailingBatchIsLogged) {
  if (!test::TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  Board(kArchives);
  MakeZips();
  Config("[EXECCMD]\r\nEXECFCMD=ZIP,unzip -t %FILE%\r\nAREA=1\r\n");
  // The interpreter is zetcmd; the wrapper only holds the window up until
  // the pane has been read.
  fs::path wrapper = dir_ / "holdwindow";
  test::WriteBytes(wrapper, "#!/bin/sh\n" + ShellQuote(test::BuiltProgram("zetcmd").string()) +
                                " \"$@\"; rc=$?\ntouch shown\ni=0\n"
                                "while [ ! -e go ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done\nexit $rc\n");
  fs::permissions(wrapper, fs::perms::owner_all);
  fs::create_directories(dir_ / "tmux");
  test::TmuxPane pane(dir_ / "tmux");
  ASSERT_EQ(pane.Start("cd " + ShellQuote(dir_.string()) + " && env ZETFL_DRIVE_C=" +
                       ShellQuote((dir_ / "c").string()) + " COMSPEC=" + ShellQuote(wrapper.string()) + " " +
                       ShellQuote(test::BuiltProgram("zetfl").string()) + " EXECCMD; touch done; exec sleep 60"),
            0);
  ASSERT_TRUE(test::WaitFor([&] { return fs::exists(dir_ / "shown"); }));
  std::string shown;
  // zetfl may still be drawing the tester's lines when the wrapper has seen
  // it end: wait for the last of them.
  bool complete = test::WaitFor([&] {
    shown = pane.Ask("capture-pane -p");
    return shown.find("End-of-central-directory") != std::string::npos &&
           shown.find("Dos Execution") != std::string::npos;
  });
  test::WriteBytes(dir_ / "go", "");
  ASSERT_TRUE(complete) << shown;
  std::vector<std::string> window = test::SplitLines(shown, "\n");
  ASSERT_GE(window.size(), 20u);
  EXPECT_NE(window[6].find("╔════════════════════════════╣ Dos Execution ╠═"), std::string::npos) << shown;
  // The directory block's echoes have scrolled up out of the window; the
  // testers' lines follow its last one.
  const char* inside[] = {"║====================", "║Archive:  GOOD.ZIP", "║    testing: README.TXT   ",
                          "║No errors detected in compressed data of GOOD.ZIP.", "║Archive:  TORN.ZIP",
                          "║  End-of-central-directory signature not found."};
  for (int i = 0; i < 6; ++i) EXPECT_NE(window[7 + i].find(inside[i]), std::string::npos) << shown;
  ASSERT_TRUE(test::WaitFor([&] { return fs::exists(dir_ / "done"); }));
  EXPECT_TRUE(Logged("  Error While compressing : "));
  EXPECT_FALSE(fs::exists(dir_ / "zetcomp.bat"));
}

// Each name reaches the command as one argument, exactly as the host spells
// it; nothing in a name is ever read by a shell, and a name that begins
// with "-" is no option.
TEST_F(ExecRealRunTest, NamesReachTheCommandAsOneArgumentEach) {
  Board(std::string(kArchives) + "  stray \"a&b.zip\" 3 today\n  stray \"$(touch PWNED).zip\" 3 today\n"
                                 "  stray \"$(id).zip\" 3 today\n  stray \"--help\" 3 today\n"
                                 "  stray \"`id`.zip\" 3 today\n");
  Config("[EXECCMD]\r\nEXECFCMD=*,wc -c %FILE% >> C:\\SIZES.TXT\r\nAREA=1\r\n");
  ASSERT_EQ(Run({"EXECCMD"}, "zetfl", false).code, 0);
  std::vector<std::string> sizes = test::SplitLines(test::ReadBytes(dir_ / "c" / "SIZES.TXT"), "\n");
  std::string arc = Arc().string() + "/";
  EXPECT_EQ(sizes, (std::vector<std::string>{"3 $(id).zip", "3 " + arc + "--help", "3 a&b.zip", "3 `id`.zip"}));
  EXPECT_FALSE(fs::exists(Arc() / "PWNED"));
  EXPECT_FALSE(fs::exists(dir_ / "PWNED"));
}

// An upload is never a program: an executable that lies in the area as
// UNZIP (or unzip) is not the unzip a command line names.
TEST_F(ExecRealRunTest, AnUploadedProgramOfTheCommandsNameIsNeverRun) {
  Board(kArchives);
  MakeZips();
  fs::path marker = dir_ / "PLANTED.RAN";
  for (const char* name : {"UNZIP", "unzip"}) {
    fs::path planted = Arc() / name;
    test::WriteBytes(planted, "#!/bin/sh\ntouch " + ShellQuote(marker.string()) + "\n");
    fs::permissions(planted, fs::perms::owner_all);
    fs::remove(dir_ / "c" / "TESTED.TXT");
    Config("[EXECCMD]\r\nEXECFCMD=ZIP,unzip -tq %FILE% >> C:\\TESTED.TXT\r\nAREA=1\r\n");
    ASSERT_EQ(Run({"EXECCMD"}, "zetfl", false).code, 0);
    EXPECT_FALSE(fs::exists(marker)) << name;
    EXPECT_NE(test::ReadBytes(dir_ / "c" / "TESTED.TXT").find("No errors detected in compressed data of GOOD.ZIP"),
              std::string::npos)
        << name;
    fs::remove(planted);
  }
}

}  // namespace
}  // namespace zet
