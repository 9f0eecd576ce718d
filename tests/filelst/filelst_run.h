#pragma once
// Running zetfl FILELST on a board built from a description, in a
// temporary directory with drive C: under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "boardfixture/board_fixture.h"
#include "support/e2e.h"

namespace zet::test {

/// A CP437 literal as a string.
inline std::string S(std::string_view text) { return std::string(text); }

class FileListRunTest : public ::testing::Test {
 protected:
  void Board(const std::string& description) {
    fixture::BuildBoard(description, {{'C', dir_ / "c"}});
  }
  /// [INIT] for the board, then the sections (lines joined with CR LF).
  void Config(const std::vector<std::string>& sections, const std::string& initExtra = "BBS=Test") {
    std::vector<std::string> lines = {"[INIT]", initExtra, "PATH=C:\\TRIBBS\\"};
    lines.insert(lines.end(), sections.begin(), sections.end());
    WriteBytes(dir_ / "ZETFL.CFG", CrLfText(lines));
  }
  RunResult Run(std::vector<std::string> words = {"FILELST"}) {
    return RunBuilt("zetfl", words, dir_.path(), {{"ZETFL_DRIVE_C", (dir_ / "c").string()}});
  }
  void RunOk(std::vector<std::string> words = {"FILELST"}) {
    RunResult r = Run(std::move(words));
    ASSERT_EQ(r.code, 0) << r.output;
  }
  std::vector<std::string> Log() { return ReadCrLfLines(dir_ / "ZETERROR.LOG"); }
  bool Logged(const std::string& line) {
    std::vector<std::string> log = Log();
    return std::find(log.begin(), log.end(), line) != log.end();
  }
  /// The log lines that begin with `prefix`.
  std::vector<std::string> LoggedWith(const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : Log())
      if (line.starts_with(prefix)) found.push_back(line);
    return found;
  }
  /// Host path of a file under drive C: ("FILES/UTIL/FILES.LST").
  std::filesystem::path OnC(const std::string& relative) const { return dir_ / "c" / relative; }
  std::vector<std::string> Lines(const std::string& relative) { return ReadCrLfLines(OnC(relative)); }

  TempDir dir_;
};

}  // namespace zet::test
