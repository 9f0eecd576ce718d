// Files published whole: the old file or the new one, never a part.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "platform/environment.h"
#include "platform/output_target.h"
#include "platform/run_exit.h"
#include "support/e2e.h"

namespace zet {
namespace {

namespace fs = std::filesystem;

// Maps drive C to a fresh temporary directory for each test and resets publishState, so that
// nothing remembered from an earlier test's directory carries over.
class PublishTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetEnvironment("ZETFL_DRIVE_C", dir.path().string());
    publishState = {};
  }
  void TearDown() override { SetEnvironment("ZETFL_DRIVE_C", ""); }

  /// Names in the directory, work files included.
  std::vector<std::string> HostNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  /// Runs `write` in a child process; its exit code, or -signal when killed
  /// after `killAfter`.
  static int InChild(const std::function<void()>& write,
                     std::chrono::microseconds killAfter = std::chrono::microseconds::max()) {
    // The child has its own copy of the test's memory, so what `write` does there reaches the
    // parent only through files and the exit status. It leaves by _exit, which runs neither
    // destructors nor the exit handlers inherited from the test program.
    pid_t pid = ::fork();
    if (pid == 0) {
      int code = 0;
      try {
        // A RunExit is turned into the exit code here; let through, it would unwind into the
        // child's copy of the test.
        write();
      } catch (const RunExit& exit) {
        code = exit.code;
      }
      ::_exit(code);
    }
    // The default of max() means no kill: the parent just waits for the child to end. A child that
    // finished before the delay was over stays a zombie until waitpid, so the kill cannot hit
    // another process.
    if (killAfter != std::chrono::microseconds::max()) {
      std::this_thread::sleep_for(killAfter);
      ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // An exit with 101 gives 101, a death by SIGKILL gives -SIGKILL, so the two kinds of end
    // cannot be confused.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }

  test::TempDir dir;
};

// Each line ends in its own number, so a text cut short or mixed from two marks equals neither
// whole text. 20000 lines make about 1.5 MB, 60000 about 4.6 MB.
std::string Lines(char mark, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += std::string(70, mark) + std::to_string(i) + "\r\n";
  return text;
}

void WriteText(std::string_view dosPath, const std::string& text) {
  TextOut out;
  ASSERT_EQ(out.Create(dosPath, Publish::Whole), 0);
  out.Write(text);
  out.Close();
}

TEST_F(PublishTest, TheOldFileStaysUntilCloseAndAfterAnEndWithoutIt) {
  test::WriteBytes(dir / "allfiles.txt", "old\r\n");
  {
    // The block ends without Close, so the destructor has to drop the work file and leave the old
    // list alone.
    TextOut text;
    ASSERT_EQ(text.Create("C:\\ALLFILES.TXT", Publish::Whole), 0);
    text.WriteLine(std::string(100000, 'n'));
    EXPECT_EQ(test::ReadBytes(dir / "allfiles.txt"), "old\r\n");
    // The work file is beside the list, and no DOS search sees it.
    EXPECT_EQ(HostNames().size(), 2u);
    ASSERT_EQ(FindFiles("C:\\*.*").size(), 1u);
    EXPECT_EQ(FindFiles("C:\\*.*")[0].name, "ALLFILES.TXT");
  }
  EXPECT_EQ(HostNames(), std::vector<std::string>{"allfiles.txt"});
  EXPECT_EQ(test::ReadBytes(dir / "allfiles.txt"), "old\r\n");

  BinaryOut binary;
  ASSERT_EQ(binary.Create("C:\\ALLFILES.TXT", Publish::Whole), 0);
  binary.Write("new", 3);
  EXPECT_EQ(test::ReadBytes(dir / "allfiles.txt"), "old\r\n");
  binary.Close();
  // Published under the name the file already had, of another case.
  EXPECT_EQ(HostNames(), std::vector<std::string>{"allfiles.txt"});
  EXPECT_EQ(test::ReadBytes(dir / "allfiles.txt"), "new");
}

TEST_F(PublishTest, AFailedRunDropsTheWholeOutputsItKeptOpen) {
  test::WriteBytes(dir / "INDEX.HTM", "old");
  TextOut index, page;
  ASSERT_EQ(index.Create("C:\\INDEX.HTM", Publish::Whole), 0);
  ASSERT_EQ(page.Create("C:\\PAGE.HTM", Publish::Whole), 0);
  index.WriteLine("new");
  // The old INDEX.HTM and two work files; PAGE.HTM itself does not exist before its Close.
  EXPECT_EQ(HostNames().size(), 3u);
  AbandonUnfinishedOutputs();
  EXPECT_EQ(HostNames(), std::vector<std::string>{"INDEX.HTM"});
  EXPECT_FALSE(index.IsOpen());
  // Close on an abandoned output must do nothing; publishing here would replace the old index with
  // a part of the new one.
  index.Close();
  EXPECT_EQ(test::ReadBytes(dir / "INDEX.HTM"), "old");
}

TEST_F(PublishTest, ANewFileIsFoundAtOnceThroughTheKeptListing) {
  test::WriteBytes(dir / "other.txt", "");
  ASSERT_EQ(FindFiles("C:\\*.*").size(), 1u);  // the directory's listing is kept now
  WriteText("C:\\NewList.Txt", "new\r\n");
  EXPECT_EQ(HostNames(), (std::vector<std::string>{"NewList.Txt", "other.txt"}));
  std::vector<FoundFile> found = FindFiles("C:\\*.TXT");
  ASSERT_EQ(found.size(), 2u);
  // Searches give the name in upper case, while the host file keeps the case it was created with.
  EXPECT_EQ(found[0].name, "NEWLIST.TXT");
  EXPECT_EQ(ResolveExisting("C:\\newlist.txt").path, (dir / "NewList.Txt").string());
  // Erasing has to update the kept listing as well, or the next search would still find the file.
  EXPECT_EQ(EraseFile("C:\\NEWLIST.TXT"), 0);
  EXPECT_TRUE(FindFiles("C:\\NEWLIST.TXT").empty());
}

TEST_F(PublishTest, ALinkStaysALinkAndTheFileKeepsItsPermissions) {
  fs::create_directory(dir / "web");
  test::WriteBytes(dir / "web" / "LIST.TXT", "old");
  fs::permissions(dir / "web" / "LIST.TXT", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Renaming a work file over the link's own name would turn the link into a plain file, so
  // publishing has to replace the file it points to.
  fs::create_symlink(dir / "web" / "LIST.TXT", dir / "LIST.TXT");
  WriteText("C:\\LIST.TXT", "new");
  EXPECT_TRUE(fs::is_symlink(dir / "LIST.TXT"));
  EXPECT_EQ(test::ReadBytes(dir / "web" / "LIST.TXT"), "new");
  EXPECT_EQ(fs::status(dir / "web" / "LIST.TXT").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(PublishTest, WhatCannotBeWrittenInPlaceIsRefusedAlike) {
  fs::create_directory(dir / "LISTS");
  test::WriteBytes(dir / "READONLY.TXT", "kept");
  fs::permissions(dir / "READONLY.TXT", fs::perms::owner_read);
  // A directory in the file's place gives DOS error 5, access denied. A missing directory and a
  // drive the fixture does not map both give 3, path not found. Publishing whole must report the
  // same errors as writing in place, and already at Create.
  struct Case {
    const char* path;
    int error;
  } cases[] = {
      {"C:\\LISTS", 5},
      {"C:\\MISSING\\LIST.TXT", 3},
      {"Q:\\LIST.TXT", 3},
  };
  for (const Case& c : cases) {
    TextOut whole, inPlace;
    EXPECT_EQ(whole.Create(c.path, Publish::Whole), c.error) << c.path;
    EXPECT_EQ(inPlace.Create(c.path), c.error) << c.path;
  }
  // Root may write a file in spite of its permission bits, so the refusal can be expected only of
  // other users.
  if (::geteuid() != 0) {
    TextOut whole;
    EXPECT_EQ(whole.Create("C:\\READONLY.TXT", Publish::Whole), 5);
  }
  EXPECT_EQ(test::ReadBytes(dir / "READONLY.TXT"), "kept");
  EXPECT_EQ(HostNames(), (std::vector<std::string>{"LISTS", "READONLY.TXT"}));
}

TEST_F(PublishTest, AFailedWriteLeavesTheOldFile) {
  test::WriteBytes(dir / "LIST.TXT", "old");
  std::string text = Lines('n', 20000);
  // The file size limit stands for a full disk: writes past it fail.
  auto writeOverLimit = [&](const std::function<void()>& write) {
    return InChild([&] {
      ::signal(SIGXFSZ, SIG_IGN);
      // The limit is set in the child alone, so the test program can still write large files. With
      // SIGXFSZ ignored, a write past 64 KiB returns an error; otherwise the signal would kill the
      // child and the result would be negative, not 101.
      rlimit limit{64 * 1024, 64 * 1024};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      write();
    });
  };
  EXPECT_EQ(writeOverLimit([&] { WriteText("C:\\LIST.TXT", text); }), 101);
  EXPECT_EQ(writeOverLimit([&] {
              BinaryOut out;
              // Code 1 keeps a failed Create apart from the 101 of a failed write.
              if (out.Create("C:\\LIST.TXT", Publish::Whole) != 0) ::_exit(1);
              out.Write(text.data(), text.size());
              out.Close();
            }),
            101);
  EXPECT_EQ(test::ReadBytes(dir / "LIST.TXT"), "old");
  EXPECT_EQ(HostNames(), std::vector<std::string>{"LIST.TXT"});
}

TEST_F(PublishTest, AKilledWriterLeavesTheOldFileOrTheNewOneWhole) {
  std::vector<std::string> editions = {Lines('a', 60000), Lines('b', 60000)};
  WriteText("C:\\LIST.TXT", editions[1]);
  auto started = std::chrono::steady_clock::now();
  // One undisturbed write, fork included, is timed to scale the delays. It also puts edition 'a'
  // in place, which is why `previous` starts as editions[0] and the loop's first writer brings
  // 'b'.
  ASSERT_EQ(InChild([&] { WriteText("C:\\LIST.TXT", editions[0]); }), 0);
  auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  unsigned seed = std::random_device()();
  std::mt19937 random(seed);
  // Delays run to one and a half times the measured write, so kills can fall anywhere in it and
  // some writers can finish. If a write took 20 ms, the delay is 0 to 30 ms.
  std::uniform_int_distribution<long> delay(0, whole.count() * 3 / 2);
  std::string previous = editions[0];
  int killed = 0;
  for (int i = 0; i < 30; ++i) {
    const std::string& next = editions[(i + 1) % 2];
    int result = InChild([&] { WriteText("C:\\LIST.TXT", next); }, std::chrono::microseconds(delay(random)));
    // Writers that finished before their kill return 0 and are not counted; the check after the
    // loop makes sure that at least one was really cut off.
    killed += result == -SIGKILL;
    std::string now = test::ReadBytes(dir / "LIST.TXT");
    ASSERT_TRUE(now == previous || now == next) << "seed " << seed << ", kill " << i << ": " << now.size() << " bytes";
    // The next round starts from what is really on disk. If the writer of 'b' was killed early,
    // 'a' is still there and the next writer brings 'a' again, so that round accepts 'a' alone.
    previous = now;
  }
  EXPECT_GT(killed, 0) << "seed " << seed;
  // Work files of the killed writers go with the next run's publishing here.
  publishState = {};
  WriteText("C:\\LIST.TXT", "last");
  EXPECT_EQ(HostNames(), std::vector<std::string>{"LIST.TXT"});
}

}  // namespace
}  // namespace zet
