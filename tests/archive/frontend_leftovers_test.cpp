// The front-ends' private directories in TMPDIR: gone when a front-end is
// stopped, and those a killed front-end left are removed by the next one,
// never one that may still be in use or is not ours to remove.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "archive/archive_fixture.h"
#include "archive/test_archives.h"
#include "support/background_run.h"
#include "support/tmux_pane.h"

namespace zet {
namespace {

namespace fs = std::filesystem;

class FrontEndLeftoversTest : public test::ArchiveTest {
 protected:
  void SetUp() override {
    ArchiveTest::SetUp();
    fs::create_directories(Tmp());
    fs::create_directories(root / "bin");
    fs::create_directories(C("ARC"));
    test::MakeArchive("ZIP", C("ARC/A.ZIP"), root / "stage", {{"FILE_ID.DIZ", "Archive A\r\n"}});
    realUnzip_ = FindHostExecutable("unzip");
  }
  fs::path Tmp() const { return root / "tmp"; }
  /// An unzip first on the PATH that does `act` when asked to extract.
  void UnzipExtracting(const std::string& act) {
    Script(root / "bin" / "unzip", "case \"$*\" in *-qq*) " + act + " ;; esac\nexec " + test::ShellQuote(realUnzip_) +
                                       " \"$@\"");
  }
  test::Environment Env() const {
    return {{"ZETFL_DRIVE_C", (root / "c").string()},
            {"TMPDIR", Tmp().string()},
            {"PATH", (root / "bin").string() + ":/usr/bin:/bin"}};
  }
  /// PKUNZIP.EXE started as the batch line starts it; its pid.
  int StartExtraction() const {
    return test::StartBuilt("frontends/PKUNZIP.EXE", {"-o", "C:\\ARC\\A.ZIP", "FILE_ID.DIZ"}, work(), {Env()});
  }
  std::vector<std::string> InTmp() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Tmp())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string realUnzip_;
};

/// The id of a process that has ended.
int GonePid() {
  pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  test::WaitBuilt(pid);
  return pid;
}

TEST_F(FrontEndLeftoversTest, AStoppedFrontEndRemovesItsDirectoryAndEndsByTheSignal) {
  UnzipExtracting("touch " + test::ShellQuote((root / "started").string()) + "; exec sleep 600");
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    fs::remove(root / "started");
    int pid = StartExtraction();
    ASSERT_TRUE(test::WaitFor([&] { return fs::exists(root / "started"); }));
    ::kill(pid, signal);
    test::BuiltEnd end = test::WaitBuiltAWhile(pid);
    EXPECT_TRUE(end.ended) << "the back-end never got the signal";
    EXPECT_EQ(end.signal, signal);
    EXPECT_EQ(InTmp(), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(work() / "FILE_ID.DIZ"));
  }
}

TEST_F(FrontEndLeftoversTest, WhatGoneFrontEndsLeftIsRemovedAndNothingElse) {
  const std::string gone = std::to_string(GonePid());
  auto plant = [&](const std::string& name) {
    fs::create_directories(Tmp() / name / "sub");
    test::WriteBytes(Tmp() / name / "sub" / "FILE_ID.DIZ", "left\r\n");
    return Tmp() / name;
  };
  plant("zetfe-" + gone + "-1");
  plant("zetfe-" + gone + "-2" + "-deeper");
  plant("zetfe-" + std::to_string(::getpid()) + "-3");  // a live process
  plant("zetfe-x" + gone + "-4");                        // no pid
  plant("zetfl-" + gone + "-5");                         // not a front-end's
  // Locked: a front-end of another pid namespace, whose pid means nothing here.
  int locked = ::open(plant("zetfe-" + gone + "-6").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(locked, LOCK_EX), 0);
  // A link, named like a leftover: neither followed nor removed.
  fs::path elsewhere = plant("elsewhere");
  fs::create_directory_symlink(elsewhere, Tmp() / ("zetfe-" + gone + "-7"));
  std::vector<std::string> kept = {"elsewhere", "zetfe-" + std::to_string(::getpid()) + "-3", "zetfe-" + gone + "-6",
                                   "zetfe-" + gone + "-7", "zetfe-x" + gone + "-4", "zetfl-" + gone + "-5"};
  // Another user's, when the test may make one.
  if (::geteuid() == 0) {
    fs::path theirs = plant("zetfe-" + gone + "-8");
    for (const fs::path& path : {theirs, theirs / "sub", theirs / "sub" / "FILE_ID.DIZ"})
      ASSERT_EQ(::lchown(path.c_str(), 65534, 65534), 0);
    kept.push_back("zetfe-" + gone + "-8");
  }
  std::sort(kept.begin(), kept.end());

  UnzipExtracting(":");
  EXPECT_EQ(test::WaitBuilt(StartExtraction()), 0);
  EXPECT_EQ(test::ReadBytes(work() / "FILE_ID.DIZ"), "Archive A\r\n");
  EXPECT_EQ(InTmp(), kept);
  EXPECT_TRUE(fs::exists(elsewhere / "sub" / "FILE_ID.DIZ"));
  ::close(locked);
}

}  // namespace
}  // namespace zet
