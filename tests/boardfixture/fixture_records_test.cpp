// The board data files the fixture writes, byte by byte at the offsets of
// the record layouts (written out here, not taken from the builder).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "boardfixture/board_fixture.h"
#include "support/e2e.h"

namespace zet {
namespace {

using fixture::BuildBoard;

// The slice is cut short at the end of the file and throws when its start lies past it, so tests
// that read fields assert the file size first.
std::string Bytes(const std::string& file, std::size_t at, std::size_t width) { return file.substr(at, width); }

// The low byte comes first. The casts to unsigned char keep a byte above 0x7F from spreading its
// sign over the other half, and the last cast gives the sign back: FB FF becomes 0xFFFB, which is
// -5.
int Int16(const std::string& file, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<unsigned char>(file[at]) | static_cast<unsigned char>(file[at + 1]) << 8);
}

// A text longer than the width is cut by resize, not only a shorter one filled up.
std::string Padded(std::string text, std::size_t width, char pad = ' ') {
  text.resize(width, pad);
  return text;
}

TEST(FixtureRecords, CurrentAreaRecordHoldsEveryFieldAtItsOffset) {
  test::TempDir dir;
  BuildBoard(R"(area Utilities
  path C:\FILES\UTIL\
  list C:\FILES\UTIL\FILES.LST
  extra C:\FILES\UTIL2\
  extra D:\CD\UTIL\
  level -5
  sort 3
  private
  offline
  flags 17 79
area Nul padded
  path C:\FILES\NUL\
  list NONE
  nul-pad name path list extra
)", {{'C', dir.path()}});
  std::string farea = test::ReadBytes(dir / "TRIBBS/MWORK/FAREA.DAT");
  ASSERT_EQ(farea.size(), 2u * 4096);
  EXPECT_EQ(Bytes(farea, 0, 41), Padded("Utilities", 41));
  EXPECT_EQ(Bytes(farea, 41, 81), Padded("C:\\FILES\\UTIL\\", 81));
  EXPECT_EQ(Bytes(farea, 122, 81), std::string(81, '\0'));
  EXPECT_EQ(Bytes(farea, 203, 81), Padded("C:\\FILES\\UTIL\\FILES.LST", 81));
  EXPECT_EQ(Bytes(farea, 446, 81), Padded("C:\\FILES\\UTIL2\\", 81));
  EXPECT_EQ(Bytes(farea, 446 + 81, 81), Padded("D:\\CD\\UTIL\\", 81));
  // The extra paths are ten slots of 81 bytes from 446 to 1256. Two are given, so the last slot,
  // at 1175, must hold blanks and not NULs.
  EXPECT_EQ(Bytes(farea, 446 + 9 * 81, 81), std::string(81, ' '));
  EXPECT_EQ(Int16(farea, 1256), -5);
  EXPECT_EQ(Int16(farea, 1260), 3);
  // Flag n is bit n % 8 of byte n / 8: 17 is 0x02 in byte 2 and 79 is 0x80 in byte 9. The 0x09 in
  // byte 0 comes from private and offline. The length 10 is needed because the literal holds NULs.
  EXPECT_EQ(Bytes(farea, 1262, 10), std::string("\x09\x00\x02\x00\x00\x00\x00\x00\x00\x80", 10));
  EXPECT_EQ(Bytes(farea, 1272, 2824), std::string(2824, '\0'));

  std::string second = farea.substr(4096);
  EXPECT_EQ(Bytes(second, 0, 41), Padded("Nul padded", 41, '\0'));
  EXPECT_EQ(Bytes(second, 41, 81), Padded("C:\\FILES\\NUL\\", 81, '\0'));
  EXPECT_EQ(Bytes(second, 203, 81), Padded("NONE", 81, '\0'));
  EXPECT_EQ(Bytes(second, 446, 810), std::string(810, '\0'));
  EXPECT_EQ(Bytes(second, 1262, 10), std::string(10, '\0'));
}

TEST(FixtureRecords, CurrentDataSetFilesHaveTheirRecordSizes) {
  test::TempDir dir;
  BuildBoard("system-level -2\nusers 3\ndrive C=" + dir.path().string() +
             "\narea One\narea Two\narea Three\nfarea-tail 100\n");
  // file_size throws for a missing file, so a file that was not written fails the test too.
  auto size = [&](const char* name) { return std::filesystem::file_size(dir / name); };
  EXPECT_EQ(size("TRIBBS/MWORK/FAREA.DAT"), 3u * 4096 + 100);
  // One byte for each pair of user and area, three users by three areas.
  EXPECT_EQ(size("TRIBBS/MWORK/USERS.SPF"), 3u * 3);
  EXPECT_EQ(size("TRIBBS/MWORK/MCONF.DAT"), 1024u);
  EXPECT_EQ(size("TRIBBS/MWORK/USERS.DAT"), 3u * 1024);
  EXPECT_EQ(size("TRIBBS/MWORK/NETWORK.DAT"), 256u);
  std::string system = test::ReadBytes(dir / "TRIBBS/SYSDAT1.DAT");
  ASSERT_EQ(system.size(), 4094u);
  EXPECT_EQ(Int16(system, 1443), -2);
}

TEST(FixtureRecords, OmittedFilesAreLeftOut) {
  test::TempDir dir;
  BuildBoard("bbs C:\\BBS\nomit network.dat USERS.SPF\narea One\n", {{'C', dir.path()}});
  // Shows that the board was written under BBS; without this the two absences below would also
  // hold for a wrong directory. The omitted names match in either case.
  EXPECT_TRUE(std::filesystem::exists(dir / "BBS/MWORK/FAREA.DAT"));
  EXPECT_FALSE(std::filesystem::exists(dir / "BBS/MWORK/NETWORK.DAT"));
  EXPECT_FALSE(std::filesystem::exists(dir / "BBS/MWORK/USERS.SPF"));
}

TEST(FixtureRecords, OlderLayoutRecordAndFiles) {
  test::TempDir dir;
  BuildBoard(R"(layout older
system-level 90
area Old area
  path C:\OLD\
  list C:\OLD\FILES.LST
  level 20
  private
  cdrom
area Marked two
  private-marker 2
)", {{'C', dir.path()}});
  std::string farea = test::ReadBytes(dir / "TRIBBS/MWORK/FAREA.DAT");
  ASSERT_EQ(farea.size(), 2u * 1280);
  EXPECT_EQ(Int16(farea, 0), 20);
  // A plain private line writes marker 1, while private-marker writes its own number, as the
  // second record shows 1280 bytes further on.
  EXPECT_EQ(Int16(farea, 4), 1);
  EXPECT_EQ(Bytes(farea, 6, 41), Padded("Old area", 41));
  EXPECT_EQ(Bytes(farea, 47, 81), Padded("C:\\OLD\\", 81));
  EXPECT_EQ(Bytes(farea, 209, 81), Padded("C:\\OLD\\FILES.LST", 81));
  EXPECT_EQ(Int16(farea, 371), 1);
  EXPECT_EQ(Int16(farea, 1280 + 4), 2);
  EXPECT_EQ(Int16(farea, 1280 + 371), 0);

  std::string system = test::ReadBytes(dir / "TRIBBS/SYSDAT1.DAT");
  ASSERT_EQ(system.size(), 254u);
  EXPECT_EQ(Int16(system, 111), 90);
  EXPECT_EQ(std::filesystem::file_size(dir / "TRIBBS/MWORK/MCONF.DAT"), 256u);
  EXPECT_EQ(std::filesystem::file_size(dir / "TRIBBS/MWORK/USERS.DAT"), 256u);
  EXPECT_FALSE(std::filesystem::exists(dir / "TRIBBS/MWORK/NETWORK.DAT"));
  EXPECT_FALSE(std::filesystem::exists(dir / "TRIBBS/MWORK/USERS.SPF"));
}

TEST(FixtureRecords, AccessBytesLieAtUserRowAndAreaColumn) {
  test::TempDir dir;
  BuildBoard(R"(users 4
area One
  access 2
area Two
  access 1 4=0xFE
area Three
  access 3
)", {{'C', dir.path()}});
  std::string spf = test::ReadBytes(dir / "TRIBBS/MWORK/USERS.SPF");
  ASSERT_EQ(spf.size(), 4u * 3);
  // Starting from zeros also checks the pairs that no access line names. A byte lies at (user - 1)
  // * areas + column, so 4=0xFE under the second area lands at 3 * 3 + 1 = 10.
  std::string expected(12, '\0');
  expected[(2 - 1) * 3 + 0] = 1;
  expected[(1 - 1) * 3 + 1] = 1;
  expected[(4 - 1) * 3 + 1] = static_cast<char>(0xFE);
  expected[(3 - 1) * 3 + 2] = 1;
  EXPECT_EQ(spf, expected);
}

TEST(FixtureRecords, DropFileHasItsFourLines) {
  test::TempDir dir;
  // The value starts after a single blank, so "level  20 " gives " 20 " with both its blanks. The
  // third line of the file is empty, as no key here fills it.
  BuildBoard("dropfile C:\\TRIBBS\\NODE2\\\n  user 7\n  name Ann Smith\n  level  20 \n", {{'C', dir.path()}});
  EXPECT_EQ(test::ReadBytes(dir / "TRIBBS/NODE2/TRIBBS.SYS"), "7\r\nAnn Smith\r\n\r\n 20 \r\n");
}

}  // namespace
}  // namespace zet
