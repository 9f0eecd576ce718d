#pragma once
// Running zetfl's EXECCMD on a test board, with a command interpreter that
// keeps a copy of every batch file it is given.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "boardfixture/board_fixture.h"
#include "support/e2e.h"

namespace zet::test {

using Lines = std::vector<std::string>;

class ExecRunTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  /// A new, empty board directory for the next case.
  void Fresh() {
    dir_ = tmp_.path() / ("run" + std::to_string(++runs_));
    std::filesystem::create_directories(dir_ / "c");
    std::filesystem::create_directories(dir_ / "d");
    std::filesystem::create_directories(dir_ / "kept");
    WriteBytes(Comspec(), "#!/bin/sh\nn=$(ls " + ShellQuote((dir_ / "kept").string()) +
                              " | wc -l)\ncp zetcomp.bat " + ShellQuote((dir_ / "kept").string()) +
                              "/$n.bat\n");
    std::filesystem::permissions(Comspec(), std::filesystem::perms::owner_all);
  }
  std::filesystem::path Comspec() const { return dir_ / "keepbat"; }

  void Board(const std::string& areas) {
    fixture::BuildBoard("bbs C:\\TRIBBS\\\n" + areas, {{'C', dir_ / "c"}, {'D', dir_ / "d"}});
  }
  void Config(const std::string& sections, const std::string& initExtra = "") {
    WriteBytes(dir_ / "ZETFL.CFG",
               "[INIT]\r\nBBS=The Test Board\r\nPATH=C:\\TRIBBS\\\r\n" + initExtra + sections);
  }
  /// zetfl (or a copy of it elsewhere) run in the test's directory.
  RunResult Run(const std::vector<std::string>& words, const std::string& program = "zetfl",
                bool keepBatches = true) {
    Environment env{{"ZETFL_DRIVE_C", (dir_ / "c").string()}, {"ZETFL_DRIVE_D", (dir_ / "d").string()}};
    if (keepBatches) env.emplace_back("COMSPEC", Comspec().string());
    return RunBuilt(program, words, dir_, env);
  }
  /// The batch files the interpreter was given, in order.
  std::vector<Lines> Batches() const {
    std::vector<Lines> batches;
    for (int n = 0; std::filesystem::exists(dir_ / "kept" / (std::to_string(n) + ".bat")); ++n)
      batches.push_back(ReadCrLfLines(dir_ / "kept" / (std::to_string(n) + ".bat")));
    return batches;
  }
  Lines Log() const { return ReadCrLfLines(dir_ / "ZETERROR.LOG"); }
  bool Logged(const std::string& line) const {
    Lines log = Log();
    return std::find(log.begin(), log.end(), line) != log.end();
  }

  TempDir tmp_;
  std::filesystem::path dir_;
  int runs_ = 0;
};

/// The two lines every batch file begins with.
inline Lines Head() { return {"@ECHO OFF", "Rem Created by ZetFL"}; }

/// The block that changes into `dir` (with its drive).
inline Lines Block(const std::string& dir) {
  std::string drive = dir.substr(0, 2), rest = dir.substr(2);
  return {"ECHO =-=-=-=-=-=-=-=-=-=-", "ECHO Current Disk is : " + drive, drive,
          "ECHO Current Dir  is : " + rest, "CD " + rest, "ECHO ===================="};
}

inline Lines Joined(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace zet::test
