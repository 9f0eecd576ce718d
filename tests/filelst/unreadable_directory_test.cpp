// FILELST over an area whose directory cannot be read, from the start or
// from the middle of the walk on: what it lists stays in its list.
#include <gtest/gtest.h>

#include <cerrno>

#include "boardfixture/board_fixture.h"
#include "platform/cp437.h"
#include "support/commands.h"
#include "support/e2e.h"
#include "support/faulty_files.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;

// Host names in lower case: every listed name is found through the
// directory's listing, never by its own spelling.
constexpr std::string_view kBoard = R"(host-case lower
area First
  path C:\ONE\
  list C:\LISTS\ONE.LST
  file A.ZIP 10 01-02-97 Kept
  file GONE.ZIP 10 01-02-97 Gone
    missing
area Second
  path C:\TWO\
  list C:\LISTS\TWO.LST
  file B.ZIP 10 01-02-97 Kept
  file C.ZIP 10 01-02-97 Kept too
area Third
  path C:\THREE\
  list C:\LISTS\THREE.LST
  file D.ZIP 10 01-02-97 Kept
  file GONE.ZIP 10 01-02-97 Gone
    missing
)";

std::string Gone() { return std::string(std::string_view("    ! File Not Found »» GONE.ZIP (Action = «RIP»)"_cp)); }

class UnreadableDirectoryTest : public ::testing::Test {
 protected:
  UnreadableDirectoryTest() {
    fixture::BuildBoard(std::string(kBoard), {{'C', dir_ / "c"}});
    WriteBytes(dir_ / "ZETFL.CFG", "[INIT]\r\nBBS=Test\r\nPATH=C:\\TRIBBS\\\r\n[FILELST]\r\nMODLST=Y\r\nAREA=*\r\n");
  }

  /// FILELST run in this process, with the faulty file service.
  void RunFileList() { RunCommandIn(dir_.path(), "FILELST"); }
  std::string List(const std::string& area) { return ReadBytes(dir_ / "c" / "lists" / (area + ".lst")); }
  std::vector<std::string> Problems() {
    std::vector<std::string> found;
    for (const std::string& line : ReadCrLfLines(dir_ / "ZETERROR.LOG"))
      if (line.starts_with("  ! ") || line.starts_with("    ! ")) found.push_back(line);
    return found;
  }
  std::string Second() const { return (dir_ / "c" / "two").string(); }

  TempDir dir_;
  UsingFaultyFiles files_;
};

TEST_F(UnreadableDirectoryTest, AnAreaWhoseDirectoryCannotBeReadIsLeftAloneAndTheWalkGoesOn) {
  const std::string second = List("two");
  fileFaults.directoryReadError = [this](const std::string& dir) { return dir == Second() ? EACCES : 0; };
  RunFileList();
  EXPECT_EQ(List("two"), second);
  EXPECT_EQ(List("one").find("GONE.ZIP"), std::string::npos);
  EXPECT_EQ(List("three").find("GONE.ZIP"), std::string::npos);
  EXPECT_EQ(Problems(), (std::vector<std::string>{
                            Gone(), "  ! No directory of the area can be read : C:\\LISTS\\TWO.LST left alone", Gone()}));
}

// An upload lands while the directory is read, so that its listing is out
// of date at once, and every later read fails (a disk going bad): the
// files it lists cannot be told gone.
TEST_F(UnreadableDirectoryTest, ADirectoryThatFailsAfterItsFirstReadDropsNoEntry) {
  const std::string second = List("two");
  int reads = 0;
  fileFaults.directoryReadError = [&](const std::string& dir) {
    if (dir != Second()) return 0;
    if (++reads == 1) WriteBytes(fs::path(dir) / "upload.zip", "x");
    return reads == 1 ? 0 : EIO;
  };
  RunFileList();
  EXPECT_GT(reads, 1);
  EXPECT_EQ(List("two"), second);
  EXPECT_EQ(Problems(), (std::vector<std::string>{
                            Gone(), "    ! C:\\TWO\\B.ZIP cannot be looked up (DOS error 5) : kept in the list",
                            "    ! C:\\TWO\\C.ZIP cannot be looked up (DOS error 5) : kept in the list", Gone()}));
}

}  // namespace
}  // namespace zet::test
