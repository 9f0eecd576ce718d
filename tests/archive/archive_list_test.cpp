#include "archive/archive_list.h"

#include <gtest/gtest.h>

#include "archive/archive_fixture.h"
#include "archive/batch_file.h"
#include "archive/find_program.h"
#include "platform/cp437.h"
#include "support/commands.h"

namespace zet {
namespace {

namespace fs = std::filesystem;
using test::ReadCrLfLines;
using Lines = std::vector<std::string>;

/// A board with a finished list and the optional files beside it, fake
/// archivers on PATH and a COMSPEC that keeps a copy of the batch file.
class ArchiveListTest : public test::ArchiveTest {
 protected:
  // The base SetUp has to come first. It makes the work directory current, so relative names such
  // as captured.bat land there, and it saves the PATH that PathWith appends and the COMSPEC that
  // TearDown puts back.
  void SetUp() override {
    ArchiveTest::SetUp();
    for (const char* name : {"lists/ALLFILES.TXT", "lists/BOARD.DIZ", "lists/EXTRA.TXT", "lists/CMT.TXT"})
      test::WriteBytes(C(name), "text\r\n");
    for (const char* name : {"PKZIP.EXE", "ARJ.EXE", "LHA.EXE", "RAR.EXE"}) Script(bin() / name, "exit 0");
    PathWith({bin()});
    // Writes each argument on its own line, which shows how the command tail was split, and then
    // keeps a copy of the batch file, which is gone once ArchiveList returns.
    Script(root / "copybat", "printf '%s\\n' \"$@\" > comspec-args.txt\ncp zetcomp.bat captured.bat");
    SetEnvironment("COMSPEC", (root / "copybat").string());
    OpenRunLog();
  }

  fs::path bin() const { return root / "bin"; }
  std::string Exe(const std::string& name) const { return (bin() / name).string(); }

  /// The command lines of the captured batch file, after its two head lines.
  Lines CommandLines() {
    Lines lines = ReadCrLfLines("captured.bat");
    EXPECT_GE(lines.size(), 2u);
    // EXPECT_GE records a failure but does not leave the method, and ASSERT cannot be used where a
    // value is returned. This check keeps the two index reads below within the vector.
    if (lines.size() < 2) return {};
    EXPECT_EQ(lines[0], "@ECHO OFF");
    EXPECT_EQ(lines[1], "Rem Created by ZetFL");
    return Lines(lines.begin() + 2, lines.end());
  }
  /// The run log's lines after " ■ Archiving Files".
  Lines Reports() {
    // The log is closed so that it can be read complete. A later job in the same test needs
    // OpenRunLog again, which also starts the file afresh: the loops below find only their own
    // case's lines.
    CloseRunLog();
    Lines log = ReadCrLfLines("ZETERROR.LOG");
    EXPECT_FALSE(log.empty());
    if (log.empty()) return {};
    EXPECT_EQ(log[0], std::string(" ■ Archiving Files"_cp));
    return Lines(log.begin() + 1, log.end());
  }
};

ArchiveJob ListJob(const std::string& kind, const std::string& diz = "", const std::string& add = "",
                   const std::string& cmt = "") {
  // The order changes here: the parameters are description, added file, comment, while ArchiveJob
  // takes the comment before the added file.
  return ArchiveJob{kind, "C:\\LISTS\\ALLFILES.TXT", diz, cmt, add, ""};
}

// The lines come in a fixed order: list, description, added file, comment. The archive name is the
// list name without its extension, so C:\LISTS\ALLFILES.TXT gives C:\LISTS\ALLFILES. The kind is
// matched in any letter case, and LHA gets no comment line although the job names one.
TEST_F(ArchiveListTest, EachKindWritesItsLinesInOrder) {
  const std::string list = "C:\\LISTS\\ALLFILES.TXT", archive = "C:\\LISTS\\ALLFILES";
  const std::string diz = "C:\\LISTS\\BOARD.DIZ", add = "C:\\LISTS\\EXTRA.TXT", cmt = "C:\\LISTS\\CMT.TXT";
  std::string zip = Exe("PKZIP.EXE"), arj = Exe("ARJ.EXE"), lha = Exe("LHA.EXE"), rar = Exe("RAR.EXE");
  // The description's line names FILE_ID.DIZ and not BOARD.DIZ, because the file is first copied
  // under that name into the current directory.
  struct Case {
    ArchiveJob job;
    Lines lines;
  } cases[] = {
      {ListJob("zip", diz, add, cmt),
       {zip + " -ex " + archive + " " + list, zip + " -ex " + archive + " FILE_ID.DIZ",
        zip + " -ex " + archive + " " + add, zip + " " + archive + " -z  < " + cmt}},
      {ListJob("ARJ", diz, add, cmt),
       {arj + " a -ja1 -e " + archive + " " + list, arj + " a -ja1 -e " + archive + " FILE_ID.DIZ",
        arj + " a -ja1 -e " + archive + " " + add, arj + " c " + archive + " -z" + cmt}},
      {ListJob("Arj", diz), {arj + " a -ja1 -e " + archive + " " + list, arj + " a -ja1 -e " + archive + " FILE_ID.DIZ"}},
      {ListJob("LHA", diz, add, cmt),
       {lha + " a " + archive + " " + list, lha + " a " + archive + " FILE_ID.DIZ", lha + " a " + archive + " " + add}},
      {ListJob("RAR", diz, add, cmt),
       {rar + " a -ep -y -c- -std " + archive + " " + list, rar + " a -ep -y -c- -std " + archive + " file_id.diz",
        rar + " a -ep -y -c- -std " + archive + " " + add, rar + " C -y -c- -std " + archive + " =" + cmt}},
  };
  for (const Case& c : cases) {
    // Without this, a kind that wrote no batch would be compared with the one captured for the
    // kind before it.
    fs::remove("captured.bat");
    ArchiveList(c.job);
    EXPECT_EQ(CommandLines(), c.lines) << c.job.kind;
  }
  EXPECT_EQ(ReadCrLfLines("comspec-args.txt").size(), 1u);  // one LF-ended text file
  // The interpreter script overwrites this file on each run, so these are the two arguments of the
  // last job.
  EXPECT_EQ(test::ReadBytes("comspec-args.txt"), "/C\nZETCOMP.BAT\n");
  EXPECT_EQ(test::ReadBytes("FILE_ID.DIZ"), "text\r\n");
  EXPECT_FALSE(fs::exists("zetcomp.bat"));
  // Five jobs write five heading lines, and Reports takes off the first, which leaves four.
  EXPECT_EQ(Reports().size(), 4u);  // one " ■ Archiving Files" per kind, nothing else
}

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(ArchiveListTest, MissingOptionalFilesAreReportedByTheKindsThatUseThem) {
  const std::string diz = "C:\\LISTS\\NO.DIZ", add = "C:\\LISTS\\NO.TXT", cmt = "C:\\LISTS\\NO.CMT";
  // Each report is followed by the host file it looked for.
  auto missing = [&](const std::string& setting, const std::string& name, const std::string& host) {
    return Lines{"  ! " + setting + " " + name + " Not found",
                 "    " + name + " -> " + C("lists/" + host).string() + " (no such file)"};  // the host spells it lists
  };
  Lines noDiz = missing("Arcdiz", diz, "NO.DIZ"), noAdd = missing("Arcadd", add, "NO.TXT"),
        noCmt = missing("Arccmt", cmt, "NO.CMT");
  // What is reported differs by kind. RAR says nothing of a missing comment file. LHA packs a
  // description when there is one, but passes over a missing one in silence and reports only the
  // added file.
  struct Case {
    std::string kind;
    Lines reports;
  } cases[] = {
      {"ZIP", Join({noDiz, noAdd, noCmt})},
      {"ARJ", Join({noDiz, noAdd, noCmt})},
      {"RAR", Join({noDiz, noAdd})},
      {"LHA", noAdd},
  };
  for (const Case& c : cases) {
    OpenRunLog();
    ArchiveList(ListJob(c.kind, diz, add, cmt));
    EXPECT_EQ(CommandLines().size(), 1u) << c.kind;  // the main line only
    EXPECT_EQ(Reports(), c.reports) << c.kind;
  }
  EXPECT_FALSE(fs::exists("FILE_ID.DIZ"));
}

// UC2 needs UUC.EXE, which no place has. ARJ is tried after its script is removed from bin, so
// that only the copy without execute permission is left in the current directory, and that copy
// must not count as found.
TEST_F(ArchiveListTest, ProgramOnNoSearchPathIsReportedAndNothingRuns) {
  Script(work() / "arj.exe", "exit 0");
  fs::permissions(work() / "arj.exe", fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                  fs::perm_options::remove);  // a DOS program copied over: not runnable here
  const std::string searched = "    looked in the current directory, along PATH and in the front-end folder " +
                               FrontEndFolder();
  struct Case {
    std::string kind, report;
  } cases[] = {
      {"UC2", "  UUC.EXE not found in path"},
      {"uc2", "  UUC.EXE not found in path"},
  };
  for (const Case& c : cases) {
    OpenRunLog();
    ArchiveList(ListJob(c.kind, "C:\\LISTS\\BOARD.DIZ"));
    EXPECT_EQ(Reports(), (Lines{c.report, searched}));
  }
  fs::remove(bin() / "ARJ.EXE");
  OpenRunLog();
  ArchiveList(ListJob("ARJ", "C:\\LISTS\\BOARD.DIZ"));
  EXPECT_EQ(Reports(), (Lines{"  ARJ.EXE not found in path", searched}));
  EXPECT_FALSE(fs::exists("captured.bat"));
  EXPECT_FALSE(fs::exists("zetcomp.bat"));
  // A description was named and exists, so its absence here shows that nothing is copied when the
  // archiver is not found.
  EXPECT_FALSE(fs::exists("FILE_ID.DIZ"));
}

// zetcmd runs no program by its bare name from its current directory.
TEST_F(ArchiveListTest, ProgramInTheCurrentDirectoryIsNamedByItsPathThere) {
  Script(work() / "pkzip.exe", "exit 0");
  ArchiveList(ListJob("ZIP"));
  EXPECT_EQ(CommandLines(), Lines{".\\PKZIP.EXE -ex C:\\LISTS\\ALLFILES C:\\LISTS\\ALLFILES.TXT"});
  EXPECT_EQ(FindProgram("Pkzip.Exe"), ".\\Pkzip.Exe");
  EXPECT_EQ(FindProgram("ARJ.EXE"), Exe("ARJ.EXE"));
  EXPECT_EQ(FindProgram("UUC.EXE"), "");
}

// The archive name is the part before the dot. With no dot it is empty, which is why two blanks
// follow -ex in the expected line.
TEST_F(ArchiveListTest, ListNameWithoutDotGivesAnEmptyArchiveName) {
  ArchiveList(ArchiveJob{"ZIP", "C:\\LISTS\\ALLFILES", "", "", "", ""});
  EXPECT_EQ(CommandLines(), Lines{Exe("PKZIP.EXE") + " -ex  C:\\LISTS\\ALLFILES"});
}

// With the last field true, the job packs a whole directory as *.* into the archive named by the
// second field. When that name is empty, not even the heading line reaches the log.
TEST_F(ArchiveListTest, HtmlListPacksTheIndexDirectoryIntoArcfileOnlyWhenSet) {
  ArchiveList(ArchiveJob{"ZIP", "", "", "", "", "C:\\HTML\\", true});
  EXPECT_FALSE(fs::exists("captured.bat"));
  CloseRunLog();
  EXPECT_TRUE(ReadCrLfLines("ZETERROR.LOG").empty());

  OpenRunLog();
  ArchiveList(ArchiveJob{"ZIP", "C:\\HTML\\SITE", "", "", "", "C:\\HTML\\", true});
  EXPECT_EQ(CommandLines(), Lines{Exe("PKZIP.EXE") + " -ex C:\\HTML\\SITE C:\\HTML\\*.*"});
}

TEST_F(ArchiveListTest, ExeccmdAndUnknownKindsArchiveNothing) {
  ArchiveList(ListJob("EXECCMD", "C:\\LISTS\\BOARD.DIZ"));
  ArchiveList(ListJob("ZOO", "C:\\LISTS\\BOARD.DIZ"));
  // Reports takes off the heading of the EXECCMD job. The second heading belongs to ZOO, which
  // ends without a line of its own.
  EXPECT_EQ(Reports(), (Lines{"  ! Arccmd EXECCMD names no archiver : nothing archived",
                              std::string(" ■ Archiving Files"_cp)}));
  EXPECT_FALSE(fs::exists("captured.bat"));
  EXPECT_FALSE(fs::exists("FILE_ID.DIZ"));
}

TEST_F(ArchiveListTest, FailingInterpreterIsReportedAndTheBatchErased) {
  // One interpreter runs and exits with 3, the other does not exist. Both have to give the same
  // log line, and the batch file must be erased in both cases.
  for (const std::string& comspec : {(root / "fails").string(), std::string("C:\\NO\\COMMAND.COM")}) {
    Script(root / "fails", "exit 3");
    SetEnvironment("COMSPEC", comspec);
    OpenRunLog();
    ArchiveList(ListJob("ZIP"));
    EXPECT_EQ(Reports(), Lines{"  Error While compressing : "}) << comspec;
    EXPECT_FALSE(fs::exists("zetcomp.bat"));
  }
}

TEST_F(ArchiveListTest, ScreenIsRestoredAfterTheBatchRan) {
  Script(root / "talks", "i=0; while [ $i -lt 40 ]; do echo output line $i; i=$((i+1)); done");
  SetEnvironment("COMSPEC", (root / "talks").string());
  SelectFullScreen();
  ClrScr();
  ShowBanner(test::CommandOf("MKLIST"));
  ScreenCells before = console.screen;
  TextOut batch;
  StartBatch(batch);
  RunBatch(batch);
  EXPECT_EQ(console.screen.cells, before.cells);
  EXPECT_EQ(console.left, 1);
  EXPECT_EQ(console.right, 80);
  EXPECT_FALSE(fs::exists("zetcomp.bat"));
}

// Source and target are the same file under two spellings. Opening the target for writing before
// noticing this would empty the text that is to be copied.
TEST_F(ArchiveListTest, DescriptionCopiedOntoItselfKeepsItsText) {
  test::WriteBytes("FILE_ID.DIZ", "Own description\r\nline two\r\n");
  CopyDescription("file_id.diz");
  EXPECT_EQ(test::ReadBytes("FILE_ID.DIZ"), "Own description\r\nline two\r\n");
}

}  // namespace
}  // namespace zet
