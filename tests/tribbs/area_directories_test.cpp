// An area's directories and the search of a listed name through them.
#include "tribbs/area_directories.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace zet {
namespace {

std::set<std::string> present;
bool IsPresent(std::string_view location) { return present.count(std::string(location)) > 0; }

CurrentArea AreaWith(std::string path, std::vector<std::string> extra) {
  CurrentArea area;
  area.Path = std::move(path);
  for (std::size_t i = 0; i < extra.size(); ++i) area.ExtraDir[i] = extra[i];
  return area;
}

TEST(AreaDirectoriesTest, PathThenExtraDirectoriesWithoutBlanksOrEmptySlots) {
  CurrentArea area = AreaWith(std::string("C:\\FILES\\ ONE\\\0", 15), {"", "D:\\CD\\", "", "E:\\LAST"});
  EXPECT_EQ(AreaDirectories(area), (std::vector<std::string>{"C:\\FILES\\ONE\\", "D:\\CD\\", "E:\\LAST"}));
  EXPECT_EQ(AreaDirectories(AreaWith("  ", {})), std::vector<std::string>{});
  EXPECT_EQ(InDirectory("C:\\FILES\\", "A.ZIP"), "C:\\FILES\\A.ZIP");
  EXPECT_EQ(InDirectory("C:\\FILES", "A.ZIP"), "C:\\FILES\\A.ZIP");
}

TEST(AreaDirectoriesTest, TheLastDirectoryHoldingTheNameWins) {
  CurrentArea area = AreaWith("C:\\FILES\\", {"D:\\CD\\", "E:\\MORE\\"});
  struct Case {
    std::set<std::string> files;
    std::optional<std::string> found;
  } cases[] = {
      {{}, std::nullopt},
      {{"C:\\FILES\\A.ZIP"}, "C:\\FILES\\A.ZIP"},
      {{"C:\\FILES\\A.ZIP", "D:\\CD\\A.ZIP"}, "D:\\CD\\A.ZIP"},
      {{"C:\\FILES\\A.ZIP", "E:\\MORE\\A.ZIP", "D:\\CD\\A.ZIP"}, "E:\\MORE\\A.ZIP"},
      {{"D:\\CD\\A.ZIP", "C:\\FILES\\B.ZIP"}, "D:\\CD\\A.ZIP"},
  };
  for (const Case& c : cases) {
    present = c.files;
    EXPECT_EQ(FindInAreaDirectories(area, "A.ZIP", IsPresent), c.found);
  }
}

}  // namespace
}  // namespace zet
