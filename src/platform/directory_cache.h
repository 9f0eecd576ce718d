#pragma once
// Listings of host directories, kept so that resolving thousands of names in
// one directory (a FILES.LST walk) reads that directory once. A listing is
// valid while the directory's modification time is the one it was read at;
// the program's own creates, erases and renames update it in place. Only
// the few directories used last keep theirs, so that walking a thousand
// areas costs no more memory than walking one.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zet {

struct DirectoryListing {
  std::int64_t modifiedNs = 0;
  std::int64_t checkedNs = 0;  ///< when it was read or last updated
  /// The modification time lies so far before the check that any later
  /// change must carry another time stamp. An unsettled listing that lacks
  /// a name asked for (or names a file that is gone) is read again, once a
  /// time stamp step has passed since its check.
  bool settled = false;
  std::uint64_t lastUse = 0;  ///< DirectoryCacheState::uses when last read or matched
  /// Host names by their DOS upper-case form.
  std::unordered_map<std::string, std::vector<std::string>> namesByUpper;
};

/// Listings kept at most: those of a path's directories (drive root, area
/// group, area), the current directory's and the board's, with room to spare.
inline constexpr std::size_t kMaxListings = 8;

struct DirectoryCacheState {
  std::unordered_map<std::string, DirectoryListing> listings;
  std::size_t reads = 0;  ///< directories read from the host so far
  std::uint64_t uses = 0;  ///< reads and matches so far, for lastUse
};
extern DirectoryCacheState directoryCache;

struct ListingLookup {
  const DirectoryListing* listing = nullptr;
  int error = 0;  ///< 3 for a missing directory, 5 for one that cannot be read
};

/// The listing of a host directory, read afresh; the listing used longest
/// ago goes when more than kMaxListings would be kept.
ListingLookup ReadListing(const std::string& dir);

/// The kept listing of a host directory while the directory's time stamp is
/// the one it was read or updated at; null otherwise.
DirectoryListing* ValidListing(const std::string& dir);

struct NameMatch {
  std::optional<std::string> hostName;
  int error = 0;
};
/// The host name in `dir` that a DOS name stands for, if there is one.
NameMatch MatchName(const std::string& dir, std::string_view dosName);

/// Among host names that differ only by case: the one spelled as wanted,
/// else the one already upper case, else the first in byte order.
const std::string& PickTwin(const std::vector<std::string>& twins, std::string_view wanted);

/// Call with the directory's ModifiedNs taken before the program changed it:
/// a listing still valid at that time gets the change, any other is dropped.
void UpdateListing(const std::string& dir, std::int64_t modifiedBefore, std::string_view removed,
                   std::string_view added);

}  // namespace zet
