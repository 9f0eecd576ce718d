// The screen maker's rows in MainWindow while a screen is built.
#include <gtest/gtest.h>

#include <fstream>

#include "boardfixture/board_fixture.h"
#include "config/init_settings.h"
#include "console/screen_text.h"
#include "frame/display.h"
#include "screens/change_area_screen.h"
#include "screens/screen_areas.h"
#include "screens/screen_state.h"
#include "support/e2e.h"
#include "tribbs/board_data.h"

namespace zet {
namespace {

// The board lies under the test's directory, reached through Z:, the host's /.
std::string DosOf(const std::filesystem::path& host) {
  // A host path such as /tmp/x becomes Z:\tmp\x, which works because the fixture maps drive Z to
  // the host's root.
  std::string dos = "Z:" + host.string();
  for (char& c : dos)
    if (c == '/') c = '\\';
  return dos;
}

class AreaRows : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string root = DosOf(dir_.path()) + "\\";
    fixture::BuildBoard("bbs " + root + "TRIBBS\\\n"
                        "area Utilities\n  path " + root + "UTIL\\\n  list " + root + "UTIL\\FILES.LST\n  level 10\n"
                        "  file ALPHA.ZIP 1234567 01-05-97 First\n  file BETA.ZIP 1000 01-05-97 Second\n"
                        "area Elite\n  path " + root + "ELITE\\\n  list " + root + "ELITE\\FILES.LST\n  level 50\n"
                        "  file ELITE.ZIP 5000 01-01-98 For level 50\n"
                        "area BBS Ads\n  path " + root + "ADS\\\n  list NONE\n  level 20\n",
                        {{'Z', "/"}});
    std::filesystem::create_directory(dir_ / "DISPLAY");
    board.Reset();
    board.BbsPath = root + "TRIBBS\\";
    init.Reset();
    init.DisplayPath = root + "DISPLAY\\";
    console.Reset();
    rows.Reset();
  }
  void TearDown() override {
    board.Reset();
    init.Reset();
  }
  void Screen(std::string_view level) {
    BuildChangeAreaScreen(screens_, level, [this](TextOut& screenFile, ScreenArea& area, std::int16_t areaLevel) {
      VisitScreenArea(screens_, screenFile, area, areaLevel);
    });
  }
  test::TempDir dir_;
  ScreenRun screens_;
};

// MainWindow is columns 3-78 of rows 7-20.
std::string WindowRow(int row) { return test::RowText(6 + row, 3, 78); }

// An empty row keeps its column lines; a filled row has the same 76 columns.
const std::string kGrid = "    │                                           │           │               ";

TEST_F(AreaRows, ListedAreasAndAreasWithoutAListGetARow) {
  Screen("10");
  EXPECT_EQ(WindowRow(1), "001 │ Utilities                                 │         2 │     1,235,567 ");
  EXPECT_EQ(WindowRow(2), "003 │ BBS Ads                                   │         0 │             0 ");
  for (int row = 3; row <= 14; ++row) EXPECT_EQ(WindowRow(row), kGrid) << "row " << row;
  EXPECT_EQ(rows.MainRow, 3);
}

TEST_F(AreaRows, EveryScreenStartsOnAnEmptyGrid) {
  Screen("50");
  Screen("0");
  EXPECT_EQ(WindowRow(1), "003 │ BBS Ads                                   │         0 │             0 ");
  for (int row = 2; row <= 14; ++row) EXPECT_EQ(WindowRow(row), kGrid) << "row " << row;
}

TEST_F(AreaRows, TheScreensOfARunCountEachListOnce) {
  Screen("10");
  // An upload after the first screen: the run's screens agree on the board
  // as it was read; an area no screen listed before is counted when one does.
  std::ofstream(dir_ / "UTIL" / "FILES.LST", std::ios::app) << "GAMMA.ZIP           7 01-05-97 Third\r\n";
  Screen("50");
  EXPECT_EQ(WindowRow(1), "001 │ Utilities                                 │         2 │     1,235,567 ");
  EXPECT_EQ(WindowRow(2), "002 │ Elite                                     │         1 │         5,000 ");
  screens_ = {};  // the next command's run
  Screen("10");
  EXPECT_EQ(WindowRow(1), "001 │ Utilities                                 │         3 │     1,235,574 ");
}

}  // namespace
}  // namespace zet
