#pragma once
// LASTUP's Atom feed. FEED names it; it tells of the entries the list holds,
// taken from the LASTUP body as it lists them, and is written whole once the
// list is complete: until then, and when the run fails, the previous feed
// stays.
#include <optional>
#include <string_view>

#include "lists/files_lst.h"
#include "tribbs/area_directories.h"

namespace zet {

struct CurrentArea;
struct ListRun;

/// The keys only LASTUP's section knows, besides the list makers' own.
inline constexpr std::string_view kFeedKeys[] = {"FEED", "FEEDURL", "FEEDLINK"};

/// What a line of FEED or FEEDLINK after an AREA line of its section
/// leaves out of the feed; empty for the keys that act anywhere.
std::string_view FeedLineTooLate(std::string_view key);
/// Acts on a key of kFeedKeys; false for other keys.
bool ApplyFeedKey(ListRun& listRun, std::string_view key, std::string_view value);
/// LISTFILE of LASTUP: the list opened, its feed without entries.
void OpenNewList(ListRun& listRun);
/// The end of LASTUP's list: merged, then its feed written when FEED names one.
void CompleteNewList(ListRun& listRun);

/// An area's new files, taken into the feed of the open list as
/// the LASTUP body lists them.
class AreaFeed {
 public:
  /// Takes nothing unless `newFiles` (the LASTUP body) and FEED is set.
  AreaFeed(ListRun& listRun, const CurrentArea& area, bool newFiles);
  void Take(const ListEntry& entry);

 private:
  std::string Link(std::string_view name);

  ListRun& listRun_;
  const CurrentArea& area_;
  bool wanted_ = false;
  /// The area's directories, read at the first file FEEDLINK links.
  std::optional<AreaFiles> files_;
};

}  // namespace zet
