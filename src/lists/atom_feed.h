#pragma once
// The Atom document (RFC 4287) of a feed of new files: its head, then one
// entry per file, in UTF-8.
#include <string>
#include <vector>

#include "lists/feed_entry.h"

namespace zet {

struct FeedHead {
  std::string boardName;  ///< code page 437, as BBS gives it
  std::string feedPath;   ///< FEED's DOS path, which tells this feed from the board's others
  std::string selfUrl;    ///< FEEDURL; empty when not given
  std::string updated;    ///< the run's time (AtomTime)
  std::string generator, version;
};

/// The tag: URI of the feed, the same in every run.
std::string FeedId(const FeedHead& head);
/// The tag: URI of a file of an area listed on a day, the same in every run.
std::string EntryId(std::string_view boardName, const FeedEntry& entry);
/// The document's lines, `entries` in their order; each entry's time is its
/// day at local midnight.
std::vector<std::string> AtomFeedLines(const FeedHead& head, const std::vector<FeedEntry>& entries);

}  // namespace zet
