// A run that fails says what to fix: the DOS path, the host path it led to
// and what is missing there, on the console from its first line, in the run
// log, and in one line on standard error; a run that succeeds writes nothing
// there, so cron mails only failures.
#include <gtest/gtest.h>

#include <fstream>

#include "boardfixture/board_fixture.h"
#include "support/e2e.h"
#include "support/small_disk.h"

namespace zet {
namespace {

class ErrorReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::BuildBoard("bbs C:\\TRIBBS\\\narea Utilities\n path C:\\FILES\\UTIL\\\n list C:\\FILES\\UTIL\\FILES.LST\n",
                        {{'C', dir_ / "c"}});
  }
  test::RunResult Run(const std::string& init, const std::string& option, bool mapped = true) {
    test::WriteBytes(dir_ / "ZETFL.CFG", "[INIT]\r\n" + init + "[SCREEN]\r\nSECLEVEL=10\r\n");
    test::Environment env;
    if (mapped) env.push_back({"ZETFL_DRIVE_C", (dir_ / "c").string()});
    return test::RunBuiltApart("zetfl", {option}, dir_.path(), env);
  }
  std::string Host(const std::string& below) const { return (dir_ / "c" / below).string(); }
  test::TempDir dir_;
};

TEST_F(ErrorReportTest, EachFailureNamesTheDosPathAndWhereItLedOnTheHost) {
  struct Case {
    const char* what;
    std::string init, option;
    bool mapped;
    std::string where, configLine;
  } cases[] = {
      {"drive not mapped", "PATH=C:\\TRIBBS\\\r\n", "SCREEN", false,
       "C:\\TRIBBS\\MWORK\\MCONF.DAT: drive C: is not mapped: set ZETFL_DRIVE_C", "PATH = C:\\TRIBBS\\"},
      {"wrong PATH", "PATH=C:\\TRIBS\\\r\n", "SCREEN", true,
       "C:\\TRIBS\\MWORK\\MCONF.DAT -> " + Host("TRIBS/MWORK/MCONF.DAT") + " (no directory " + Host("TRIBS") + ")",
       "PATH = C:\\TRIBS\\"},
      {"missing DISPLAY", "PATH=C:\\TRIBBS\\\r\nDISPLAY=C:\\TRIBBS\\SCREENS\\\r\n", "SCREEN", true,
       "C:\\TRIBBS\\SCREENS\\dirs10.bbs -> " + Host("TRIBBS/SCREENS/dirs10.bbs") + " (no directory " +
           Host("TRIBBS/SCREENS") + ")",
       "SECLEVEL = 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::RunResult r = Run(c.init, c.option, c.mapped);
    EXPECT_EQ(r.code, 3);
    // The console is 80 columns wide: a long line wraps onto the next.
    std::string unwrapped;
    for (const std::string& row : test::SplitLines(r.output, "\n")) unwrapped += row + (row.size() == 80 ? "" : "\n");
    EXPECT_EQ(unwrapped, "###Error> Run-time error 3 (path not found)\n###Error> " + c.where +
                             "\n###Error> while reading the config file line : " + c.configLine + "\n");
    EXPECT_EQ(r.errors, "zetfl: Run-time error 3 (path not found): " + c.where + "\n");
    std::vector<std::string> log = test::ReadCrLfLines(dir_ / "ZETERROR.LOG");
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
              (std::vector<std::string>{"  ! Run-time error 3 (path not found)", "  ! " + c.where,
                                        "  ! while reading the config file line : " + c.configLine}));
  }
}

// A list that does not fit its disk: the report names the list, where it
// lies on the host and that the disk is full, and the section whose end
// merged it, not the next section's header, which had just been read.
TEST_F(ErrorReportTest, AFullDiskNamesTheFileAndTheSectionBeingWritten) {
  std::filesystem::create_directories(dir_ / "c/LISTS");
  test::SmallDisk disk(dir_ / "c/LISTS", 64 << 10);
  if (!disk.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
  std::ofstream(dir_ / "c/LISTS/FILLER").write(std::string(disk.FreeBytes(), 'f').data(),
                                              static_cast<std::streamsize>(disk.FreeBytes()));
  ASSERT_EQ(disk.FreeBytes(), 0u);
  test::WriteBytes(dir_ / "ZETFL.CFG", "[INIT]\r\nPATH=C:\\TRIBBS\\\r\n[MKLIST]\r\nLISTFILE=C:\\LISTS\\ALLFILES.TXT\r\n"
                                       "AREA=*\r\n[HTMLLIST]\r\nAREA=*\r\n");
  test::RunResult r = test::RunBuiltApart("zetfl", {"MKLIST"}, dir_.path(), {{"ZETFL_DRIVE_C", (dir_ / "c").string()}});
  EXPECT_EQ(r.code, 101);
  const std::string where = "C:\\LISTS\\ALLFILES.TXT -> " + Host("LISTS/ALLFILES.TXT") +
                            " (disk full: 0 bytes free on its file system)";
  EXPECT_EQ(r.errors, "zetfl: Run-time error 101 (disk write error): " + where + "\n");
  std::vector<std::string> log = test::ReadCrLfLines(dir_ / "ZETERROR.LOG");
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
            (std::vector<std::string>{"  ! Run-time error 101 (disk write error)", "  ! " + where,
                                      "  ! at the end of the config file section : [MKLIST]"}));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "c/LISTS/ALLFILES.TXT"));
}

TEST_F(ErrorReportTest, ASuccessfulRunLeavesStandardErrorEmpty) {
  std::filesystem::create_directories(dir_ / "c/TRIBBS/DISPLAY");
  test::RunResult r = Run("PATH=C:\\TRIBBS\\\r\nDISPLAY=C:\\TRIBBS\\DISPLAY\\\r\n", "SCREEN");
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.errors, "");
  EXPECT_NE(r.output.find("Exiting with error-level 0"), std::string::npos);
}

}  // namespace
}  // namespace zet
