#pragma once
// Builds a whole TriBBS board on the host from a text description: the
// binary data files, every area's FILES.LST and the files it names. It is
// written independently of the program's own readers, so tests can use it as
// the source of truth. The description format is in README.md beside this.
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zet::fixture {

/// Host directory of each DOS drive letter (upper case): {'C', "/tmp/c"}.
using DriveRoots = std::map<char, std::filesystem::path>;

/// A description that cannot be built; the message names the line.
struct FixtureError : std::runtime_error {
  FixtureError(int line, const std::string& message);
  int line;  ///< 1-based line of the description, 0 when none applies
};

struct BoardSummary {
  int areas = 0;
  std::int64_t entries = 0;      ///< entry lines written to FILES.LST files
  std::int64_t filesOnDisk = 0;  ///< files created for entries and strays
  std::int64_t listBytes = 0;    ///< bytes of all FILES.LST files
};

/// Writes the board. Drive roots given here take precedence over the
/// description's own drive lines.
BoardSummary BuildBoard(std::string_view description, const DriveRoots& drives = {});

/// A standard entry line: name padded to 12, a blank, the size right-aligned
/// in 8, a blank, the date, a blank, the description padded to 45 (76
/// characters; longer fields push the columns right, as the program does).
std::string EntryLine(std::string_view name, std::int64_t size, std::string_view date,
                      std::string_view description);

/// A continuation line: 31 blanks and the text padded to 45.
std::string ContinuationLine(std::string_view text);

/// The MM-DD-YY list date of today shifted by `days` (negative = past).
std::string ListDate(int days);

}  // namespace zet::fixture
