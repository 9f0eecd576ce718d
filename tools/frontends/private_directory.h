#pragma once
// A temporary directory of the front-end's own, removed with everything in
// it; what killed front-ends left of theirs is removed first.
#include <filesystem>

#include "platform/temporary_directory.h"

namespace zet::frontend {

class PrivateDirectory {
 public:
  /// Refused when it cannot be made.
  PrivateDirectory();
  const std::filesystem::path& Path() const { return path_; }

 private:
  TemporaryDirectory directory_;
  std::filesystem::path path_;
};

}  // namespace zet::frontend
