// Files published whole: the old file or the new one, never a part.
#include <signal.h>
#include <sys/stat.h>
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
#include "platform/file_failure.h"
#include "platform/output_target.h"
#include "platform/run_exit.h"
#include "support/e2e.h"
#include "support/faulty_files.h"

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

TEST_F(PublishTest, TheNewFileKeepsTheRightsOfTheOldOne) {
  test::WriteBytes(dir / "LIST.TXT", "old");
  const fs::perms rights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(dir / "LIST.TXT", rights);
  WriteText("C:\\LIST.TXT", "new");
  EXPECT_EQ(test::ReadBytes(dir / "LIST.TXT"), "new");
  EXPECT_EQ(fs::status(dir / "LIST.TXT").permissions(), rights);
}

// A name in an upload area may be a link planted to make a run as root
// overwrite another file: the link is replaced, whatever it points to.
TEST_F(PublishTest, ALinkAtTheNameIsReplacedNeverWrittenThrough) {
  fs::create_directories(dir / "FILES/UTIL");
  fs::create_directories(dir / "etc");
  test::WriteBytes(dir / "etc/passwd", "root:x:0:0");
  struct Case {
    const char* what;
    fs::path target;
  } cases[] = {
      {"a file elsewhere", dir / "etc/passwd"},
      {"a file not there yet", dir / "etc/shadow"},
      {"a directory", dir / "etc"},
      {"a device", "/dev/null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool binary : {false, true}) {
      fs::remove(dir / "FILES/UTIL/FILES.BAK");
      fs::create_symlink(c.target, dir / "FILES/UTIL/FILES.BAK");
      if (binary) {
        BinaryOut out;
        ASSERT_EQ(out.Create("C:\\FILES\\UTIL\\FILES.BAK", Publish::Whole), 0);
        out.Write("list", 4);
        out.Close();
      } else {
        WriteText("C:\\FILES\\UTIL\\FILES.BAK", "list");
      }
      EXPECT_FALSE(fs::is_symlink(dir / "FILES/UTIL/FILES.BAK"));
      EXPECT_EQ(test::ReadBytes(dir / "FILES/UTIL/FILES.BAK"), "list");
      EXPECT_EQ(test::ReadBytes(dir / "etc/passwd"), "root:x:0:0");
      EXPECT_FALSE(fs::exists(dir / "etc/shadow"));
    }
  }
}

// Work names are drawn at random, and a work file is a new file or none: a
// link or a file put at the name drawn is left as it is, and another name
// is drawn.
TEST_F(PublishTest, SomethingAtTheWorkNameIsNeverWrittenThrough) {
  test::WriteBytes(dir / "secret", "kept");
  test::WriteBytes(dir / "LIST.TXT", "old");
  test::UsingFaultyFiles faults;
  std::vector<std::string> planted;
  test::fileFaults.beforeWorkCreate = [&](const std::string& work) {
    if (planted.size() >= 2) return;
    planted.push_back(work);
    if (planted.size() == 1) fs::create_symlink(dir / "secret", work);
    else test::WriteBytes(work, "a stranger's file");
  };
  WriteText("C:\\LIST.TXT", "new");
  ASSERT_EQ(planted.size(), 2u);
  EXPECT_EQ(test::ReadBytes(dir / "LIST.TXT"), "new");
  EXPECT_EQ(test::ReadBytes(dir / "secret"), "kept");
  EXPECT_TRUE(fs::is_symlink(planted[0]));
  EXPECT_EQ(test::ReadBytes(planted[1]), "a stranger's file");
}

// A named pipe at the name (not a link to one) is the operator's: it gets
// the bytes, and stays a pipe.
TEST_F(PublishTest, APipeAtTheNameIsWrittenInPlace) {
  ASSERT_EQ(::mkfifo((dir / "LIST.TXT").c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = test::ReadBytes(dir / "LIST.TXT"); });
  WriteText("C:\\LIST.TXT", "through the pipe");
  reader.join();
  EXPECT_EQ(received, "through the pipe");
  EXPECT_TRUE(fs::is_fifo(dir / "LIST.TXT"));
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

/// The pages of a set and the index, written as a site's are.
void WriteSet(PublishSet& set, const std::vector<std::string>& names, const std::string& text) {
  for (const std::string& name : names) {
    TextOut out;
    ASSERT_EQ(out.Create("C:\\" + name, set), 0);
    out.Write(text);
    out.Close();
  }
}

TEST_F(PublishTest, ASetGoesIntoPlaceOnlyWhenPublishedInTheOrderItWasClosed) {
  const std::vector<std::string> names = {"PAGE1.HTM", "PAGE2.HTM", "INDEX.HTM"};
  for (const std::string& name : names) test::WriteBytes(dir / name, "old");
  test::UsingFaultyFiles faults;
  PublishSet set;
  WriteSet(set, names, "new");
  for (const std::string& name : names) EXPECT_EQ(test::ReadBytes(dir / name), "old") << name;
  EXPECT_EQ(HostNames().size(), 6u) << "the new files wait under their work names";
  ASSERT_TRUE(set.Publish());
  for (const std::string& name : names) EXPECT_EQ(test::ReadBytes(dir / name), "new") << name;
  EXPECT_EQ(HostNames(), (std::vector<std::string>{"INDEX.HTM", "PAGE1.HTM", "PAGE2.HTM"}));
  EXPECT_TRUE(set.Empty());
  EXPECT_TRUE(test::fileFaults.renamedUnsynced.empty());

  // Given up, or left by a failed run, the set leaves the old files.
  WriteSet(set, names, "newer");
  set.Abandon();
  WriteSet(set, names, "newer");
  AbandonUnfinishedOutputs();
  EXPECT_TRUE(set.Empty());
  for (const std::string& name : names) EXPECT_EQ(test::ReadBytes(dir / name), "new") << name;
  EXPECT_EQ(HostNames().size(), 3u);
}

// The watch over every publish: a file put in place with bytes not yet on
// disk is seen. A publish without its sync (or a set without its barrier)
// fails here.
TEST_F(PublishTest, NothingIsRenamedIntoPlaceBeforeItIsSynced) {
  for (bool lost : {false, true}) {
    SCOPED_TRACE(lost ? "syncs lost" : "syncs kept");
    test::UsingFaultyFiles faults;
    test::fileFaults.losesSyncs = lost;
    WriteText("C:\\LIST.TXT", "one file");
    PublishSet set;
    WriteSet(set, {"PAGE.HTM", "INDEX.HTM"}, "a set");
    ASSERT_TRUE(set.Publish());
    PublishSet pair(SetBarrier::EachFile);
    WriteSet(pair, {"FILES.BAK", "FILES.LST"}, "a pair");
    ASSERT_TRUE(pair.Publish());
    EXPECT_EQ(test::fileFaults.renamedUnsynced.size(), lost ? 5u : 0u);
  }
}

// A list and its backup are synced, then asked whether they are still
// wanted, right before the first rename: a list changed meanwhile keeps
// both old files, and no work file stays.
TEST_F(PublishTest, ASetNoLongerWantedAfterItsSyncLeavesTheOldFiles) {
  for (bool wanted : {true, false}) {
    SCOPED_TRACE(wanted ? "wanted" : "changed meanwhile");
    test::WriteBytes(dir / "FILES.BAK", "old backup");
    test::WriteBytes(dir / "FILES.LST", "old list");
    test::UsingFaultyFiles faults;
    PublishSet pair(SetBarrier::EachFile);
    WriteSet(pair, {"FILES.BAK", "FILES.LST"}, "new");
    bool asked = false;
    ASSERT_TRUE(pair.Publish([&] {
      asked = true;
      EXPECT_TRUE(test::fileFaults.unsynced.empty()) << "asked before the sync";
      return wanted;
    }));
    EXPECT_TRUE(asked);
    EXPECT_EQ(test::ReadBytes(dir / "FILES.BAK"), wanted ? "new" : "old backup");
    EXPECT_EQ(test::ReadBytes(dir / "FILES.LST"), wanted ? "new" : "old list");
    EXPECT_EQ(HostNames(), (std::vector<std::string>{"FILES.BAK", "FILES.LST"}));
    EXPECT_TRUE(pair.Empty());
  }
}

// A sync that fails (the data never reached the disk) is a failed write:
// the old files stay, and the failure names the file and what the host said.
TEST_F(PublishTest, ASyncThatFailsLeavesTheOldFiles) {
  for (const char* name : {"LIST.TXT", "PAGE.HTM", "INDEX.HTM"}) test::WriteBytes(dir / name, "old");
  test::UsingFaultyFiles faults;
  test::fileFaults.syncError = EIO;
  try {
    WriteText("C:\\LIST.TXT", "new");
    ADD_FAILURE() << "a failed sync was not reported";
  } catch (const RunExit& exit) {
    EXPECT_EQ(exit.code, 101);
    EXPECT_EQ(DescribeFileFailure(lastFileFailure),
              "C:\\LIST.TXT -> " + (dir / "LIST.TXT").string() + " (Input/output error)");
  }
  PublishSet set;
  WriteSet(set, {"PAGE.HTM", "INDEX.HTM"}, "new");
  EXPECT_FALSE(set.Publish());
  EXPECT_EQ(set.Refusal().error, EIO);
  EXPECT_EQ(set.Refusal().path, dir.path().string());
  EXPECT_TRUE(set.Empty());
  for (const char* name : {"LIST.TXT", "PAGE.HTM", "INDEX.HTM"}) EXPECT_EQ(test::ReadBytes(dir / name), "old");
  EXPECT_EQ(HostNames(), (std::vector<std::string>{"INDEX.HTM", "LIST.TXT", "PAGE.HTM"}));
}

}  // namespace
}  // namespace zet
