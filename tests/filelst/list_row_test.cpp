// FILELST's area rows in the table: the first at the top, each further one
// below, the counts in their cells under the frame's columns.
#include "filelst/list_row.h"

#include <gtest/gtest.h>

#include "console/screen_text.h"
#include "filelst/area_walk.h"
#include "filelst/filelst_state.h"
#include "frame/display.h"
#include "frame/run_state.h"
#include "support/commands.h"
#include "tribbs/board_data.h"

namespace zet {
namespace {

using test::RowText;

TEST(ListRowTest, RowsFollowTheFrameAndCountsAreRewrittenInPlace) {
  console.Reset();
  rows.Reset();
  test::UseCommand("FILELST");
  SelectFullScreen();
  ClrScr();
  ShowBanner(test::CommandOf("FILELST"));
  RedrawAreaTable(test::CommandOf("FILELST"));

  StartListRow(5, "Utilities", {});
  EXPECT_EQ(RowText(7), " ║005 │ Utilities                                 │    0 │0    0│    0 │    0 ║ ");

  SelectStatusWindow();  // the counts are rewritten from anywhere
  ShowListCounts({.deletedFromList = 12, .deletedFromDisk = 3, .addedToList = 1234, .sizeChanged = 7, .dateChanged = 99});
  EXPECT_EQ(RowText(7), " ║005 │ Utilities                                 │1,234 │3   12│    7 │   99 ║ ");

  StartListRow(6, "Utilities", {});
  EXPECT_EQ(RowText(8), " ║006 │ Utilities                                 │    0 │0    0│    0 │    0 ║ ");
  run.Reset();
}

}  // namespace
}  // namespace zet
