// The sample board's master list packed by zetfl itself: MKLIST sections
// with ARCCMD, run through zetcmd and the front-ends installed beside it.
#include <gtest/gtest.h>

#include "archive/archive_fixture.h"
#include "boardfixture/board_fixture.h"

namespace zet {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using SampleBoardArchive = test::ArchiveTest;

// Builds the sample board on a mapped C: drive, lets zetfl MKLIST write and pack two master lists,
// one as ZIP and one as ARJ, and reads both archives back with other tools. The board, the side
// files and the edited config must all be on disk before zetfl runs. The packed members are
// compared with the files in LISTS, so the plain lists must still be there after packing.
TEST_F(SampleBoardArchive, SampleBoardMasterListPackedAsZipAndArj) {
  fs::path source(ZET_SOURCE_DIR);
  fixture::BuildBoard(ReadBytes(source / "samples/board/board.txt"), {{'C', root / "c"}});
  test::WriteBytes(C("LISTS/WELCOME.TXT"), ReadBytes(source / "samples/WELCOME.TXT"));
  test::WriteBytes(C("LISTS/BOARD.DIZ"), "The Night Owl BBS\r\nall files, updated nightly\r\n");
  const std::string comment = "Night Owl BBS\r\n.\r\nmaster list\r\n";
  // Info-ZIP's own comment prompt stops at a lone ".", so that line shows whether the text after
  // it survives. The 0x1A is the DOS end-of-file mark and must not reach the archive comment.
  test::WriteBytes(C("LISTS/CMT.TXT"), comment + "\x1A");
  std::string config;
  for (const std::string& line : test::SplitLines(ReadBytes(source / "samples/ZETFL.CFG"), "\n"))
    if (line.rfind("ARC", 0) != 0) config += line + "\n";  // the sample's own archive keys
  std::size_t section = config.find("[MKLIST]\r\n") != std::string::npos ? config.find("[MKLIST]\r\n")
                                                                         : config.find("[MKLIST]\n");
  ASSERT_NE(section, std::string::npos);
  // Keys belong to the section above them, so these go directly under the [MKLIST] header and not
  // at the end of the file.
  config.insert(config.find('\n', section) + 1,
                "ARCCMD=zip\nARCDIZ=C:\\LISTS\\BOARD.DIZ\nARCCMT=C:\\LISTS\\CMT.TXT\n");
  config += "\n[MKLIST]\nLISTFILE=C:\\LISTS\\ALLARJ.TXT\nARCCMD=ARJ\nAREA=*\n";
  test::WriteBytes(work() / "ZETFL.CFG", config);
  SetEnvironment("COMSPEC", "");  // zetcmd beside zetfl, the front-ends beside it

  test::RunResult r = test::RunBuilt("zetfl", {"MKLIST", "ZETFL.CFG"}, work());
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.output.find("ARJ32"), std::string::npos) << "child output reached standard output";
  std::string log = ReadBytes(work() / "ZETERROR.LOG");
  EXPECT_EQ(log.find("Error While compressing"), std::string::npos) << log;
  EXPECT_FALSE(fs::exists(work() / "zetcomp.bat"));

  // An archive takes its list's base name: ALLARJ.TXT becomes ALLARJ.ARJ.
  fs::path zip = C("LISTS/ALLFILES.ZIP");
  EXPECT_EQ(test::RunCaptured("unzip", {"-p", zip.string(), "ALLFILES.TXT"}).output, ReadBytes(C("LISTS/ALLFILES.TXT")));
  EXPECT_EQ(test::RunCaptured("unzip", {"-p", zip.string(), "FILE_ID.DIZ"}).output, ReadBytes(C("LISTS/BOARD.DIZ")));
  EXPECT_EQ(test::RunCaptured("python3", {"-c", "import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).comment)",
                                          zip.string()}).output,
            comment);

  fs::path unpacked = root / "unpacked";
  // -D keeps unar from making a directory of its own, so the members land directly in unpacked.
  test::Ran unar = test::RunCaptured("unar", {"-q", "-D", "-o", unpacked.string(), C("LISTS/ALLARJ.ARJ").string()});
  ASSERT_EQ(unar.end.exitCode, 0) << unar.output;
  EXPECT_EQ(ReadBytes(unpacked / "ALLARJ.TXT"), ReadBytes(C("LISTS/ALLARJ.TXT")));
  EXPECT_EQ(ReadBytes(unpacked / "FILE_ID.DIZ"), ReadBytes(C("LISTS/BOARD.DIZ")));
  EXPECT_NE(test::RunCaptured("arj", {"l", C("LISTS/ALLARJ.ARJ").string()}).output.find(comment), std::string::npos);
}

}  // namespace
}  // namespace zet
