// zetcmd, the program's own command interpreter, run as the program runs it.
#include <signal.h>

#include <gtest/gtest.h>

#include "archive/archive_fixture.h"
#include "support/background_run.h"
#include "support/tmux_pane.h"

namespace zet {
namespace {

namespace fs = std::filesystem;
using test::Built;
using test::Ran;
using test::RunCaptured;

// Runs the built zetcmd as a child process and checks its output, its exit code and the files it
// leaves. Most tests write a DOS batch into the work directory and start it with /C; one passes
// commands on the command line instead. Small shell scripts in the batch's directory or on PATH
// play the DOS programs, and the bracketed arguments they print show how zetcmd split and
// translated a line.
class ZetcmdTest : public test::ArchiveTest {
 protected:
  Ran RunBatchFile(const std::string& text) {
    // Written in lower case but started as ZETCOMP.BAT, so the run depends on zetcmd finding host
    // files regardless of case.
    test::WriteBytes(work() / "zetcomp.bat", text);
    return RunCaptured(Built("zetcmd"), {"/C", "ZETCOMP.BAT"}, work().string());
  }
};

TEST_F(ZetcmdTest, BatchRunsInADriveMappedDirectoryWithoutAShell) {
  fs::path uploads = C("files/uploads");
  Script(root / "bin" / "showargs", "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done\ncat");
  Script(root / "bin" / "exitwith", "exit 3");
  PathWith({root / "bin"});
  test::WriteBytes(uploads / "INPUT.TXT", "from input\n");
  test::WriteBytes(uploads / "RESULT.TXT", "first\n");

  Ran ran = RunBatchFile(test::CrLfText({
      "@ECHO OFF",
      "Rem Created by ZetFL",
      "ECHO Current Disk is : C:",
      "C:",
      "CD \\FILES\\UPLOADS",
      "CD",
      "SHOWARGS one a;b&c$(touch${IFS}PWNED)`touch${IFS}PWNED`'q'\"q\"|x >> RESULT.TXT",
      "ShowArgs two input.txt C:\\FILES\\UPLOADS\\INPUT.TXT < INPUT.TXT >> result.txt",
      "ECHO done >> RESULT.TXT",
      "EXITWITH",
  }));

  EXPECT_EQ(ran.end.exitCode, 3);
  EXPECT_EQ(ran.output, "Current Disk is : C:\r\nC:\\files\\uploads\r\n");
  EXPECT_EQ(test::ReadBytes(uploads / "RESULT.TXT"),
            "first\n[one]\n[a;b&c$(touch${IFS}PWNED)`touch${IFS}PWNED`'q'\"q\"|x]\n"
            "[two]\n[INPUT.TXT]\n[" + (uploads / "INPUT.TXT").string() + "]\nfrom input\n"
            "done \r\n");  // the blank before ">>" too, as DOS writes it
  EXPECT_FALSE(fs::exists(uploads / "PWNED"));
  EXPECT_FALSE(fs::exists(work() / "PWNED"));
}

TEST_F(ZetcmdTest, CommandLineAfterSlashC) {
  Ran split = RunCaptured(Built("zetcmd"), {"/c", "ECHO", "two", "words"});
  EXPECT_EQ(split.output, "two words\r\n");
  EXPECT_EQ(split.end.exitCode, 0);

  // Here the whole command is one argument, yet the message names just the program, without "arg".
  Ran unknown = RunCaptured(Built("zetcmd"), {"/C", "NOSUCH.EXE arg"});
  EXPECT_EQ(unknown.output, "Bad command or file name - NOSUCH.EXE\r\n");
  EXPECT_EQ(unknown.end.exitCode, 2);

  Ran usage = RunCaptured(Built("zetcmd"), {"ZETCOMP.BAT"});
  EXPECT_EQ(usage.end.exitCode, 1);
}

// An uploaded file named "-T" beside the batch must not turn the option -t
// into -T; a file that begins with "-" is reached through its path.
TEST_F(ZetcmdTest, OptionsStayAsWrittenBesideFilesOfTheSameName) {
  fs::path uploads = C("files/uploads");
  Script(root / "bin" / "showargs", "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done");
  PathWith({root / "bin"});
  test::WriteBytes(uploads / "-T", "");
  test::WriteBytes(uploads / "a.zip", "");
  Ran ran = RunBatchFile(test::CrLfText({"@ECHO OFF", "C:", "CD \\FILES\\UPLOADS", "showargs -t A.ZIP .\\-T"}));
  // A.ZIP takes the spelling on disk, -t stays although -T exists, and .\-T becomes a full host
  // path.
  EXPECT_EQ(ran.output, "[-t]\n[a.zip]\n[" + (uploads / "-T").string() + "]\n");
}

TEST_F(ZetcmdTest, DrivesAndDirectoriesThatDoNotExist) {
  fs::create_directories(C("lists"));
  // Neither failure ends the batch: the last CD still reports the directory set after both errors.
  Ran ran = RunBatchFile(test::CrLfText({"@ECHO OFF", "Q:", "C:", "CD \\NOWHERE", "CD \\LISTS", "CD"}));
  EXPECT_EQ(ran.output, "Invalid drive specification\r\nInvalid directory\r\nC:\\lists\r\n");
}

TEST_F(ZetcmdTest, FrontEndsAreFoundBesideIt) {
  test::WriteBytes(C("out/T.TXT"), "packed\r\n");
  // PATH holds system directories alone, so PKZIP.EXE has to be found beside zetcmd.
  SetEnvironment("PATH", "/usr/bin:/bin");
  Ran ran = RunBatchFile(test::CrLfText({"@ECHO OFF", "PKZIP.EXE -ex C:\\OUT\\T C:\\OUT\\T.TXT"}));
  EXPECT_EQ(ran.end.exitCode, 0) << ran.output;
  EXPECT_TRUE(fs::exists(C("out/T.ZIP")));
}

TEST_F(ZetcmdTest, ProgramEndedByTheInterruptKeyEndsTheBatchTheSameWay) {
  Script(work() / "selfint", "kill -INT $$");
  Ran ran = RunBatchFile(test::CrLfText({"@ECHO OFF", ".\\SELFINT", "ECHO after"}));
  EXPECT_TRUE(ran.end.Interrupted());
  EXPECT_EQ(ran.output, "");
}

// The current directory is an upload area as likely as not: what lies there
// runs only when a line names it by its path. A relative path is looked for
// in the directory the line is in.
TEST_F(ZetcmdTest, AProgramInTheCurrentDirectoryRunsOnlyNamedByItsPath) {
  fs::path uploads = C("files/uploads"), other = C("files/other");
  Script(root / "bin" / "tool", "echo '[tool on PATH]'");
  for (const fs::path& dir : {uploads, other}) {
    Script(dir / "TOOL", "echo \"[TOOL of $(basename $(dirname $0))]\"");
    Script(dir / "ONLYHERE", "echo planted");
  }
  test::WriteBytes(uploads / "NEXT.BAT", test::CrLfText({"ECHO nested"}));
  // A PATH entry that is not absolute would name the current directory too.
  SetEnvironment("PATH", ".:files/uploads::" + (root / "bin").string() + ":/usr/bin:/bin");
  Ran ran = RunBatchFile(test::CrLfText({"@ECHO OFF", "C:", "CD \\FILES\\UPLOADS", "TOOL", "tool", "ONLYHERE",
                                         ".\\TOOL", "CD \\FILES\\OTHER", ".\\tool", "TOOL",
                                         "C:\\FILES\\UPLOADS\\TOOL", "CD \\FILES\\UPLOADS", "NEXT.BAT",
                                         ".\\NEXT.BAT"}));
  EXPECT_EQ(ran.output,
            "[tool on PATH]\n[tool on PATH]\nBad command or file name - ONLYHERE\r\n[TOOL of uploads]\n"
            "[TOOL of other]\n[tool on PATH]\n[TOOL of uploads]\nBad command or file name - NEXT.BAT\r\n"
            "nested\r\n");
}

// A stop signal sent to zetcmd reaches the program it runs; the batch ends
// there, and zetcmd ends by that signal whether or not the program did.
TEST_F(ZetcmdTest, AStopSignalIsPassedOnAndEndsTheBatchByThatSignal) {
  fs::path bin = root / "bin";
  Script(bin / "dies", "touch STARTED; exec sleep 600");
  Script(bin / "outlives", "trap 'exit 0' INT TERM HUP; touch STARTED; while :; do sleep 0.05; done");
  for (const char* program : {"dies", "outlives"}) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
      SCOPED_TRACE(std::string(program) + " " + std::to_string(signal));
      fs::remove(work() / "STARTED");
      test::WriteBytes(work() / "zetcomp.bat", test::CrLfText({"@ECHO OFF", program, "ECHO after > AFTER.TXT"}));
      int pid = test::StartBuilt("zetcmd", {"/C", "ZETCOMP.BAT"}, work(),
                                 {{{"PATH", bin.string() + ":/usr/bin:/bin"}}});
      ASSERT_TRUE(test::WaitFor([&] { return fs::exists(work() / "STARTED"); }));
      ::kill(pid, signal);
      test::BuiltEnd end = test::WaitBuiltAWhile(pid);
      EXPECT_TRUE(end.ended) << "the program never got the signal";
      EXPECT_EQ(end.signal, signal);
      EXPECT_FALSE(fs::exists(work() / "AFTER.TXT"));
    }
  }
}

}  // namespace
}  // namespace zet
