/*
 * Builds a board in a temporary directory, writes a config beside it, runs the built program there
 * and compares the list it leaves with one computed from the same areas. Board comes first, since
 * Every and ExpectList read the areas it stored; each Config replaces the script that the next Run
 * reads.
 */
#pragma once
// Running zetfl's list makers on a test board in a temporary directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "lists/expected_list.h"
#include "support/e2e.h"

namespace zet::test {

class ListRunTest : public ::testing::Test {
 protected:
  void Board(std::vector<BoardArea> areas) {
    // Stored before the build, because the description is made from board_ and areas is moved from
    // here.
    board_ = std::move(areas);
    fixture::BuildBoard(BoardDescription(board_), {{'C', dir_ / "c"}});
  }
  /// [INIT] for the test board, then the sections.
  void Config(const std::string& sections, const std::string& initExtra = "") {
    // initExtra stands inside [INIT] and needs its own line end, or the first section header would
    // join its line.
    WriteBytes(dir_ / "ZETFL.CFG",
               "[INIT]\r\nBBS=The Test Board\r\nPATH=C:\\TRIBBS\\\r\n" + initExtra + sections);
  }
  RunResult Run(const std::vector<std::string>& words) {
    return RunBuilt("zetfl", words, dir_.path(), {{"ZETFL_DRIVE_C", (dir_ / "c").string()}});
  }
  std::vector<std::string> Log() { return ReadCrLfLines(dir_ / "ZETERROR.LOG"); }
  bool Logged(const std::string& line) {
    std::vector<std::string> log = Log();
    return std::find(log.begin(), log.end(), line) != log.end();
  }
  std::filesystem::path File(const std::string& name) const { return dir_ / name; }
  /// All areas 1..n.
  std::vector<int> Every() const {
    std::vector<int> all;
    for (std::size_t n = 1; n <= board_.size(); ++n) all.push_back(static_cast<int>(n));
    return all;
  }
  void ExpectList(const std::string& name, ListOptions options) {
    ExpectListFile(File(name), ExpectedList(board_, options));
  }

  TempDir dir_;
  std::vector<BoardArea> board_;
};

}  // namespace zet::test
