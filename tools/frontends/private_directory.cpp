/*
 * Makes a randomly named directory under the system's temporary directory and deletes it with its
 * contents on destruction. A directory name already taken leads to another try, up to 100 in all;
 * a file-system error ends the tries at once.
 */
#include "private_directory.h"

#include <random>
#include <string>

#include "front_end.h"

namespace zet::frontend {

namespace {
inline constexpr int kAttempts = 100;
}

PrivateDirectory::PrivateDirectory() {
  namespace fs = std::filesystem;
  std::error_code failed;
  fs::path base = fs::temp_directory_path(failed);
  std::random_device random;
  for (int attempt = 0; !failed && attempt < kAttempts; ++attempt) {
    fs::path candidate = base / ("zetfe-" + std::to_string(random()));
    // create_directory makes it or finds it made by someone else; only ours is used.
    if (fs::create_directory(candidate, failed)) {
      fs::permissions(candidate, fs::perms::owner_all, fs::perm_options::replace, failed);
      path_ = candidate;
      return;
    }
  }
  Refuse("cannot make a temporary directory");
}

PrivateDirectory::~PrivateDirectory() {
  // With an error code, a failed removal is ignored instead of being thrown out of the destructor.
  std::error_code failed;
  std::filesystem::remove_all(path_, failed);
}

}  // namespace zet::frontend
