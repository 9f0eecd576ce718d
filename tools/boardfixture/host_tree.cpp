#include "boardfixture/host_tree.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "boardfixture/description_text.h"

namespace zet::fixture {
namespace fs = std::filesystem;
namespace {

std::vector<std::string_view> Components(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    std::size_t end = path.find_first_of("\\/");
    std::string_view part = path.substr(0, end);
    // Empty parts are dropped, so leading, doubled and trailing separators make no difference.
    if (!part.empty()) parts.push_back(part);
    path = end == std::string_view::npos ? std::string_view{} : path.substr(end + 1);
  }
  return parts;
}

[[noreturn]] void HostFailure(int line, const fs::path& path, const std::string& what) {
  throw FixtureError(line, "cannot " + what + " " + path.string());
}

}  // namespace

HostTree::HostTree(DriveRoots drives, bool lowerCase) : drives_(std::move(drives)), lowerCase_(lowerCase) {}

std::optional<fs::path> HostTree::Map(std::string_view dosPath, bool exactName) {
  // Accepts the contents of a fixed-width field: the text ends at the first NUL, and blank padding
  // before it is removed.
  dosPath = dosPath.substr(0, dosPath.find('\0'));
  while (dosPath.ends_with(' ')) dosPath.remove_suffix(1);
  if (dosPath.size() < 2 || dosPath[1] != ':') return std::nullopt;
  auto root = drives_.find(AsciiUpper(dosPath.substr(0, 1))[0]);
  if (root == drives_.end()) return std::nullopt;
  fs::path host = root->second;
  std::vector<std::string_view> parts = Components(dosPath.substr(2));
  // Each part is looked up in the host directory found so far, so parts must be resolved from left
  // to right. exactName affects the last part alone.
  for (std::size_t k = 0; k < parts.size(); ++k)
    host /= Component(host, parts[k], exactName && k + 1 == parts.size());
  return host;
}

std::string HostTree::Component(const fs::path& dir, std::string_view name, bool exact) {
  if (exact) return std::string(name);
  Listing& listing = ListingOf(dir);
  // An exact match goes first, because a host directory may hold two names that differ only in
  // case.
  if (listing.names.contains(std::string(name))) return std::string(name);
  auto match = listing.byLowerName.find(AsciiLower(name));
  if (match != listing.byLowerName.end()) return match->second;
  // Nothing on the host matches, so this is the name a new entry will get.
  return lowerCase_ ? AsciiLower(name) : std::string(name);
}

HostTree::Listing& HostTree::ListingOf(const fs::path& dir) {
  auto [it, fresh] = listings_.try_emplace(dir.string());
  if (fresh) {
    std::error_code ec;
    // With an error code, a directory that does not exist yet gives an empty listing instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(dir, ec)) it->second.names.insert(entry.path().filename().string());
    // Where names differ only in case, try_emplace keeps the first one met.
    for (const std::string& name : it->second.names) it->second.byLowerName.try_emplace(AsciiLower(name), name);
  }
  return it->second;
}

void HostTree::Remember(const fs::path& entry) {
  auto known = listings_.find(entry.parent_path().string());
  // A directory that was never listed needs no update; its first listing will read the new entry
  // from disk.
  if (known == listings_.end()) return;
  std::string name = entry.filename().string();
  known->second.names.insert(name);
  known->second.byLowerName.try_emplace(AsciiLower(name), name);
}

void HostTree::MakeDirectory(const fs::path& dir, int line) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) HostFailure(line, dir, "create the directory");
  // create_directories may have made several levels, so each one is entered in its parent's cached
  // listing; otherwise a later Map would work from a stale one.
  for (fs::path part = dir; part.has_relative_path() && part != part.parent_path(); part = part.parent_path())
    Remember(part);
}

void HostTree::WriteFile(const fs::path& file, std::string_view bytes, int line) {
  MakeDirectory(file.parent_path(), line);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing first flushes the buffer, so a failure such as a full disk shows in the test below.
  out.close();
  if (!out) HostFailure(line, file, "write");
  Remember(file);
}

void HostTree::MakeFile(const fs::path& file, const FileBytes& bytes, const Date& date, int line) {
  WriteFile(file, bytes.head, line);
  std::error_code ec;
  fs::resize_file(file, bytes.head.size() + static_cast<std::uintmax_t>(bytes.zeros), ec);
  if (!ec && !bytes.tail.empty()) {
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out.write(bytes.tail.data(), static_cast<std::streamsize>(bytes.tail.size()));
    out.close();
    if (!out) HostFailure(line, file, "write");
  }
  if (!ec) fs::last_write_time(file, ModificationTime(date), ec);
  if (ec) HostFailure(line, file, "size and date");
}

std::string JoinDos(std::string_view dir, std::string_view name) {
  std::string joined(dir);
  while (joined.ends_with(' ')) joined.pop_back();
  // No separator is added after a drive colon or to an empty directory: "C:" and "X" give "C:X",
  // which Map resolves like "C:\X".
  if (!joined.empty() && !joined.ends_with('\\') && !joined.ends_with('/') && !joined.ends_with(':')) joined += '\\';
  return joined + std::string(name);
}

}  // namespace zet::fixture
