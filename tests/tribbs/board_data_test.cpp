#include "tribbs/board_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "boardfixture/board_fixture.h"
#include "frame/run_state.h"
#include "platform/clock.h"
#include "platform/run_exit.h"
#include "support/e2e.h"
#include "support/fake_clock.h"
#include "support/faulty_files.h"

namespace zet {
namespace {

namespace fs = std::filesystem;

class BoardDataTest : public ::testing::Test {
 protected:
  void Build(const std::string& description) {
    fixture::BuildBoard(description, {{'C', dir_ / "c"}});
    board.Reset();
    board.BbsPath = (dir_ / "c" / "TRIBBS").string() + "/";
  }
  test::TempDir dir_;
};

const char* kThreeAreas =
    "bbs C:\\TRIBBS\\\nsystem-level 250\nusers 3\nfarea-tail 100\n"
    "area Public CD\n path C:\\CD\\  \n list C:\\CD\\FILES.LST\n cdrom\n level 5\n sort 2\n"
    "area Private offline\n path C:\\PRIV\\\n list NONE\n private\n offline\n level 100\n"
    " access 2\n extra C:\\X1\\\n nul-pad path\n"
    "area Third\n path C:\\THIRD\\\n list C:\\THIRD\\FILES.LST\n sort 65535\n";

TEST_F(BoardDataTest, CountsWholeRecordsAndDecodesTheView) {
  CurrentArea area;
  Build(kThreeAreas);
  CountBoardFiles();
  EXPECT_EQ(board.AreaCount, 3);
  ASSERT_TRUE(LoadCurrentArea(1, area));
  EXPECT_EQ(area.Name.size(), 41u);
  EXPECT_EQ(area.Name.substr(0, 10), "Public CD ");
  EXPECT_EQ(area.Path, "C:\\CD\\");
  EXPECT_EQ(area.ListPath.size(), 81u);
  EXPECT_EQ(area.Level, 5);
  EXPECT_EQ(area.SortType, 2);
  EXPECT_TRUE(area.IsCdRom());
  EXPECT_FALSE(area.IsPrivate());
  EXPECT_FALSE(area.IsOffLine());
  ASSERT_TRUE(LoadCurrentArea(2, area));
  EXPECT_TRUE(area.IsPrivate());
  EXPECT_TRUE(area.IsOffLine());
  EXPECT_FALSE(area.IsCdRom());
  EXPECT_EQ(area.Path.substr(0, 8), std::string("C:\\PRIV\\"));
  EXPECT_EQ(area.Path.size(), 81u);  // NUL padding is no double blank
  EXPECT_EQ(area.ExtraDir[0], "C:\\X1\\");
  EXPECT_EQ(area.ExtraDir[1], "");
  ASSERT_TRUE(LoadCurrentArea(3, area));
  EXPECT_EQ(area.SortType, -1) << "a signed 16-bit number";
}

// The area file stays open from one area's read to the next: what the board
// writes into it, a file put in its place and a file taken away are each
// seen at the next read, as if it were opened for every read.
TEST_F(BoardDataTest, EachReadSeesTheAreaFileAsItIsThen) {
  CurrentArea area;
  Build(kThreeAreas);
  fs::path areaFile = dir_ / "c" / "TRIBBS" / "MWORK" / "FAREA.DAT";
  CountBoardFiles();
  ASSERT_TRUE(LoadCurrentArea(1, area));
  std::string bytes = test::ReadBytes(areaFile);
  {
    std::fstream inPlace(areaFile, std::ios::in | std::ios::out | std::ios::binary);
    inPlace.write("Written", 7);
  }
  ASSERT_TRUE(LoadCurrentArea(1, area));
  EXPECT_EQ(area.Name.substr(0, 7), "Written");
  bytes.replace(0, 8, "Replaced");
  test::WriteBytes(dir_ / "c" / "TRIBBS" / "MWORK" / "NEW.DAT", bytes);
  fs::rename(dir_ / "c" / "TRIBBS" / "MWORK" / "NEW.DAT", areaFile);
  ASSERT_TRUE(LoadCurrentArea(1, area));
  EXPECT_EQ(area.Name.substr(0, 8), "Replaced");
  fs::remove(areaFile);
  EXPECT_FALSE(LoadCurrentArea(1, area));
  EXPECT_EQ(run.SkippedAreas, std::set<std::int32_t>{1});
  run.Reset();
}

TEST_F(BoardDataTest, AreasOutsideTheFileAreLeftOut) {
  CurrentArea area;
  Build(kThreeAreas);
  CountBoardFiles();
  ASSERT_TRUE(LoadCurrentArea(2, area));
  for (int n : {0, 4, -5}) {
    EXPECT_FALSE(LoadCurrentArea(n, area)) << n;
    EXPECT_EQ(area.Level, 100) << n;
  }
  run.Reset();
}

TEST_F(BoardDataTest, RecordsReadManyAtOnceLoadAsOneByOne) {
  CurrentArea area;
  const int areas = AreasReadAtOnce() + 3;  // a second read, short
  Build("bbs C:\\TRIBBS\\\ngenerate " + std::to_string(areas) + " areas 1 entries no-files\n");
  CountBoardFiles();
  std::vector<std::string> names;
  LoadCurrentAreas(2, areas + 2, [&names](int n, const CurrentArea& loaded) {
    char name[32];
    std::snprintf(name, sizeof name, "Generated area %04d", n);
    EXPECT_TRUE(loaded.Name.starts_with(name)) << n;
    names.push_back(loaded.Name);
  });
  ASSERT_EQ(names.size(), static_cast<std::size_t>(areas - 1));
  ASSERT_TRUE(LoadCurrentArea(areas, area));
  EXPECT_EQ(names.back(), area.Name);
  EXPECT_EQ(run.SkippedAreas, (std::set<std::int32_t>{areas + 1, areas + 2}));
  run.Reset();
}

TEST_F(BoardDataTest, AccessBytesAndSystemLevel) {
  Build(kThreeAreas);
  CountBoardFiles();
  ReadAreaAccess(2, 2);
  EXPECT_EQ(board.AccessByte, 1);
  ReadAreaAccess(1, 2);
  EXPECT_EQ(board.AccessByte, 0);
  ReadAreaAccess(2, 2);
  ReadAreaAccess(9, 1);  // a user beyond the end of the file
  EXPECT_EQ(board.AccessByte, 0);
  ReadSystemRecord();
  EXPECT_EQ(board.SystemLevel, 250);
  fs::remove(dir_ / "c/TRIBBS/MWORK/USERS.SPF");
  ReadAreaAccess(2, 2);
  EXPECT_EQ(board.AccessByte, 0);
}

TEST_F(BoardDataTest, MissingDataFileEndsTheRunWithItsErrorNumber) {
  Build("bbs C:\\TRIBBS\\\nomit MCONF.DAT\narea A\n");
  try {
    CountBoardFiles();
    FAIL() << "no error";
  } catch (const RunExit& exit) {
    EXPECT_EQ(exit.code, 2);
    EXPECT_TRUE(exit.runTimeError);
  }
}

// Nothing of the current layout is fixed in the reader: another edition's
// files, record sizes and offsets are read as its layout says.
TEST_F(BoardDataTest, AnotherLayoutIsReadByItsOwnSizesAndOffsets) {
  CurrentArea area;
  static constexpr std::string_view kDataSet[] = {"ONE.DAT", "AREAS.DAT"};
  const BoardLayout layout{.area = {.size = 40,
                                    .name = {2, 6},
                                    .path = {8, 10},
                                    .list = {18, 10},
                                    .levelOffset = 0,
                                    .sortOffset = 28,
                                    .flags = {30, 1}},
                           .systemRecordSize = 4,
                           .systemLevelOffset = 2,
                           .areaFile = "AREAS.DAT",
                           .systemFile = "SYS.DAT",
                           .dataSet = kDataSet};
  std::string record(40, '\0');
  record[0] = 7;
  record.replace(2, 6, "Second");
  record.replace(8, 10, "C:\\A\\  xxx");
  record.replace(18, 10, "C:\\A.LST ");
  record[28] = 2;
  record[30] = 1;
  test::WriteBytes(dir_ / "ONE.DAT", "");
  test::WriteBytes(dir_ / "AREAS.DAT", std::string(40, 'x') + record + "partial");
  test::WriteBytes(dir_ / "SYS.DAT", std::string("\0\0\x2c\x01", 4));
  board.Reset();
  board.Layout = &layout;
  board.BbsPath = dir_.path().string() + "/";
  CountBoardFiles();
  EXPECT_EQ(board.AreaCount, 2);
  ASSERT_TRUE(LoadCurrentArea(2, area));
  EXPECT_EQ(area.Name, "Second");
  EXPECT_EQ(area.Path, "C:\\A\\");
  EXPECT_EQ(area.ListPath, std::string("C:\\A.LST \0", 10));
  EXPECT_EQ(area.Level, 7);
  EXPECT_EQ(area.SortType, 2);
  EXPECT_TRUE(area.IsPrivate());
  EXPECT_EQ(area.ExtraDir[0], "");
  ReadSystemRecord();
  EXPECT_EQ(board.SystemLevel, 300);
  board.Reset();
}

// A node of the board holding FAREA.DAT write-locked for `lockSeconds` of
// the fake clock, from the moment area 3 is asked for; whether area 3 was
// read, and how long its load took on that clock.
struct LockedLoad {
  bool read = false;
  double seconds = 0;
  CurrentArea area;  ///< as the last load left it
};
LockedLoad LoadWhileLocked(double lockSeconds) {
  CountBoardFiles();
  CurrentArea area;
  EXPECT_TRUE(LoadCurrentArea(1, area));
  double start = MonotonicSeconds();
  test::fileFaults.locked = [start, lockSeconds](const std::string& hostPath) {
    return hostPath.ends_with("FAREA.DAT") && MonotonicSeconds() - start < lockSeconds;
  };
  bool read = LoadCurrentArea(3, area);
  return {read, MonotonicSeconds() - start, area};
}

class LockedBoardDataTest : public BoardDataTest {
 protected:
  test::UsingFakeClock clock_;
  test::UsingFaultyFiles files_;
};

TEST_F(LockedBoardDataTest, LockedAreaFileIsReadOnceTheLockIsGone) {
  Build(kThreeAreas);
  LockedLoad load = LoadWhileLocked(3);
  EXPECT_TRUE(load.read);
  EXPECT_EQ(load.area.Name.substr(0, 5), "Third");
  EXPECT_DOUBLE_EQ(load.seconds, 3.0);
}

// Listed under the record read before it, the area would show another
// area's name, files and rights: it is left out and counted instead.
TEST_F(LockedBoardDataTest, AnAreaStillLockedAfterTenSecondsIsLeftOut) {
  Build(kThreeAreas);
  // Midnight passes during the wait: the time of day starts again at 0, the
  // reader's clock does not.
  test::SetFakeTimeOfDay(23, 59, 55);
  LockedLoad load = LoadWhileLocked(11.5);
  EXPECT_FALSE(load.read);
  EXPECT_DOUBLE_EQ(load.seconds, 10.0);
  EXPECT_EQ(run.SkippedAreas, std::set<std::int32_t>{3});
  EXPECT_EQ(TimeOfDay().minute, 0);
  EXPECT_EQ(Today().day, 25);
  run.Reset();
}

// Permissions or a directory in the file's place do not pass by waiting:
// the readers give up at once, and say so once a run.
TEST_F(LockedBoardDataTest, APermanentDenialIsNotWaitedFor) {
  CurrentArea area;
  Build(kThreeAreas);
  CountBoardFiles();
  test::fileFaults.denied = {"FAREA.DAT", "USERS.SPF", "SYSDAT1.DAT"};
  double start = MonotonicSeconds();
  EXPECT_FALSE(LoadCurrentArea(2, area));
  board.AccessByte = 1;
  for (int area = 1; area <= 3; ++area) ReadAreaAccess(2, area);
  EXPECT_EQ(board.AccessByte, 0);
  ReadSystemRecord();
  EXPECT_EQ(MonotonicSeconds() - start, 0.0);
  EXPECT_TRUE(board.AccessUnread);
  EXPECT_TRUE(board.SystemUnread);
  run.Reset();
}

}  // namespace
}  // namespace zet
