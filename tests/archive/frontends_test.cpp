// The archiver front-ends with Debian's real archivers, end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>

#include "archive/archive_fixture.h"
#include "archive/archive_list.h"
#include "archive/test_archives.h"
#include "platform/cp437.h"

namespace zet {
namespace {

namespace fs = std::filesystem;
using test::FrontEnd;
using test::Members;
using test::Ran;
using test::RunCaptured;

// The line ends are CR LF and the tests compare every byte, so a front-end that converted the text
// would be noticed. The damage test searches for "BBS master list" in it, so that part has to
// stay.
const std::string kDiz = "Zet BBS master list\r\n 1,234 files listed\r\n";


/// One archive kind: the extension, and the front-end with the command line
/// the program writes to take FILE_ID.DIZ out (around the archive name).
struct Kind {
  std::string extension, frontEnd;
  std::vector<std::string> before, after;
};

// The extraction tests loop over this table. The extension is in upper case for the DOS name, and
// MakeArchive lowers it for the host file.
const Kind kKinds[] = {
    {"ZIP", "PKUNZIP.EXE", {"-o"}, {"FILE_ID.DIZ"}},
    {"ARJ", "ARJ.EXE", {"e", "-y"}, {"FILE_ID.DIZ"}},
    {"LZH", "LHA.EXE", {"e", "-mc"}, {"FILE_ID.DIZ"}},
    {"RAR", "RAR.EXE", {"e", "-y", "-c-"}, {"FILE_ID.DIZ"}},
};

// The front-ends are started in work(), so whatever they extract lands there. Tests that go
// through several kinds have to remove the file before the next one.
class FrontEndsTest : public test::ArchiveTest {
 protected:
  /// Runs a system tool, expecting success; its output.
  std::string Tool(const std::string& program, const std::vector<std::string>& args,
                   const fs::path& directory = {}) {
    // A failing tool is recorded, but its output is still returned and the test goes on, so a
    // later comparison may fail as a result of this one.
    Ran ran = RunCaptured(program, args, directory.string());
    EXPECT_EQ(ran.end.exitCode, 0) << program << ": " << ran.output;
    return ran.output;
  }

  /// Makes c/arc/<name>.<ext> (a lower-case host name) of the members,
  /// stored uncompressed so that a test can damage a member's data; the
  /// archive's DOS name.
  std::string MakeArchive(const std::string& extension, const Members& members) {
    // The count goes on through the whole test process. Each archive gets a file and a stage
    // directory of its own, such as test1.zip and stage-test1, even when one test makes many.
    static int serial = 0;
    std::string name = "test" + std::to_string(++serial);
    fs::path archive = C("arc") / (name + "." + Lower(extension));
    fs::path stage = root / ("stage-" + name);
    fs::create_directories(C("arc"));
    test::MakeArchive(extension, archive, stage, members);
    // The DOS name has its extension in upper case and the host file in lower case, for example
    // C:\ARC\test1.ZIP for c/arc/test1.zip. The front-ends therefore have to find the file
    // whatever its letter case.
    return "C:\\ARC\\" + name + "." + extension;
  }

  /// Changes one byte of the stored text `inside` in the archive.
  void Damage(const std::string& dosArchive, std::string_view inside) {
    fs::path file = ResolveExisting(dosArchive).path;
    std::string bytes = test::ReadBytes(file);
    std::size_t at = bytes.find(inside);
    // This leaves only Damage and not the test that called it, but it keeps the change below from
    // writing outside the text.
    ASSERT_NE(at, std::string::npos);
    // Flips the letter case of the second character: in "BBS master list" the second B becomes b.
    // The length and the archive's structure stay as they were, so only the checksum of the member
    // can reveal the change.
    bytes[at + 1] ^= 0x20;
    test::WriteBytes(file, bytes);
  }

  // Puts the archive name between the two parts of the command line, for example ARJ.EXE e -y
  // C:\ARC\test2.ARJ FILE_ID.DIZ.
  Ran Extract(const Kind& kind, const std::string& dosArchive) {
    std::vector<std::string> args = kind.before;
    args.push_back(dosArchive);
    args.insert(args.end(), kind.after.begin(), kind.after.end());
    return RunCaptured(FrontEnd(kind.frontEnd), args, work().string());
  }

  /// The names in the current directory that are FILE_ID.DIZ in some case.
  std::vector<std::string> DescriptionsLeft() const {
    // The host tells letter cases apart, so a file left as File_Id.Diz would be missed by a test
    // for FILE_ID.DIZ alone. The names are returned as found, so a caller can also check the
    // spelling.
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(work()))
      if (Upper(entry.path().filename().string()) == "FILE_ID.DIZ") found.push_back(entry.path().filename());
    return found;
  }

  static std::string Lower(std::string text) {
    // tolower is undefined for negative values, which a plain char above 127 may have, hence the
    // step through unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }
  static std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  }
};

// The member is stored as File_Id.Diz and asked for as FILE_ID.DIZ. Exactly one file must come
// out, spelled in upper case.
TEST_F(FrontEndsTest, DescriptionOfAnyCaseIsExtractedIntoTheCurrentDirectory) {
  for (const Kind& kind : kKinds) {
    std::string archive = MakeArchive(kind.extension, {{"OTHER.TXT", "other"}, {"File_Id.Diz", kDiz}});
    Ran ran = Extract(kind, archive);
    EXPECT_EQ(ran.end.exitCode, 0) << kind.frontEnd << ": " << ran.output;
    EXPECT_EQ(DescriptionsLeft(), std::vector<std::string>{"FILE_ID.DIZ"}) << kind.frontEnd;
    // The check above does not end the test, so this keeps it from reading a file that was never
    // extracted.
    if (fs::exists(work() / "FILE_ID.DIZ")) {
      EXPECT_EQ(test::ReadBytes(work() / "FILE_ID.DIZ"), kDiz);
    }
    // Otherwise the next kind could pass with the file that this one left.
    fs::remove(work() / "FILE_ID.DIZ");
  }
}

TEST_F(FrontEndsTest, TopLevelDescriptionBeforeOneInASubdirectory) {
  for (const Kind& kind : kKinds) {
    // The RAR archive is given its directory with a backslash and the others with a slash, so both
    // separators have to be understood.
    std::string inDocs = kind.extension == "RAR" ? "DOCS\\FILE_ID.DIZ" : "docs/FILE_ID.DIZ";
    // In the first archive the one in the subdirectory comes first, and the top-level one still
    // has to win. The second has only the one in the subdirectory, which is then taken. Both times
    // the file lands in the current directory without its folder.
    for (const Members& members : {Members{{inDocs, "from docs\r\n"}, {"file_id.diz", kDiz}},
                                   Members{{"OTHER.TXT", "other"}, {inDocs, kDiz}}}) {
      Ran ran = Extract(kind, MakeArchive(kind.extension, members));
      EXPECT_EQ(ran.end.exitCode, 0) << kind.frontEnd << ": " << ran.output;
      ASSERT_TRUE(fs::exists(work() / "FILE_ID.DIZ")) << kind.frontEnd;
      EXPECT_EQ(test::ReadBytes(work() / "FILE_ID.DIZ"), kDiz) << kind.frontEnd;
      fs::remove(work() / "FILE_ID.DIZ");
    }
  }
}

// Covers three failures for each kind: no such member, a member whose data no longer fits its
// checksum, and no such archive. A caller must be able to rely on both signs, an exit code other
// than 0 and no FILE_ID.DIZ, so a partly written file may not stay behind either.
TEST_F(FrontEndsTest, NoDescriptionLeftWhenTheArchiveHasNoneOrIsDamaged) {
  for (const Kind& kind : kKinds) {
    Ran absent = Extract(kind, MakeArchive(kind.extension, {{"OTHER.TXT", "other"}}));
    EXPECT_NE(absent.end.exitCode, 0) << kind.frontEnd;
    EXPECT_TRUE(DescriptionsLeft().empty()) << kind.frontEnd;

    std::string archive = MakeArchive(kind.extension, {{"FILE_ID.DIZ", kDiz}});
    Damage(archive, "BBS master list");
    Ran damaged = Extract(kind, archive);
    EXPECT_NE(damaged.end.exitCode, 0) << kind.frontEnd << ": " << damaged.output;
    EXPECT_TRUE(DescriptionsLeft().empty()) << kind.frontEnd;

    Ran missing = Extract(kind, "C:\\ARC\\NOSUCH." + kind.extension);
    EXPECT_NE(missing.end.exitCode, 0) << kind.frontEnd;
    EXPECT_TRUE(DescriptionsLeft().empty()) << kind.frontEnd;
  }
}

// The limit is inclusive: 1,048,576 bytes are extracted, and one byte more is refused with a
// message and no file.
TEST_F(FrontEndsTest, DescriptionOverOneMegabyteIsRefused) {
  const std::string megabyte(1024 * 1024, 'd');
  for (const Kind& kind : kKinds) {
    Ran taken = Extract(kind, MakeArchive(kind.extension, {{"FILE_ID.DIZ", megabyte}}));
    EXPECT_EQ(taken.end.exitCode, 0) << kind.frontEnd << ": " << taken.output;
    EXPECT_EQ(test::ReadBytes(work() / "FILE_ID.DIZ").size(), megabyte.size()) << kind.frontEnd;
    fs::remove(work() / "FILE_ID.DIZ");

    Ran refused = Extract(kind, MakeArchive(kind.extension, {{"FILE_ID.DIZ", megabyte + "d"}}));
    EXPECT_NE(refused.end.exitCode, 0) << kind.frontEnd;
    EXPECT_NE(refused.output.find("FILE_ID.DIZ is larger than 1 MB: not extracted"), std::string::npos)
        << kind.frontEnd << ": " << refused.output;
    EXPECT_TRUE(DescriptionsLeft().empty()) << kind.frontEnd;
  }
}

/// A finished list packed by ArchiveList through zetcmd and the front-ends.
class PackListTest : public FrontEndsTest {
 protected:
  // ArchiveList finds the front-ends on PATH ahead of the system's own tools, and zetcmd runs the
  // batch file. The description and comment files have lower-case host names, while the job names
  // them in upper case.
  void SetUp() override {
    FrontEndsTest::SetUp();
    SetEnvironment("COMSPEC", test::Built("zetcmd"));
    PathWith({fs::path(test::Built("frontends"))});
    test::WriteBytes(C("lists/ALLFILES.TXT"), list);
    test::WriteBytes(C("lists/board.diz"), kDiz);
    // The comment file ends with the DOS end-of-text byte 0x1A. The archives are compared with the
    // comment without it, so that byte must not be packed.
    test::WriteBytes(C("lists/cmt.txt"), comment + "\x1A");
    OpenRunLog();
  }
  void Pack(const std::string& kind) {
    ArchiveList(ArchiveJob{kind, "C:\\LISTS\\ALLFILES.TXT", "C:\\LISTS\\BOARD.DIZ", "C:\\LISTS\\CMT.TXT", "", ""});
    CloseRunLog();
    // The heading as the only line means that no input file was missing, the archiver was found
    // and the batch did not fail.
    EXPECT_EQ(test::ReadCrLfLines("ZETERROR.LOG"), std::vector<std::string>{std::string(" ■ Archiving Files"_cp)});
  }
  /// What unar takes out of the archive, by member name.
  std::map<std::string, std::string> Unpacked(const fs::path& archive) {
    // The -D switch keeps unar from making a folder of its own, so the members lie directly in
    // this directory. It is removed at the end, or a second call would also return the members of
    // the first.
    fs::path out = root / "unpacked";
    Tool("unar", {"-q", "-o", out.string(), "-D", archive.string()});
    std::map<std::string, std::string> members;
    for (const fs::directory_entry& entry : fs::directory_iterator(out))
      members[entry.path().filename().string()] = test::ReadBytes(entry.path());
    fs::remove_all(out);
    return members;
  }

  // Box characters as CP437 bytes show whether the list is packed byte for byte, since they would
  // change in any conversion of the text.
  const std::string list = std::string("╔══ ZetFL master list ══╗"_cp) + "\r\n  1 file\r\n";
  // The line with a single dot is there on purpose: zip ends a comment typed at its prompt at such
  // a line, so a comment simply piped to it would lose "Call again".
  const std::string comment = "Welcome to Zet BBS\r\n.\r\nCall again\r\n";
};

// The job's archive name has no extension, and the front-end adds .ZIP. The listing shows bare
// member names, and unzip -p gives their exact bytes for the comparison.
TEST_F(PackListTest, ZipHoldsTheListTheDescriptionAndTheExactComment) {
  Pack("ZIP");
  fs::path archive = C("lists/ALLFILES.ZIP");
  ASSERT_TRUE(fs::exists(archive));
  std::string listing = Tool("unzip", {"-l", archive.string()});
  EXPECT_NE(listing.find(" ALLFILES.TXT\n"), std::string::npos) << listing;
  EXPECT_NE(listing.find(" FILE_ID.DIZ\n"), std::string::npos) << listing;
  EXPECT_EQ(Tool("unzip", {"-p", archive.string(), "FILE_ID.DIZ"}), kDiz);
  EXPECT_EQ(Tool("unzip", {"-p", archive.string(), "ALLFILES.TXT"}), list);
  // zipinfo shows the comment with Unix line ends; Python's reader gives its bytes.
  EXPECT_NE(Tool("zipinfo", {"-z", archive.string()}).find("Welcome to Zet BBS\n.\nCall again\n"),
            std::string::npos);
  EXPECT_EQ(Tool("python3", {"-c", "import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).comment)",
                             archive.string()}),
            comment);
  EXPECT_FALSE(fs::exists("zetcomp.bat"));
  EXPECT_EQ(test::ReadBytes("FILE_ID.DIZ"), kDiz);
}

TEST_F(PackListTest, ArjHoldsTheListTheDescriptionAndTheComment) {
  Pack("ARJ");
  fs::path archive = C("lists/ALLFILES.ARJ");
  ASSERT_TRUE(fs::exists(archive));
  EXPECT_EQ(Unpacked(archive), (std::map<std::string, std::string>{{"ALLFILES.TXT", list}, {"FILE_ID.DIZ", kDiz}}));
  std::string listing = Tool("arj", {"l", archive.string()});
  EXPECT_NE(listing.find(comment), std::string::npos) << listing;
  // The archive must give MS-DOS as its system, although it is packed on a Unix host.
  EXPECT_NE(Tool("lsar", {"-L", archive.string()}).find("ARJOSName:           MS-DOS"), std::string::npos);
}

// The list comes from C:\LISTS and FILE_ID.DIZ from the current directory, but both are stored by
// name alone. The extension for this kind is .LZH and not .LHA.
TEST_F(PackListTest, LhaPacksFilesOfTwoDirectoriesWithoutTheirPaths) {
  Pack("LHA");
  fs::path archive = C("lists/ALLFILES.LZH");
  ASSERT_TRUE(fs::exists(archive));
  EXPECT_EQ(Unpacked(archive), (std::map<std::string, std::string>{{"ALLFILES.TXT", list}, {"FILE_ID.DIZ", kDiz}}));
}

// A DOS wildcard sees only names that fit DOS, so the long name is passed over even by *.*. The
// lower-case farea001.htm fits and is stored in upper case.
TEST_F(PackListTest, HtmlDirectoryWildcardTakesTheDosNamesOnly) {
  test::WriteBytes(C("html/index/INDEX.HTM"), "<html>");
  test::WriteBytes(C("html/index/farea001.htm"), "<html>1");
  test::WriteBytes(C("html/index/long file name.html"), "invisible");
  ArchiveList(ArchiveJob{"ZIP", "C:\\HTML\\SITE", "", "", "", "C:\\HTML\\INDEX\\", true});
  EXPECT_EQ(Unpacked(C("html/SITE.ZIP")),
            (std::map<std::string, std::string>{{"FAREA001.HTM", "<html>1"}, {"INDEX.HTM", "<html>"}}));
}

// The host already has allfiles.zip in lower case. Packing has to add to that file and not create
// ALLFILES.ZIP beside it, which DOS would see as the same name. The old member stays, and the list
// and the description make three.
TEST_F(PackListTest, ExistingArchiveIsReusedInAnyCase) {
  test::WriteBytes(C("lists/OLD.TXT"), "old");
  Tool("zip", {"-q", "-j", C("lists/allfiles.zip").string(), C("lists/OLD.TXT").string()});
  Pack("ZIP");
  EXPECT_FALSE(fs::exists(C("lists/ALLFILES.ZIP")));
  std::map<std::string, std::string> members = Unpacked(C("lists/allfiles.zip"));
  // The size has to be checked before the lookup below, because operator[] adds an entry for a
  // name that is not there.
  EXPECT_EQ(members.size(), 3u);
  EXPECT_EQ(members["OLD.TXT"], "old");
}

// The back-end works on a copy beside the archive: when it fails, the
// archive is as it was and the copy is gone.
TEST_F(FrontEndsTest, AFailedBackEndLeavesTheArchiveAsItWas) {
  test::WriteBytes(C("lists/LIST.TXT"), "list");
  // Plain text under an archive's name makes the back-end fail once it tries to add to it.
  for (const char* name : {"OLD.ZIP", "OLD.ARJ"}) test::WriteBytes(C("lists") / name, "no archive");
  EXPECT_EQ(RunCaptured(FrontEnd("PKZIP.EXE"), {"-ex", "C:\\LISTS\\OLD", "C:\\LISTS\\LIST.TXT"}, work().string()).end.exitCode, 1);
  EXPECT_EQ(RunCaptured(FrontEnd("ARJ.EXE"), {"a", "-ja1", "-e", "C:\\LISTS\\OLD", "C:\\LISTS\\LIST.TXT"}, work().string()).end.exitCode, 1);
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(C("lists"))) names.push_back(entry.path().filename());
  // A directory is read in no fixed order, so the names are sorted before they are compared. The
  // full list of names also shows a working copy left behind under whatever name.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"LIST.TXT", "OLD.ARJ", "OLD.ZIP"}));
  EXPECT_EQ(test::ReadBytes(C("lists/OLD.ZIP")), "no archive");
  EXPECT_EQ(test::ReadBytes(C("lists/OLD.ARJ")), "no archive");
}

// Each case has to end with code 1. The output holds standard output and error together and is
// compared as a whole, so a second message, or one from the back-end, fails the test.
TEST_F(FrontEndsTest, WhatCannotBeServedSaysSoOnceAndFails) {
  test::WriteBytes(C("lists/LIST.TXT"), "list");
  SetEnvironment("PATH", "/usr/bin:/bin");  // no operator's rar
  struct Case {
    std::string frontEnd;
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {"RAR.EXE", {"a", "-ep", "-y", "-c-", "-std", "C:\\LISTS\\LIST", "C:\\LISTS\\LIST.TXT"},
       "RAR.EXE: packing RAR archives needs the operator's own rar on the PATH\n"},
      {"LHA.EXE", {"a", "C:\\LISTS\\LIST", "C:\\LISTS\\LIST.TXT", "C:\\LISTS\\GONE.TXT"},
       "LHA.EXE: C:\\LISTS\\GONE.TXT not found\n"},
      {"PKZIP.EXE", {"-ex", "C:\\LISTS\\LIST", "C:\\LISTS\\*.BAK"}, "PKZIP.EXE: no file matches C:\\LISTS\\*.BAK\n"},
      {"PKZIP.EXE", {"-rp", "C:\\LISTS\\LIST", "C:\\LISTS\\LIST.TXT"}, "PKZIP.EXE: switch -rp is not supported\n"},
      {"ARJ.EXE", {"x", "C:\\LISTS\\LIST", "C:\\LISTS\\LIST.TXT"}, "ARJ.EXE: command x is not supported\n"},
      {"PKUNZIP.EXE", {"-o", "C:\\LISTS\\LIST", "*.DIZ"},
       "PKUNZIP.EXE: only one named file can be extracted, such as FILE_ID.DIZ\n"},
  };
  for (const Case& c : cases) {
    Ran ran = RunCaptured(FrontEnd(c.frontEnd), c.args, work().string());
    EXPECT_EQ(ran.end.exitCode, 1) << c.frontEnd;
    EXPECT_EQ(ran.output, c.line);
  }
  // No archive may be started. This matters most for LHA, where the first file exists and only the
  // second is missing: the files are not packed in part.
  for (const char* archive : {"LIST.RAR", "LIST.LZH", "LIST.ZIP", "LIST.ARJ"})
    EXPECT_FALSE(fs::exists(C("lists") / archive)) << archive;
}

}  // namespace
}  // namespace zet
