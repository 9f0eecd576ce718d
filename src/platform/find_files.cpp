// Find first/next over a host directory, as DOS searches a directory.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "platform/directory_cache.h"
#include "platform/dos_file.h"
#include "platform/dos_name.h"
#include "platform/dos_path.h"
#include "platform/file_service.h"
#include "platform/host_facts.h"
#include "platform/host_file.h"
#include "platform/list_lock.h"
#include "platform/output_target.h"
#include "platform/services.h"

namespace zet {

namespace {

/// The 11 characters of the 8.3 name and extension fields, blank padded; a
/// "*" fills the rest of its field with "?", as the DOS search fields do.
std::string NameFields(std::string_view name) {
  std::string fields(11, ' ');
  std::size_t dot = name.find('.');
  std::string_view parts[2] = {name.substr(0, dot),
                               dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1)};
  const std::size_t starts[2] = {0, 8}, widths[2] = {8, 3};
  for (int f = 0; f < 2; ++f) {
    for (std::size_t i = 0; i < parts[f].size() && i < widths[f]; ++i) {
      if (parts[f][i] == '*') {
        std::fill_n(fields.begin() + starts[f] + i, widths[f] - i, '?');
        break;
      }
      fields[starts[f] + i] = parts[f][i];
    }
  }
  return fields;
}

bool FieldsMatch(const std::string& pattern, const std::string& name) {
  for (std::size_t i = 0; i < pattern.size(); ++i)
    if (pattern[i] != '?' && pattern[i] != name[i]) return false;
  return true;
}

HostPath DirectoryOf(std::string_view directory) {
  return ResolveExisting(directory.empty() ? std::string_view(".") : directory);
}

/// A directory entry that a search may see.
struct Candidate {
  std::string upper, name;
  EntryType type;
  TextOrder order;  ///< of upper
  bool matches;  ///< a name the search wants
};

enum class EntryKind { Plain, Other, LinkOutOfDrives };

/// What a directory entry is, told by the entry where the file system says;
/// a link or an entry of unknown type is looked up.
EntryKind KindOf(const std::string& dir, const Candidate& entry) {
  if (entry.type == EntryType::Plain) return EntryKind::Plain;
  if (entry.type != EntryType::Link && entry.type != EntryType::Unknown) return EntryKind::Other;
  std::string path = JoinHost(dir, entry.name);
  if (LinksOutOfDrives(path)) return EntryKind::LinkOutOfDrives;
  struct stat facts {};
  return ::stat(path.c_str(), &facts) == 0 && S_ISREG(facts.st_mode) ? EntryKind::Plain : EntryKind::Other;
}

}  // namespace

bool DirectoryReadable(std::string_view dosDirectory) {
  HostPath dir = ResolveExisting(TrimDosPath(dosDirectory));
  return dir.error == 0 && ReadListing(dir.path).error == 0;
}

void ForgetDirectory(std::string_view dosDirectory) {
  HostPath dir = ResolveExisting(TrimDosPath(dosDirectory));
  if (dir.error == 0) directoryCache.listings.erase(dir.path);
}

std::vector<std::string> HiddenFiles(std::string_view dosDirectory) {
  std::string pattern(TrimDosPath(dosDirectory));
  if (!pattern.empty() && !IsDosSeparator(pattern.back()) && pattern.back() != ':') pattern += '\\';
  return HostFindNamesDos(pattern + "*.*").hidden;
}

NameSearch HostFindNamesDos(std::string_view dosPattern) {
  std::string_view pattern = TrimDosPath(dosPattern);
  std::string directory = DosDirectoryPart(pattern);
  HostPath dir = DirectoryOf(directory);
  if (dir.error != 0) return {};
  std::string wanted = NameFields(DosUpper(pattern.substr(directory.size())));
  const bool everyName = wanted.find_first_not_of('?') == std::string::npos;
  // Every valid name takes part, the wanted ones or not: a twin that hides
  // a name is found by its group.
  std::vector<Candidate> candidates, invalid;
  auto take = [&](std::string_view name, EntryType type) {
    std::string upper = DosUpper(name);
    bool valid = IsDos83Name(upper);
    if (!valid && (IsWorkFileName(name) || IsLockFileName(name))) return;
    auto order = OrderOf(upper);
    bool matches = valid && (everyName || FieldsMatch(wanted, NameFields(upper)));
    (valid ? candidates : invalid).emplace_back(std::move(upper), std::string(name), type, order, matches);
  };
  if (!services.files->readDirectory(dir.path, take)) return {};
  // In name order, the entries themselves left in place: a directory of
  // thousands of files is sorted by two numbers a name.
  std::vector<const Candidate*> sorted;
  sorted.reserve(candidates.size());
  for (const Candidate& c : candidates) sorted.push_back(&c);
  std::sort(sorted.begin(), sorted.end(), [](const Candidate* a, const Candidate* b) { return a->order < b->order; });
  // Of names that differ only by case the one a search sees decides, as in
  // HostFindDos; the others are hidden.
  NameSearch search;
  std::vector<const Candidate*> hidden;
  for (const Candidate& c : invalid) hidden.push_back(&c);
  for (auto first = sorted.begin(); first != sorted.end();) {
    auto last = std::find_if(first, sorted.end(), [&](const Candidate* c) { return c->upper != (*first)->upper; });
    const Candidate* seen = *first;
    if (last - first > 1) {
      std::vector<std::string> twins;
      for (auto c = first; c != last; ++c) twins.push_back((*c)->name);
      const std::string& picked = PickTwin(twins, seen->upper);
      seen = *std::find_if(first, last, [&](const Candidate* c) { return c->name == picked; });
      std::copy_if(first, last, std::back_inserter(hidden), [&](const Candidate* c) { return c != seen; });
    }
    EntryKind kind = seen->matches ? KindOf(dir.path, *seen) : EntryKind::Other;
    if (kind == EntryKind::Plain) search.found.push_back({seen->upper, seen->name});
    if (kind == EntryKind::LinkOutOfDrives) search.outside.push_back(seen->name);
    first = last;
  }
  // A hidden name is hidden for its name first, wherever it leads.
  for (const Candidate* c : hidden)
    if (KindOf(dir.path, *c) != EntryKind::Other) search.hidden.push_back(c->name);
  std::sort(search.hidden.begin(), search.hidden.end());
  return search;
}

std::vector<FoundFile> HostFindDos(std::string_view dosPattern) {
  std::string_view pattern = TrimDosPath(dosPattern);
  std::string directory = DosDirectoryPart(pattern);
  HostPath dir = ResolveExisting(directory.empty() ? std::string_view(".") : std::string_view(directory));
  if (dir.error != 0) return {};
  ListingLookup lookup = ReadListing(dir.path);
  if (lookup.error != 0) return {};
  std::string wanted = NameFields(DosUpper(pattern.substr(directory.size())));
  std::vector<FoundFile> found;
  for (const auto& [upper, twins] : lookup.listing->namesByUpper) {
    // Long names and names with blanks or other marks DOS does not allow
    // stay invisible; of names that differ only by case one is seen.
    if (!IsDos83Name(upper) || !FieldsMatch(wanted, NameFields(upper))) continue;
    FileFacts facts = VisibleFileFacts(JoinHost(dir.path, PickTwin(twins, upper)));
    if (facts.error == 0) found.push_back(FoundFile{upper, facts.size, facts.time});
  }
  std::sort(found.begin(), found.end(),
            [](const FoundFile& a, const FoundFile& b) { return a.name < b.name; });
  return found;
}

}  // namespace zet
