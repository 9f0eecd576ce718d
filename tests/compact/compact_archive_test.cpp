// zetfile packs a finished list by handing the archiver's whole command line
// to the interpreter ("<" brings the ZIP comment), or "rarcomp.bat" for RAR.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "archive/archive_fixture.h"
#include "compact/compact_run.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;

const std::string kArea =
    "area Utilities\npath C:\\U\\\nlist C:\\U\\FILES.LST\nlevel 10\n"
    "raw " + OlderEntry("A.ZIP", "1000", "01-02-97", "First") + "\n";

class CompactArchive : public CompactRunTest {
 protected:
  // GONE.TXT is deliberately not written here, as one case below names it as a comment file that
  // does not exist.
  void SetUp() override {
    Board(kArea);
    WriteBytes(C("LISTS/ALL.DIZ"), "All files of The Old Mill\r\n");
    WriteBytes(C("LISTS/CMT.TXT"), "The Old Mill BBS\r\nmaster list\r\n");
  }
  // A newly written file has no execute permission, so it must be set before the program can be
  // started as a command.
  void Executable(const fs::path& file, const std::string& body) {
    WriteBytes(file, "#!/bin/sh\n" + body + "\n");
    fs::permissions(file, fs::perms::owner_all);
  }
  // ADDFILE has to stand between LISTFILE and AREA. The archive keys come last, after AREA, so
  // they still have to count when the finished list is packed.
  std::string Section(const std::string& list, const std::string& keys) {
    return "[MKLIST]\r\nLISTFILE=" + list + "\r\nADDFILE=\r\nAREA=*\r\n" + keys;
  }
};

TEST_F(CompactArchive, TheInterpreterGetsTheArchiversCommandLine) {
  // Archivers in the current directory are named by their path there.
  for (std::string program : {"PKZIP.EXE", "ARJ.EXE", "RAR.EXE"}) Executable(File(program), "exit 0");
  // A COMSPEC that copies what it gets.
  Executable(File("copycmd"), "printf '%s\\n' \"$@\" > captured.txt");
  struct Case {
    std::string list, keys, tail;
    std::vector<std::string> rarBatch;
  } cases[] = {
      {"C:\\LISTS\\ALL.TXT", "ARCCMD=zip\r\n", ".\\PKZIP.EXE C:\\LISTS\\ALL C:\\LISTS\\ALL.TXT", {}},
      {"C:\\LISTS\\ALL.TXT", "ARCCMD=ZIP\r\nARCDIZ=C:\\LISTS\\ALL.DIZ\r\nARCCMT=C:\\LISTS\\CMT.TXT\r\n",
       ".\\PKZIP.EXE -z C:\\LISTS\\ALL C:\\LISTS\\ALL.TXT file_id.diz < C:\\LISTS\\CMT.TXT", {}},
      {"C:\\LISTS\\ALL.TXT", "ARCCMD=ZIP\r\nARCCMT=C:\\LISTS\\GONE.TXT\r\n",
       ".\\PKZIP.EXE C:\\LISTS\\ALL C:\\LISTS\\ALL.TXT", {}},
      {"C:\\LISTS\\ALLFILES", "ARCCMD=ZIP\r\n", ".\\PKZIP.EXE  C:\\LISTS\\ALLFILES", {}},
      {"C:\\LISTS\\ALL.TXT", "ARCCMD=arj\r\nARCCMT=C:\\LISTS\\CMT.TXT\r\n",
       ".\\ARJ.EXE a C:\\LISTS\\ALL C:\\LISTS\\ALL.TXT -zC:\\LISTS\\CMT.TXT", {}},
      {"C:\\LISTS\\ALL.TXT", "ARCCMD=RAR\r\nARCDIZ=C:\\LISTS\\ALL.DIZ\r\nARCCMT=C:\\LISTS\\CMT.TXT\r\n",
       "RARCOMP.BAT",
       {".\\RAR.EXE a -ep -y -c- C:\\LISTS\\ALL C:\\LISTS\\ALL.TXT file_id.diz",
        "RAR C -y -c- C:\\LISTS\\ALL =C:\\LISTS\\CMT.TXT"}},
  };
  for (const Case& c : cases) {
    fs::remove(File("captured.txt"));
    Config(Section(c.list, c.keys));
    RunResult r = Run({"MKLIST"}, {{"COMSPEC", File("copycmd").string()}});
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(ReadBytes(File("captured.txt")), "/C\n" + c.tail + "\n") << c.keys;
    if (!c.rarBatch.empty()) {
      EXPECT_EQ(ReadCrLfLines(File("rarcomp.bat")), c.rarBatch);
    }
  }
  EXPECT_EQ(ReadBytes(File("FILE_ID.DIZ")), ReadBytes(C("LISTS/ALL.DIZ")));
  EXPECT_FALSE(fs::exists(File("zetcomp.bat")));
}

TEST_F(CompactArchive, AMissingArchiverOrInterpreterIsLoggedAndTheRunGoesOn) {
  Config(Section("C:\\LISTS\\ALL.TXT", "ARCCMD=UC2\r\n"));
  ASSERT_EQ(Run({"MKLIST"}).code, 0);
  EXPECT_TRUE(Logged("  UUC.EXE not found in path"));

  // With the archiver now in place the search succeeds, and the failure moves on to the
  // interpreter, whose path names no file.
  Executable(File("PKZIP.EXE"), "exit 0");
  Config(Section("C:\\LISTS\\ALL.TXT", "ARCCMD=ZIP\r\n"));
  ASSERT_EQ(Run({"MKLIST"}, {{"COMSPEC", File("nowhere").string()}}).code, 0);
  EXPECT_TRUE(Logged("  Error While compressing : ZIP"));
}

TEST_F(CompactArchive, ARealZipThroughZetcmdAndTheFrontEnds) {
  Config(Section("C:\\LISTS\\ALL.TXT",
                 "ARCCMD=ZIP\r\nARCDIZ=C:\\LISTS\\ALL.DIZ\r\nARCCMT=C:\\LISTS\\CMT.TXT\r\n"));
  RunResult r = Run({"MKLIST"}, {{"COMSPEC", ""}});
  ASSERT_EQ(r.code, 0) << r.output;
  fs::path zip = C("LISTS/ALL.ZIP");
  ASSERT_TRUE(fs::exists(zip));
  Ran listing = RunCaptured("unzip", {"-l", zip.string()});
  EXPECT_NE(listing.output.find("ALL.TXT"), std::string::npos) << listing.output;
  EXPECT_NE(listing.output.find("FILE_ID.DIZ"), std::string::npos) << listing.output;
  // unzip -p writes the bare contents of the entry, so the packed list can be compared byte for
  // byte with the one on disk.
  EXPECT_EQ(RunCaptured("unzip", {"-p", zip.string(), "ALL.TXT"}).output, ReadBytes(C("LISTS/ALL.TXT")));
  Ran comment = RunCaptured("zipinfo", {"-z", zip.string()});
  EXPECT_NE(comment.output.find("The Old Mill BBS\nmaster list"), std::string::npos) << comment.output;
  // The zipinfo check sees the comment with plain line feeds. Reading the raw bytes from the
  // archive also proves that the CR LF pairs of the comment file were kept.
  EXPECT_EQ(RunCaptured("python3", {"-c", "import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).comment)",
                                    zip.string()}).output,
            ReadBytes(C("LISTS/CMT.TXT")));
  // The exit code does not tell whether packing worked, since a failed one also ends with 0, so
  // the log has to be searched as well.
  EXPECT_EQ(ReadBytes(File("ZETERROR.LOG")).find("Error While compressing"), std::string::npos);
}

}  // namespace
}  // namespace zet::test
