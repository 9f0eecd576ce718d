#pragma once
// Running zetfile on a board in the older data layout, built by the fixture
// builder in a temporary directory with drive C: mapped into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "boardfixture/board_fixture.h"
#include "frame/text.h"
#include "support/e2e.h"

namespace zet::test {

/// An entry line of an older FILES.LST: name in 1-13, size right-aligned in
/// 14-22, two blanks, the date in 25-32, a blank, the description.
inline std::string OlderEntry(std::string_view name, std::string_view size, std::string_view date,
                              std::string_view text) {
  return PadRight(name, 12) + PadLeft(size, 8) + "  " + std::string(date) + " " + std::string(text);
}
/// A continuation line: 33 blanks and the text.
inline std::string OlderMore(std::string_view text) { return std::string(33, ' ') + std::string(text); }

class CompactRunTest : public ::testing::Test {
 protected:
  /// `areas` are area blocks of the fixture description, after the older
  /// layout's board settings.
  void Board(const std::string& areas) {
    fixture::BuildBoard("layout older\nbbs C:\\TRIBBS\\\nsystem-level 300\nusers 2\n" + areas,
                        {{'C', dir_ / "c"}});
    std::filesystem::create_directories(dir_ / "c" / "LISTS");
    std::filesystem::create_directories(dir_ / "c" / "TRIBBS" / "DISPLAY");
  }
  void Config(const std::string& sections, const std::string& init = "PATH=C:\\TRIBBS\\\r\n") {
    WriteBytes(dir_ / "ZETFL.CFG", "[INIT]\r\nBBS=The Old Mill\r\n" + init + sections);
  }
  RunResult Run(const std::vector<std::string>& words, Environment env = {}) {
    env.emplace_back("ZETFL_DRIVE_C", (dir_ / "c").string());
    return RunBuiltApart("zetfile", words, dir_.path(), env);
  }
  std::vector<std::string> Log() { return ReadCrLfLines(dir_ / "ZETERROR.LOG"); }
  bool Logged(std::string_view line) {
    std::vector<std::string> log = Log();
    return std::find(log.begin(), log.end(), line) != log.end();
  }
  std::filesystem::path File(const std::string& name) const { return dir_ / name; }
  std::filesystem::path C(const std::string& relative) const { return dir_ / "c" / relative; }

  TempDir dir_;
};

}  // namespace zet::test
