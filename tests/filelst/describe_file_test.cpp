// Descriptions of added files: FILE_ID.DIZ's line rules, and real archives
// of every kind taken apart through the front-ends.
#include "filelst/describe_file.h"

#include <signal.h>

#include <gtest/gtest.h>

#include "archive/test_archives.h"
#include "filelst/filelst_run.h"
#include "frame/text.h"
#include "platform/process.h"
#include "support/background_run.h"
#include "support/tmux_pane.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;
using fixture::ContinuationLine;
using fixture::EntryLine;

// Cuts to 43 characters, then pads to 44: fifty f's become 43 and a blank, "abc" gets 41 blanks.
// An empty text is expected as 45 blanks, so those cases spell it out instead.
std::string Text45(std::string_view text) { return PadRight(text.substr(0, 43), 44); }

// Short texts are padded and the last one is cut, but a longer text ended by a line feed alone
// keeps its length. A stretch without a carriage return counts up to 255 characters: two hundreds
// with their line feeds use 202, leaving 53 of the third, which are then cut to 43.
TEST(DescriptionTextsTest, LinesOfFileIdDiz) {
  const std::string fifty(50, 'f'), sixty(60, 's'), hundred(100, 'h');
  struct Case {
    std::string name, bytes;
    std::vector<std::string> texts;
  } cases[] = {
      {"CR LF lines", "Twenty characters...\r\n" + fifty + "\r\nten chars!\r\n",
       {Text45("Twenty characters..."), Text45(fifty), Text45("ten chars!")}},
      {"line feeds alone", "one\ntwo\nthree\n", {Text45("one"), Text45("two"), Text45("three")}},
      {"a text before a line feed keeps its length", sixty + "\nlast", {sixty, Text45("last")}},
      {"line feeds alone reach 255 characters", hundred + "\n" + hundred + "\n" + hundred + "\n",
       {hundred, hundred, Text45(std::string(53, 'h'))}},
      {"empty", "", {std::string(45, ' ')}},
      {"no line end", "abc", {Text45("abc")}},
      {"an empty last line", "abc\r\n\r\n", {Text45("abc"), std::string(45, ' ')}},
      {"carriage returns alone", "abc\rdef", {Text45("abc"), Text45("def")}},
      {"Ctrl-Z ends the file", "abc\r\n\x1a" "after", {Text45("abc")}},
      {"NUL is a blank", std::string("a\0b", 3), {Text45("a b")}},
  };
  // Two of the byte strings depend on how they are written: the NUL case passes its length 3,
  // since a plain literal would end at the NUL, and the text after \x1a is a separate literal,
  // since the a and f of "after" would extend the hex escape.
  for (const Case& c : cases) EXPECT_EQ(DescriptionTexts(c.bytes), c.texts) << c.name;
}

class DescribeFileTest : public FileListRunTest {
 protected:
  void SetUp() override {
    Board("area Uploads\n  path C:\\UP\\\n  list C:\\UP\\FILES.LST\n");
  }
  void Archive(const std::string& name, const std::string& extension, const Members& members) {
    // Each archive is staged in a directory of its own, so the FILE_ID.DIZ of one cannot end up in
    // another.
    MakeArchive(extension, OnC("UP/" + name), dir_ / ("stage-" + name), members);
  }
  std::vector<std::string> Entry(const std::string& name, const std::vector<std::string>& texts) {
    // The size is read from the disk because it depends on the archiver, so the file must exist
    // before Entry is called; texts needs at least one element for the entry line itself.
    std::vector<std::string> lines = {
        EntryLine(name, static_cast<std::int64_t>(fs::file_size(OnC("UP/" + name))), fixture::ListDate(0), texts[0])};
    for (std::size_t i = 1; i < texts.size(); ++i) lines.push_back(ContinuationLine(texts[i]));
    return lines;
  }
};

TEST_F(DescribeFileTest, ArchivesOfEveryKindGiveTheirDescriptions) {
  const std::string fifty(50, 'f');
  Archive("A.ZIP", "ZIP", {{"FILE_ID.DIZ", "Twenty characters...\r\n" + fifty + "\r\nten chars!\r\n"}, {"X.TXT", "x"}});
  Archive("B.ZIP", "ZIP", {{"README.TXT", "no description inside"}});
  Archive("C.ARJ", "ARJ", {{"file_id.diz", "one\ntwo\nthree\n"}});
  // A description that is present but empty is used as it is, not replaced by the fixed texts.
  Archive("D.LZH", "LZH", {{"FILE_ID.DIZ", ""}});
  Archive("E.RAR", "RAR", {{"FILE_ID.DIZ", "Stored RAR\r\n"}});
  WriteBytes(OnC("UP/F.TXT"), "plain text");
  WriteBytes(OnC("UP/G.UC2"), "no archiver for this kind");
  Archive("H.ZIP", "ZIP", {{"FILE_ID.DIZ", std::string(1024 * 1024 + 1, 'd')}});
  Config({"[FILELST]", "AREA=1"});
  RunOk();

  const std::vector<std::string> fixed = {"No description", "File added by ZetFL"};
  std::vector<std::string> expected;
  for (const auto& lines : {Entry("A.ZIP", {"Twenty characters...", fifty.substr(0, 43), "ten chars!"}),
                            Entry("B.ZIP", fixed),  // not the description of the file before it
                            Entry("C.ARJ", {"one", "two", "three"}), Entry("D.LZH", {""}),
                            Entry("E.RAR", {"Stored RAR"}), Entry("F.TXT", fixed), Entry("G.UC2", fixed),
                            Entry("H.ZIP", fixed)})
    expected.insert(expected.end(), lines.begin(), lines.end());
  EXPECT_EQ(Lines("UP/FILES.LST"), expected);
  EXPECT_TRUE(LoggedWith("  UUC.EXE").empty());  // a missing extractor is passed over without a word
  EXPECT_EQ(LoggedWith("  Error While compressing").size(), 2u);  // B.ZIP has none, H.ZIP's is refused
  EXPECT_FALSE(fs::exists(dir_ / "zetcomp.bat"));
}

// The kind of a file is its own extension, not what follows a dot in the
// name of a directory above it.
TEST_F(DescribeFileTest, ADotInTheDirectoryDoesNotChangeTheKind) {
  // A kind taken from the first dot of the full path would be NEW\A.ZIP here, and the entry would
  // get the fixed texts instead of the archive's own.
  Board("area Uploads\n  path C:\\UP.NEW\\\n  list C:\\UP.NEW\\FILES.LST\n");
  MakeArchive("ZIP", OnC("UP.NEW/A.ZIP"), dir_ / "stage", {{"FILE_ID.DIZ", "From the archive\r\n"}});
  Config({"[FILELST]", "AREA=1"});
  RunOk();
  EXPECT_EQ(Lines("UP.NEW/FILES.LST"),
            std::vector<std::string>{EntryLine("A.ZIP", static_cast<std::int64_t>(fs::file_size(OnC("UP.NEW/A.ZIP"))),
                                               fixture::ListDate(0), "From the archive")});
}

// Three uploads, each with a FILE_ID.DIZ, and an unzip first on the PATH
// that serves the front-end as the real one does, unless told otherwise.
class InterruptedDescriptionTest : public DescribeFileTest {
 protected:
  void SetUp() override {
    DescribeFileTest::SetUp();
    for (const char* name : {"A", "B", "C"})
      Archive(std::string(name) + ".ZIP", "ZIP", {{"FILE_ID.DIZ", std::string("Archive ") + name + "\r\n"}});
    Config({"[FILELST]", "AREA=1"});
    fs::create_directories(dir_ / "bin");
    fs::create_directories(dir_ / "tmp");
    realUnzip_ = FindHostExecutable("unzip");
  }
  /// The extraction of an archive whose host path matches `archive` (a
  /// shell pattern) does `act` instead.
  void UnzipThat(const std::string& archive, const std::string& act) {
    WriteBytes(dir_ / "bin" / "unzip", "#!/bin/sh\ncase \"$*\" in *-qq*" + archive + "*) " + act + " ;; esac\nexec " +
                                         ShellQuote(realUnzip_) + " \"$@\"\n");
    fs::permissions(dir_ / "bin" / "unzip", fs::perms::owner_all);
  }
  Environment Env() const {
    return {{"ZETFL_DRIVE_C", (dir_ / "c").string()},
            {"PATH", (dir_ / "bin").string() + ":" + std::string(std::getenv("PATH"))},
            {"TMPDIR", (dir_ / "tmp").string()}};
  }
  /// The archives listed with their descriptions, in name order.
  std::vector<std::string> Listed() {
    std::vector<std::string> listed;
    for (const std::string& line : Lines("UP/FILES.LST"))
      if (!line.starts_with(' ')) listed.push_back(line.substr(0, 6) + line.substr(31, 9));
    std::sort(listed.begin(), listed.end());
    return listed;
  }
  /// What an undisturbed run lists.
  static std::vector<std::string> Whole() { return {"A.ZIP Archive A", "B.ZIP Archive B", "C.ZIP Archive C"}; }
  bool Leftovers() const { return !fs::is_empty(dir_ / "tmp") || fs::exists(dir_ / "zetcomp.bat"); }

  std::string realUnzip_;
};

// An archiver ended by a signal (killed, out of memory) is no archive
// without a description: the file stays unlisted, and the next run reads it.
TEST_F(InterruptedDescriptionTest, AnArchiverEndedByASignalAddsNoEntry) {
  UnzipThat("B.ZIP", "kill -TERM $$");
  RunResult run = RunBuilt("zetfl", {"FILELST"}, dir_.path(), Env());
  ASSERT_EQ(run.code, 0) << run.output;
  EXPECT_EQ(Listed(), (std::vector<std::string>{"A.ZIP Archive A", "C.ZIP Archive C"}));
  EXPECT_EQ(LoggedWith("  ! C:\\UP\\").size(), 1u);
  EXPECT_TRUE(Logged("        Added to list     : 2"));
  EXPECT_FALSE(Leftovers());
  UnzipThat("NONE", ":");
  RunOk();
  EXPECT_EQ(Listed(), Whole());
}

// A stop while the archiver works stops it and the run: 130, the list as it
// was, nothing left in TMPDIR; the next run lists every archive.
TEST_F(InterruptedDescriptionTest, AStopDuringTheImportEndsTheRunAndTheNextOneCompletesIt) {
  UnzipThat("B.ZIP", "touch " + ShellQuote((dir_ / "started").string()) + "; exec sleep 600");
  const std::vector<std::string> before = Lines("UP/FILES.LST");
  auto started = [&] { return fs::exists(dir_ / "started"); };
  auto afterwards = [&](const std::string& how) {
    SCOPED_TRACE(how);
    EXPECT_EQ(Lines("UP/FILES.LST"), before);
    EXPECT_FALSE(Leftovers());
    fs::remove(dir_ / "started");
  };

  int pid = StartBuilt("zetfl", {"FILELST"}, dir_.path(), {Env()});
  ASSERT_TRUE(WaitFor(started));
  ::kill(pid, SIGINT);
  BuiltEnd end = WaitBuiltAWhile(pid);
  EXPECT_TRUE(end.ended) << "the archiver never got the signal";
  EXPECT_EQ(end.exitCode, 130);
  afterwards("kill -INT");

  if (TmuxInstalled()) {
    fs::create_directories(dir_ / "tmux");
    TmuxPane pane(dir_ / "tmux");
    // The pane's shell outlives the key to say how zetfl ended.
    std::string command = "trap : INT; cd " + ShellQuote(dir_.path().string()) + " && env";
    for (const auto& [name, value] : Env()) command += " " + name + "=" + ShellQuote(value);
    ASSERT_EQ(pane.Start(command + " " + ShellQuote(BuiltProgram("zetfl").string()) + " FILELST; echo $? > rc; exec sleep 60"), 0);
    ASSERT_TRUE(WaitFor(started));
    pane.SendKeys("C-c");
    ASSERT_TRUE(WaitFor([&] { return fs::exists(dir_ / "rc"); }));
    EXPECT_EQ(ReadBytes(dir_ / "rc"), "130\n");
    afterwards("Ctrl-C");
  }

  UnzipThat("NONE", ":");
  RunOk();
  EXPECT_EQ(Listed(), Whole());
}

}  // namespace
}  // namespace zet::test
