#pragma once
// DOS paths of the description on the host: drive X: is a host directory,
// components are matched case-insensitively against what already exists
// (an exact match preferred), and new names take the board's host case.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "boardfixture/board_fixture.h"
#include "boardfixture/list_date.h"

namespace zet::fixture {

/// A file's bytes: `head`, then `zeros` zero bytes, left as a hole, then
/// `tail`.
struct FileBytes {
  std::string head;
  std::int64_t zeros = 0;
  std::string tail;
};

class HostTree {
 public:
  HostTree(DriveRoots drives, bool lowerCase);

  /// The host path of a DOS path; none without a drive letter or when the
  /// drive is not mapped. With `exactName` the last component is taken as
  /// written, so a stray file can carry any host name.
  std::optional<std::filesystem::path> Map(std::string_view dosPath, bool exactName = false);

  /// Makes a directory and its parents; `line` names the description line
  /// in an error.
  void MakeDirectory(const std::filesystem::path& dir, int line);

  /// Writes a whole file, replacing one that is there.
  void WriteFile(const std::filesystem::path& file, std::string_view bytes, int line);

  /// A file of those bytes whose modification date is that day.
  void MakeFile(const std::filesystem::path& file, const FileBytes& bytes, const Date& date, int line);

 private:
  struct Listing {
    std::set<std::string> names;
    std::map<std::string, std::string> byLowerName;  ///< first name in byte order
  };
  Listing& ListingOf(const std::filesystem::path& dir);
  void Remember(const std::filesystem::path& entry);
  std::string Component(const std::filesystem::path& dir, std::string_view name, bool exact);

  DriveRoots drives_;
  bool lowerCase_;
  std::map<std::string, Listing> listings_;
};

/// A DOS directory and a name in it, joined with one backslash.
std::string JoinDos(std::string_view dir, std::string_view name);

}  // namespace zet::fixture
