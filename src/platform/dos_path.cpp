#include "platform/dos_path.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "platform/directory_cache.h"
#include "platform/dos_name.h"
#include "platform/host_file.h"
#include "platform/run_exit.h"

namespace zet {

DriveRootState driveRoots;

namespace {

std::string CurrentDirectory() {
  std::error_code failed;
  std::filesystem::path cwd = std::filesystem::current_path(failed);
  return failed ? std::string() : cwd.string();
}

/// Absolute, lexically normal, without a trailing slash except the root's.
std::string NormalHost(std::string_view hostPath) {
  std::filesystem::path path(hostPath);
  if (path.is_relative()) path = std::filesystem::path(CurrentDirectory()) / path;
  std::string normal = path.lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

/// Host directory of an ASCII drive letter; empty for an unmapped drive.
/// Every DOS path names its drive, so the last answer for each absolute
/// setting is kept: a path costs no new normalising.
/// The setting that maps an upper-case drive letter; empty when none.
std::string_view DriveSetting(char drive) {
  char variable[] = "ZETFL_DRIVE_?";
  variable[sizeof variable - 2] = drive;
  const char* setting = ::getenv(variable);
  return setting == nullptr ? "" : setting;
}

const std::string& DriveRoot(char letter) {
  char drive = static_cast<char>(letter & ~0x20);
  std::string_view mapped = DriveSetting(drive);
  DriveRootState::Root& known = driveRoots.roots[static_cast<unsigned char>(drive - 'A')];
  if (mapped.empty()) known = {{}, drive == 'Z' ? "/" : ""};
  else if (!mapped.starts_with('/')) known = {{}, NormalHost(mapped)};  // follows the current directory
  else if (known.setting != mapped) known = {std::string(mapped), NormalHost(mapped)};
  return known.root;
}

bool IsUnder(std::string_view path, std::string_view root) {
  if (root == "/") return path.starts_with('/');
  return path.starts_with(root) && (path.size() == root.size() || path[root.size()] == '/');
}

/// A DOS path taken apart: the host directory it starts from and the
/// components to match below it, with "." and ".." already applied.
struct SplitPath {
  std::string root;
  std::vector<std::string_view> parts;  ///< views of the path taken apart
  int error = 0;
};

SplitPath Split(std::string_view dosPath) {
  std::string_view path = TrimDosPath(dosPath);
  SplitPath split;
  std::string_view floor = "/";  // ".." never climbs above it, as above C:\ on DOS
  bool rooted = !path.empty() && IsDosSeparator(path[0]);
  if (path.size() >= 2 && path[1] == ':') {
    if (IsAsciiLetter(path[0])) floor = DriveRoot(path[0]);
    else floor = "";
    if (floor.empty()) return {{}, {}, dos_error::kPathNotFound};
    path.remove_prefix(2);
    rooted = !path.empty() && IsDosSeparator(path[0]);
    // The drive's current directory is the process's when it lies on that drive.
    split.root = floor;
    if (!rooted) {
      std::string cwd = CurrentDirectory();
      if (IsUnder(cwd, floor)) split.root = cwd;
    }
  } else {
    split.root = rooted ? "/" : CurrentDirectory();
  }
  if (split.root.empty()) return {{}, {}, dos_error::kPathNotFound};
  split.parts.reserve(8);  // a board path's depth, as a rule
  while (!path.empty()) {
    auto end = std::find_if(path.begin(), path.end(), IsDosSeparator);
    std::string_view part(path.begin(), end);
    path.remove_prefix(std::min(path.size(), part.size() + 1));
    if (part.empty() || part == ".") continue;
    if (part != "..") split.parts.emplace_back(part);
    else if (!split.parts.empty()) split.parts.pop_back();
    else if (split.root != floor) split.root = HostParent(split.root);
  }
  return split;
}

std::string ExactPath(const SplitPath& split) {
  std::string exact = split.root;
  for (std::string_view part : split.parts) AppendHostName(exact, part);
  return exact;
}

HostPath Resolve(std::string_view dosPath, bool forCreate) {
  SplitPath split = Split(dosPath);
  if (split.error != 0) return {{}, split.error};
  // The names as given, when they all exist, are the exact matches that
  // every component prefers: one stat, no directory read.
  std::string exact = ExactPath(split);
  if (HostExists(exact)) return {exact, 0};
  if (split.parts.empty()) return {{}, dos_error::kPathNotFound};
  // A directory that exists as written is the one every component would
  // match: only the name is looked for, and the directories above it (an
  // area group of thousands) are not read.
  std::string host = split.root;
  std::size_t first = 0;
  if (std::string parent = HostParent(exact); split.parts.size() > 1 && HostExists(parent)) {
    host = std::move(parent);
    first = split.parts.size() - 1;
  }
  for (std::size_t i = first; i < split.parts.size(); ++i) {
    bool last = i + 1 == split.parts.size();
    NameMatch match = MatchName(host, split.parts[i]);
    if (match.error != 0) return {{}, match.error};
    if (!match.hostName) {
      if (!last) return {{}, dos_error::kPathNotFound};
      if (!forCreate) return {{}, dos_error::kFileNotFound};
      return {JoinHost(host, split.parts[i]), 0};
    }
    host = JoinHost(host, *match.hostName);
  }
  return {host, 0};
}

}  // namespace

bool IsDosNameChar(unsigned char c) {
  constexpr std::string_view kMarks = "!#$%&'()-@^_`{}~";
  return (c >= '0' && c <= '9') || IsAsciiLetter(static_cast<char>(c)) || c >= 128 ||
         kMarks.find(static_cast<char>(c)) != std::string_view::npos;
}

HostPath ResolveExisting(std::string_view dosPath) { return Resolve(dosPath, false); }

HostPath ExactHostPath(std::string_view dosPath) {
  SplitPath split = Split(dosPath);
  if (split.error != 0) return {{}, split.error};
  return {ExactPath(split), 0};
}

HostPath ResolveForCreate(std::string_view dosPath) { return Resolve(dosPath, true); }

std::string DescribeDosPath(std::string_view dosPath) {
  std::string dos(TrimDosPath(dosPath));
  SplitPath split = Split(dos);
  if (split.error != 0) {
    if (dos.size() >= 2 && dos[1] == ':' && IsAsciiLetter(dos[0])) {
      char drive = DosUpper(dos.substr(0, 1))[0];
      return dos + ": drive " + drive + ": is not mapped: set ZETFL_DRIVE_" + drive;
    }
    return dos + ": the current directory is gone";
  }
  std::string host = split.root;
  for (std::size_t i = 0; i < split.parts.size(); ++i) {
    NameMatch match = MatchName(host, split.parts[i]);
    if (match.error == 0 && match.hostName) {
      host = JoinHost(host, *match.hostName);
      continue;
    }
    std::string missing = JoinHost(host, split.parts[i]);
    std::string wanted = missing;
    for (std::size_t j = i + 1; j < split.parts.size(); ++j) wanted = JoinHost(wanted, split.parts[j]);
    if (match.error == dos_error::kAccessDenied) return dos + " -> " + wanted + " (" + host + " may not be read)";
    if (i + 1 < split.parts.size()) return dos + " -> " + wanted + " (no directory " + missing + ")";
    bool directory = !dos.empty() && IsDosSeparator(dos.back());
    return dos + " -> " + wanted + (directory ? " (no such directory)" : " (no such file)");
  }
  return dos + " -> " + host;
}

std::string HostSpelling(std::string_view dosPath) {
  HostPath host = ResolveExisting(dosPath);
  if (host.error != 0) return {};
  std::string spelt(TrimDosPath(dosPath));
  struct Span {
    std::size_t at, size;
  };
  std::vector<Span> names;
  for (std::size_t at = spelt.size() >= 2 && spelt[1] == ':' ? 2 : 0; at < spelt.size();) {
    std::size_t end = at;
    while (end < spelt.size() && !IsDosSeparator(spelt[end])) ++end;
    std::string_view name(spelt.data() + at, end - at);
    if (name == "." || name == "..") return spelt;
    if (!name.empty()) names.push_back({at, end - at});
    at = end + 1;
  }
  // The host path ends in the same names, in the same order.
  std::string_view rest = host.path;
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    std::size_t slash = rest.rfind('/');
    if (slash == std::string_view::npos) return spelt;
    spelt.replace(name->at, name->size, rest.substr(slash + 1));
    rest = rest.substr(0, slash);
  }
  return spelt;
}

std::string HostToDos(std::string_view hostPath) {
  std::string path = NormalHost(hostPath);
  char letter = 0;
  std::string root;
  for (char drive = 'A'; drive <= 'Z'; ++drive) {
    std::string mapped = DriveRoot(drive);
    if (mapped.empty()) continue;
    std::error_code failed;
    std::string resolved = std::filesystem::weakly_canonical(mapped, failed).string();
    for (const std::string& candidate : {mapped, resolved})
      if (!candidate.empty() && IsUnder(path, candidate) && (letter == 0 || candidate.size() > root.size())) {
        letter = drive;
        root = candidate;
      }
  }
  // Outside every drive (Z: mapped elsewhere): the rooted form, which
  // resolves to the same host path.
  std::string rest = letter == 0 ? path.substr(1) : path.substr(std::min(path.size(), root.size() + (root != "/")));
  std::replace(rest.begin(), rest.end(), '/', '\\');
  return letter == 0 ? "\\" + rest : std::string(1, letter) + ":\\" + rest;
}

bool LinksOutOfDrives(const std::string& hostPath) {
  struct stat facts {};
  if (::lstat(hostPath.c_str(), &facts) != 0 || !S_ISLNK(facts.st_mode)) return false;
  std::error_code failed;
  std::string target = std::filesystem::canonical(hostPath, failed).string();
  if (failed) return false;  // a link to nothing is no file at all
  for (char drive = 'A'; drive <= 'Z'; ++drive) {
    if (DriveSetting(drive).empty()) continue;
    const std::string& root = DriveRoot(drive);
    std::string resolved = std::filesystem::weakly_canonical(root, failed).string();
    if (IsUnder(target, root) || (!failed && IsUnder(target, resolved))) return false;
  }
  return true;
}

void ForgetDirectoryListings() {
  // A settled listing's time stamp lies so far back that any change since,
  // by whichever program, carries another one, and every use compares it:
  // only the unsettled could hide a change.
  std::erase_if(directoryCache.listings, [](const auto& kept) { return !kept.second.settled; });
}

bool IsDos83Name(std::string_view name) {
  std::size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || extension.size() > 3) return false;
  if (dot != std::string_view::npos && extension.empty()) return false;
  return std::all_of(base.begin(), base.end(), IsDosNameChar) &&
         std::all_of(extension.begin(), extension.end(), IsDosNameChar);
}

}  // namespace zet
