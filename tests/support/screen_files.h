#pragma once
// Change-area screen files as their layout describes them, written out
// line by line for the tests to compare the program's files against.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/e2e.h"

namespace zet::test {

struct ScreenColours {
  std::string head = "@X1F", area = "@X0E", name = "@X0A", file = "@X0C", byte = "@X0C",
              privateArea = "@X0C", separator = " ";
};

struct ScreenArea {
  char marker = ' ';  ///< ' ', 'O' or 'P'
  int number = 0;
  std::string name;   ///< as on the board; shown padded to 41
  std::int64_t files = 0, bytes = 0;
};

struct ScreenFile {
  std::string board;
  bool credits = true;
  ScreenColours colours;
  std::vector<ScreenArea> areas;
};

/// Every line; the "List created at" line, whose time is the run's, empty.
std::vector<std::string> ExpectedScreenLines(const ScreenFile& screen);

/// Compares the file with the expected lines; its "List created at" line
/// only by form.
void ExpectScreenFile(const std::filesystem::path& file, const ScreenFile& screen);

/// A board on drive C: of a temporary directory, a configuration there with
/// [INIT] pointing at it (screens into C:\DISPLAY\), and runs of zetfl.
class ScreenBoard {
 public:
  /// Builds the board from a fixture description.
  void Build(const std::string& description);
  /// ZETFL.CFG: the [INIT] section (its extra lines `init`) and then `rest`.
  void Configure(const std::string& rest, const std::string& init = "");
  RunResult Run(const std::vector<std::string>& words);
  std::filesystem::path Display(const std::string& name) const;
  std::filesystem::path Host(const std::string& relative) const { return dir_ / relative; }
  /// The run log's lines.
  std::vector<std::string> RunLog() const;

 private:
  TempDir dir_;
};

}  // namespace zet::test
