// HTMLLIST stopped at any moment, as by a crash or kill -9, over a site of
// pages, images and an index that all change from one run to the next: the
// previous site stays whole, every page, image and the index byte for byte,
// or the new one is complete. The new files go into place back to back at
// the very end, the index last: a kill in that short while leaves newer
// files only in that order, never an index newer than a page it names.
#include <signal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <regex>

#include "boardfixture/board_fixture.h"
#include "support/background_run.h"
#include "support/e2e.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Site = std::map<std::string, std::string>;

/// Two editions of the site: another board name on every page, other
/// images, and the second without the last twenty areas.
struct Edition {
  std::string board, areas, image;
};
const Edition kEditions[] = {{"The Big Board", "*", "GIF89a first"}, {"The Other Board", "1-60", "GIF89a second"}};

class KilledHtmlListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::BuildBoard("bbs C:\\TRIBBS\\\ngenerate 80 areas 300 entries no-files\n", {{'C', dir_ / "c"}});
    fs::create_directories(dir_ / "c/WWW");
  }
  void Use(const Edition& e) {
    WriteBytes(dir_ / "ZETFL.CFG", "[INIT]\r\nBBS=" + e.board + "\r\nPATH=C:\\TRIBBS\\\r\n[HTMLLIST]\r\n" +
                                       "INDEX=C:\\WWW\\\r\nBCKGIMG=BACK.GIF\r\nIMGDEF=DEF.GIF\r\nAREA=" + e.areas +
                                       "\r\n");
    WriteBytes(dir_ / "BACK.GIF", e.image + " back");
    WriteBytes(dir_ / "DEF.GIF", e.image + " icon");
  }
  int Start() { return StartBuilt("zetfl", {"HTMLLIST"}, dir_.path(), {{{"ZETFL_DRIVE_C", (dir_ / "c").string()}}}); }
  /// The site as readers see it: every file but work files, the index
  /// without its time of day.
  Site Now() {
    Site site;
    for (const auto& entry : fs::directory_iterator(dir_ / "c/WWW")) {
      std::string name = entry.path().filename();
      if (name.starts_with(".")) continue;
      std::string bytes = ReadBytes(entry.path());
      if (name == "INDEX.HTM") bytes = std::regex_replace(bytes, std::regex("List created at [^\r]*"), "");
      site[name] = bytes;
    }
    return site;
  }
  bool WorkFilesLeft() {
    for (const auto& entry : fs::directory_iterator(dir_ / "c/WWW"))
      if (entry.path().filename().string().starts_with(".")) return true;
    return false;
  }

  TempDir dir_;
};

/// The order the files of an edition go into place: the images as their
/// lines come, the area pages, the index.
std::vector<std::string> PlacingOrder(int areas) {
  std::vector<std::string> order = {"back.gif", "def.gif"};
  for (int n = 1; n <= areas; ++n) {
    std::string number = std::to_string(n);
    order.push_back("farea" + std::string(3 - number.size(), '0') + number + ".htm");
  }
  order.push_back("INDEX.HTM");
  return order;
}

TEST_F(KilledHtmlListTest, ThePreviousSiteStaysWholeOrTheNewOneIsComplete) {
  Site sites[2];
  Clock::duration whole{};
  for (int e : {1, 0}) {
    Use(kEditions[e]);
    Clock::time_point start = Clock::now();
    ASSERT_EQ(WaitBuilt(Start()), 0);
    whole = std::max(whole, Clock::now() - start);
    sites[e] = Now();
  }
  ASSERT_EQ(sites[0].size(), 83u);
  ASSERT_EQ(sites[1].size(), 63u);
  const std::vector<std::string> orders[2] = {PlacingOrder(80), PlacingOrder(60)};
  // What the directory holds between runs: a whole site, and after a kill
  // among the erasures of the one before, pages of that one no index names.
  Site current = sites[0];
  int previous = 0, stayed = 0, replaced = 0, mixed = 0;
  int killed = KillAtRandomMoments(
      [&] {
        Use(kEditions[1 - previous]);
        return Start();
      },
      whole, [&] {
        const int next = 1 - previous;
        Site now = Now();
        if (now == current) {
          ++stayed;
          return;
        }
        // The files of the new site in placing order, up to the first one
        // not yet in place; every other file is as it was.
        const std::vector<std::string>& order = orders[next];
        auto placed = order.begin();
        for (; placed != order.end(); ++placed) {
          auto file = now.find(*placed);
          if (file == now.end() || file->second != sites[next].at(*placed)) break;
        }
        for (const auto& [name, bytes] : now) {
          if (std::find(order.begin(), placed, name) != placed) continue;
          auto old = current.find(name);
          ASSERT_TRUE(old != current.end() && old->second == bytes) << name << " is neither old nor new";
        }
        if (placed == order.end()) {
          ++replaced;
        } else {
          for (const auto& [name, bytes] : current)
            ASSERT_TRUE(now.contains(name)) << name << " erased before the new site was in place";
          ++mixed;
          ASSERT_EQ(WaitBuilt(Start()), 0);  // the next attempt starts from a whole site
        }
        current = Now();
        previous = next;
      });
  EXPECT_EQ(killed, 30);
  // A kill among the last renames is rare; each is counted, never hidden.
  RecordProperty("previous_site_whole", stayed);
  RecordProperty("new_site_complete", replaced);
  RecordProperty("newer_files_in_placing_order", mixed);
  Use(kEditions[0]);
  ASSERT_EQ(WaitBuilt(Start()), 0);
  EXPECT_TRUE(Now() == sites[0]);
  EXPECT_FALSE(WorkFilesLeft()) << "work files of killed runs are gone";
}

}  // namespace
}  // namespace zet::test
