// The older layout of the board's data files as the compact edition reads
// them: 1280-byte areas with two markers, SYSDAT1.DAT of 254 bytes, a data
// set without NETWORK.DAT.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "boardfixture/board_fixture.h"
#include "platform/run_exit.h"
#include "support/e2e.h"
#include "tribbs/board_data.h"

namespace zet {
namespace {

// Every test builds its board on disk and then reads it through the global board object.
class OlderBoard : public ::testing::Test {
 protected:
  // Clears the mapped drive first, because one test builds several times and a file left from an
  // earlier pass would stand in for the one omitted in the next. The global board is then set by
  // hand to the older layout and the host directory, so no config file is needed.
  void Build(const std::string& areas, const std::string& settings = "") {
    std::filesystem::remove_all(dir_ / "c");
    fixture::BuildBoard("layout older\nbbs C:\\TRIBBS\\\nsystem-level 1234\nfarea-tail 100\n" + settings + areas,
                        {{'C', dir_ / "c"}});
    board.Reset();
    board.Layout = &kOlderBoardLayout;
    board.BbsPath = (dir_ / "c" / "TRIBBS").string() + "/";
  }
  void TearDown() override { board.Reset(); }
  test::TempDir dir_;
};

// The second area has 2 in both markers and is expected to be neither private nor on CD-ROM, so a
// marker that is merely not zero does not count.
const char* kAreas =
    "area Door Games  (registered)\n path C:\\DOORS\\  \n list C:\\DOORS\\FILES.LST\n level 1200\n private\n"
    "area Members\n path C:\\M\\\n list C:\\M\\FILES.LST\n level -3\n private-marker 2\n cdrom-marker 2\n"
    "area CD\n path C:\\CD\\\n list C:\\CD\\FILES.LST\n cdrom\n";

TEST_F(OlderBoard, RecordsWithTheirMarkersAndTheSystemLevel) {
  CurrentArea area;
  Build(kAreas);
  CountBoardFiles();
  EXPECT_EQ(board.AreaCount, 3);  // the tail of 100 bytes is no record
  struct Expected {
    std::string name;
    int level;
    bool isPrivate, cdRom;
  } expected[] = {{"Door Games", 1200, true, false}, {"Members", -3, false, false}, {"CD", 0, false, true}};
  for (int n = 1; n <= 3; ++n) {
    const Expected& e = expected[n - 1];
    ASSERT_TRUE(LoadCurrentArea(n, area));
    EXPECT_EQ(area.Name, e.name);  // cut at its first double blank
    EXPECT_EQ(area.Level, e.level) << n;
    EXPECT_EQ(area.IsPrivate(), e.isPrivate) << n;
    EXPECT_EQ(area.IsCdRom(), e.cdRom) << n;
    EXPECT_FALSE(area.IsOffLine()) << n;
    EXPECT_EQ(area.ListPath.substr(0, 2), "C:") << n;
  }
  ReadSystemRecord();
  EXPECT_EQ(board.SystemLevel, 1234);
}

TEST_F(OlderBoard, EveryFileOfTheOlderDataSetMustBeThere) {
  // Each pass omits one file. ADD_FAILURE is reached only if CountBoardFiles returns normally; the
  // expected way out is a RunExit with code 2.
  for (std::string file : {"MCONF.DAT", "FAREA.DAT", "USERS.DAT"}) {
    Build(kAreas, "omit " + file + "\n");
    try {
      CountBoardFiles();
      ADD_FAILURE() << file << " missing, and the areas were counted";
    } catch (const RunExit& exit) {
      EXPECT_EQ(exit.code, 2) << file;
    }
  }
}

}  // namespace
}  // namespace zet
