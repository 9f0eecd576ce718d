// zetfl FILELST --dry-run: every action of the real run logged, marked as
// not done, and not one file of the board changed.
#include <gtest/gtest.h>

#include <map>

#include "filelst/filelst_run.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;

// Four areas, each set up for other actions. The first holds a file grown from 100 to 300 bytes, a
// missing file with a continuation line and an unlisted file; the last holds two entries out of
// name order.
constexpr const char* kBoard = R"(
area Kept in step
  path C:\FILES\UTIL\
  list C:\FILES\UTIL\FILES.LST
  file GROWN.ZIP 100 01-02-97 Grown on disk
    disk 300 -
  file GONE.ZIP 10 01-02-97 Gone from the disk
    missing
    | and its line
  stray NEW.TXT 5 01-02-97
area Unlisted files erased
  path C:\FILES\ERASE\
  list C:\FILES\ERASE\FILES.LST
  file KEPT.ZIP 10 01-02-97 Listed
  stray UNWANTED.ZIP 5 01-02-97
area List lost
  path C:\FILES\LOST\
  list C:\FILES\LOST\FILES.LST
  list-missing
  stray FOUND.TXT 5 01-02-97
area Sorted by name
  path C:\FILES\SORT\
  list C:\FILES\SORT\FILES.LST
  sort 1
  file B.ZIP 10 01-02-97 Second
  file A.ZIP 10 01-02-97 First
)";

// The write time is kept beside the bytes, so a file rewritten with identical content still counts
// as changed.
struct FileState {
  std::string bytes;
  fs::file_time_type time;
  bool operator==(const FileState&) const = default;
};

// Keys are paths relative to the root, so a created, erased or renamed file makes the maps differ
// too; directories themselves are not recorded.
std::map<std::string, FileState> Snapshot(const fs::path& root) {
  std::map<std::string, FileState> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), root).string()] = {ReadBytes(entry.path()), entry.last_write_time()};
  return files;
}

class DryRunTest : public FileListRunTest {};

TEST_F(DryRunTest, ReportsTheRealRunsActionsAndChangesNothing) {
  Board(kBoard);
  // Area 1 is walked before ADD2LST=N is read, so NEW.TXT is added to its list, while UNWANTED.ZIP
  // in area 2 is erased.
  Config({"[FILELST]", "MODLST=Y", "CHKSIZE=Y", "SORTLST=Y", "AREA=1", "ADD2LST=N", "AREA=2-4"});
  const std::map<std::string, FileState> before = Snapshot(dir_ / "c");

  RunOk({"FILELST", "ZETFL.CFG", "--dry-run"});
  EXPECT_TRUE(Snapshot(dir_ / "c") == before);
  std::vector<std::string> dry;
  const std::string marker = " (dry run: not done)";
  int marked = 0;
  for (std::string line : Log()) {
    if (line == "  ! Dry run : nothing on the board is changed") continue;
    if (line.ends_with(marker)) {
      // With the marker cut off, a dry line must equal the line the real run logs for the same
      // action.
      line.resize(line.size() - marker.size());
      ++marked;
    }
    dry.push_back(line);
  }
  // RIP, the added file, the erased file, the created list, the sorted list
  EXPECT_EQ(marked, 5);

  RunOk({"FILELST", "ZETFL.CFG"});
  EXPECT_FALSE(Snapshot(dir_ / "c") == before);
  // This holds only if the second run starts the log afresh instead of appending to it.
  EXPECT_EQ(dry, Log());
}

}  // namespace
}  // namespace zet::test
