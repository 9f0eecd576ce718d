#include "platform/temporary_directory.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <vector>

#include "platform/services.h"

namespace zet {

namespace {

inline constexpr int kAttempts = 100;

std::string TemporaryBase() {
  std::error_code failed;
  std::filesystem::path base = std::filesystem::temp_directory_path(failed);
  return failed ? std::string() : base.string();
}

/// The pid in "PID-N" (what follows "PREFIX-"); 0 when it is no such name.
long PidOf(std::string_view rest) {
  std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos) return 0;
  std::string digits(rest.substr(0, dash));
  if (digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  return ::strtol(digits.c_str(), nullptr, 10);
}

/// Removes `dir`/`name` when it is a leftover of ours.
void RemoveIfLeftover(const std::string& dir, const std::string& name, std::size_t prefixLength) {
  long pid = PidOf(std::string_view(name).substr(prefixLength));
  if (pid <= 0 || pid == ::getpid()) return;
  if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) return;
  std::string path = JoinHost(dir, name);
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat facts {};
  if (!fd.IsOpen() || ::fstat(fd.Get(), &facts) != 0 || facts.st_uid != ::geteuid()) return;
  if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) return;
  std::error_code failed;
  std::filesystem::remove_all(path, failed);
}

void RemoveLeftovers(const std::string& base, const std::string& prefix) {
  std::vector<std::string> names;
  auto take = [&](std::string_view name, EntryType) {
    if (name.starts_with(prefix)) names.emplace_back(name);
  };
  if (!services.files->readDirectory(base, take)) return;
  for (const std::string& name : names) RemoveIfLeftover(base, name, prefix.size());
}

}  // namespace

TemporaryDirectory::TemporaryDirectory(std::string_view prefix) {
  std::string base = TemporaryBase();
  if (base.empty()) return;
  std::string named = std::string(prefix) + "-";
  RemoveLeftovers(base, named);
  named += std::to_string(::getpid()) + "-";
  std::random_device random;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string candidate = JoinHost(base, named + std::to_string(random()));
    if (::mkdir(candidate.c_str(), 0700) != 0) {
      if (errno == EEXIST) continue;
      return;
    }
    UniqueFd fd(::open(candidate.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.IsOpen() || ::fchmod(fd.Get(), 0700) != 0) {
      ::rmdir(candidate.c_str());
      return;
    }
    // Where the file system locks no directory, the pid alone keeps it.
    ::flock(fd.Get(), LOCK_EX);
    path_ = std::move(candidate);
    lock_ = std::move(fd);
    return;
  }
}

TemporaryDirectory::~TemporaryDirectory() {
  if (path_.empty()) return;
  std::error_code failed;
  std::filesystem::remove_all(path_, failed);
}

}  // namespace zet
