// What EXECCMD shows on the console model: the Files/Match table and one
// row per area, rewritten for each of its files.
#include <gtest/gtest.h>

#include "boardfixture/board_fixture.h"
#include "frame/console.h"
#include "frame/text.h"
#include "platform/cp437.h"
#include "platform/environment.h"
#include "support/commands.h"
#include "support/e2e.h"

namespace zet {
namespace {

// Each cell holds one CP437 byte; the row is converted as a whole, so box characters compare equal
// to the UTF-8 literals in this source.
std::string ScreenRow(int row) {
  std::string text;
  for (int column = 1; column <= kScreenColumns; ++column)
    text += static_cast<char>(console.screen.At(column, row).ch);
  return Cp437ToUtf8(text);
}

TEST(ExecConsoleTest, OneRowPerAreaEndsOnItsFilesSeenAndMatched) {
  test::TempDir dir;
  fixture::BuildBoard(
      "area Archives\n  path C:\\ARC\\\n  list C:\\ARC\\FILES.LST\n  file A.ZIP 1 01-01-96 x\n"
      "  stray B.ARJ 1 today\n  stray OLD.BAK 1 today\n"
      "area Empty\n  path C:\\EMPTY\\\n  list NONE\n"
      "area Uploads\n  path C:\\UP\\\n  list NONE\n  stray C.ZIP 1 today\n  stray D.ZIP 1 today\n",
      {{'C', dir / "c"}});
  test::WriteBytes(dir / "ZETFL.CFG", "[EXECCMD]\r\nEXECFCMD=ZIP,SCAN %FILE%\r\nAREA=*\r\n");
  std::string savedComspec = GetEnvironment("COMSPEC");
  SetEnvironment("COMSPEC", "/bin/true");
  test::RunCommandIn(dir.path(), "EXECCMD");
  SetEnvironment("COMSPEC", savedComspec);
  EXPECT_NE(ScreenRow(2).find("Files Command Executor V 10.25"), std::string::npos);
  EXPECT_EQ(ScreenRow(5), " ║### ■ File Area Name                            ■    Files  ■    Match      ║ ");
  // The empty area gets no row; OLD.BAK is not seen.
  EXPECT_EQ(ScreenRow(7), " ║001 │ " + PadRight("Archives", 40) + " │        2  │          1    ║ ");
  EXPECT_EQ(ScreenRow(8), " ║003 │ " + PadRight("Uploads", 40) + " │        2  │          2    ║ ");
  EXPECT_EQ(ScreenRow(9), " ║    │                                           │           │               ║ ");
}

}  // namespace
}  // namespace zet
