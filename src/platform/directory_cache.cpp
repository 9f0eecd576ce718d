#include "platform/directory_cache.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "platform/dos_name.h"
#include "platform/host_file.h"
#include "platform/run_exit.h"
#include "platform/services.h"

namespace zet {

DirectoryCacheState directoryCache;

namespace {

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Time stamps are kept at the granularity of the file system: a clock tick
// on most, whole seconds (two on FAT) where the nanoseconds read zero.
std::int64_t StampStep(std::int64_t modifiedNs) {
  // The step is 3 s for whole-second stamps and 50 ms for others. A directory stamped 10.000 s is
  // unsettled when read at 12 s and settled at 14 s.
  return modifiedNs % 1'000'000'000 == 0 ? 3'000'000'000 : 50'000'000;
}

void AddName(DirectoryListing& listing, std::string_view name) {
  std::vector<std::string>& twins = listing.namesByUpper[DosUpper(name)];
  if (std::find(twins.begin(), twins.end(), name) == twins.end()) twins.emplace_back(name);
}

void RemoveName(DirectoryListing& listing, std::string_view name) {
  auto found = listing.namesByUpper.find(DosUpper(name));
  if (found == listing.namesByUpper.end()) return;
  std::erase(found->second, name);
  // An empty entry must go, because PickTwin takes the first twin without checking.
  if (found->second.empty()) listing.namesByUpper.erase(found);
}

const std::string* FindTwin(const DirectoryListing& listing, std::string_view dosName) {
  auto found = listing.namesByUpper.find(DosUpper(dosName));
  return found == listing.namesByUpper.end() ? nullptr : &PickTwin(found->second, dosName);
}

// Spares the listing just read, since ReadListing is about to return a pointer to it.
void DropLeastRecent(const std::string& keep) {
  if (directoryCache.listings.size() <= kMaxListings) return;
  auto oldest = directoryCache.listings.end();
  for (auto it = directoryCache.listings.begin(); it != directoryCache.listings.end(); ++it)
    if (it->first != keep && (oldest == directoryCache.listings.end() || it->second.lastUse < oldest->second.lastUse))
      oldest = it;
  directoryCache.listings.erase(oldest);
}

}  // namespace

ListingLookup ReadListing(const std::string& dir) {
  std::int64_t readNs = NowNs();
  std::int64_t modifiedNs = ModifiedNs(dir);
  DirectoryListing listing;
  auto add = [&listing](std::string_view name, EntryType) { AddName(listing, name); };
  if (!services.files->readDirectory(dir, add)) return {nullptr, DosErrorOf(errno, dos_error::kPathNotFound)};
  ++directoryCache.reads;
  listing.modifiedNs = modifiedNs;
  listing.checkedNs = readNs;
  listing.settled = modifiedNs + StampStep(modifiedNs) < readNs;
  listing.lastUse = ++directoryCache.uses;
  DirectoryListing& kept = directoryCache.listings[dir];
  kept = std::move(listing);
  DropLeastRecent(dir);
  return {&kept, 0};
}

DirectoryListing* ValidListing(const std::string& dir) {
  auto cached = directoryCache.listings.find(dir);
  if (cached == directoryCache.listings.end() || cached->second.modifiedNs != ModifiedNs(dir)) return nullptr;
  cached->second.lastUse = ++directoryCache.uses;
  return &cached->second;
}

NameMatch MatchName(const std::string& dir, std::string_view dosName) {
  DirectoryListing* listing = ValidListing(dir);
  const std::string* name = listing == nullptr ? nullptr : FindTwin(*listing, dosName);
  // Waiting out a full step means the new reading normally comes out settled, so a run of missing
  // names does not read the directory each time.
  bool doubtful = listing != nullptr && !listing->settled &&
                  NowNs() - listing->checkedNs > StampStep(listing->modifiedNs) &&
                  (name == nullptr || !HostExists(JoinHost(dir, *name)));
  if (listing == nullptr || doubtful) {
    ListingLookup read = ReadListing(dir);
    if (read.error != 0) return {std::nullopt, read.error};
    name = FindTwin(*read.listing, dosName);
  }
  // No name and error 0 means the directory was readable but has no such file.
  if (name == nullptr) return {};
  return {*name, 0};
}

const std::string& PickTwin(const std::vector<std::string>& twins, std::string_view wanted) {
  const std::string* best = &twins.front();
  for (const std::string& name : twins) {
    if (name == wanted) return name;
    bool upper = name == DosUpper(name), bestUpper = *best == DosUpper(*best);
    // Wanted readme.txt among readme.TXT, Readme.txt and README.TXT gives README.TXT; without that
    // one, Readme.txt wins because R sorts before r.
    if (upper != bestUpper ? upper : name < *best) best = &name;
  }
  return *best;
}

void UpdateListing(const std::string& dir, std::int64_t modifiedBefore, std::string_view removed,
                   std::string_view added) {
  auto cached = directoryCache.listings.find(dir);
  if (cached == directoryCache.listings.end()) return;
  DirectoryListing& listing = cached->second;
  // Another stamp means somebody else changed the directory too, so adding only our change would
  // leave the listing incomplete.
  if (listing.modifiedNs != modifiedBefore) {
    directoryCache.listings.erase(cached);
    return;
  }
  if (!removed.empty()) RemoveName(listing, removed);
  if (!added.empty()) AddName(listing, added);
  listing.modifiedNs = ModifiedNs(dir);
  listing.checkedNs = NowNs();
  // Another process may change the directory within the same stamp step, so MatchName must keep
  // doubting this listing.
  listing.settled = false;
}

}  // namespace zet
