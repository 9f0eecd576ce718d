// A full disk under the INDEX directory while HTMLLIST writes the new site:
// the previous site stays byte for byte, no work file is left, and the run
// says which page could not be written, where, and that the disk is full.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "boardfixture/board_fixture.h"
#include "support/e2e.h"
#include "support/small_disk.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;

/// Every file of the directory with its bytes, work files included.
std::map<std::string, std::string> Files(const fs::path& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(directory)) files[entry.path().filename()] = ReadBytes(entry.path());
  return files;
}

TEST(FullIndexDiskTest, ThePreviousSiteStaysAndTheRunSaysTheDiskIsFull) {
  TempDir dir;
  fixture::BuildBoard("bbs C:\\TRIBBS\\\ngenerate 20 areas 300 entries no-files\n", {{'C', dir / "c"}});
  fs::create_directories(dir / "c/WEB");
  SmallDisk disk(dir / "c/WEB", 16 << 20);
  if (!disk.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
  fs::create_directories(dir / "c/WEB/WWW");
  WriteBytes(dir / "ICON.GIF", "GIF89a icon");
  auto run = [&](const std::string& areas) {
    WriteBytes(dir / "ZETFL.CFG", "[INIT]\r\nBBS=The Big Board\r\nPATH=C:\\TRIBBS\\\r\n[HTMLLIST]\r\n"
                                  "INDEX=C:\\WEB\\WWW\\\r\nIMGDEF=ICON.GIF\r\nAREA=" + areas + "\r\n");
    return RunBuiltApart("zetfl", {"HTMLLIST"}, dir.path(), {{"ZETFL_DRIVE_C", (dir / "c").string()}});
  };
  ASSERT_EQ(run("1-10").code, 0);
  const auto previous = Files(dir / "c/WEB/WWW");
  std::size_t siteBytes = 0;
  for (const auto& [name, bytes] : previous) siteBytes += bytes.size();
  // Room for half of the new site, which has twice the areas.
  std::ofstream(dir / "c/WEB/FILLER").write(std::string(disk.FreeBytes() - siteBytes, 'f').data(),
                                           static_cast<std::streamsize>(disk.FreeBytes() - siteBytes));

  RunResult r = run("*");
  EXPECT_EQ(r.code, 101) << r.output;
  std::smatch where;
  ASSERT_TRUE(std::regex_match(r.errors, where,
                               std::regex("zetfl: Run-time error 101 \\(disk write error\\): C:\\\\WEB\\\\WWW\\\\"
                                          "(farea0[0-9]{2}\\.htm) -> (.*) \\(disk full: [0-9]+ bytes free on its "
                                          "file system\\)\n")))
      << r.errors;
  EXPECT_EQ(where[2].str(), (dir / "c/WEB/WWW" / where[1].str()).string());
  EXPECT_TRUE(Files(dir / "c/WEB/WWW") == previous) << "the previous site, byte for byte, and no work file";
}

}  // namespace
}  // namespace zet::test
