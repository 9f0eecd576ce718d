#pragma once
// What a run saw of a file as it read it, to tell, right before it replaces
// the file, whether another program changed it since: the board appends an
// upload's entry to a list without taking any run's lock.
#include <cstdint>
#include <string_view>

namespace zet {

struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0, inode = 0;
  std::int64_t size = 0, modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

/// The stamp of the file a DOS path names now; not `exists` when none.
FileStamp StampOf(std::string_view dosPath);

}  // namespace zet
