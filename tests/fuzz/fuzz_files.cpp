/*
 * Keeps one temporary directory per process and writes input files into it. The first call of
 * FuzzDirectory builds the static state, which also points ZETFL_DRIVE_C at the directory.
 * WriteFuzzFile goes through that call, so the drive is set before a file is written, and the
 * state's destructor removes the directory at normal exit.
 */
#include "fuzz_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace zet::fuzz {

namespace fs = std::filesystem;

namespace {

// Files in memory where Linux offers it: a reader's input is rewritten for
// every run, ten times faster than on a disk.
fs::path FastTemporaryDirectory() {
  std::error_code failed;
  fs::path shared = "/dev/shm";
  return fs::is_directory(shared, failed) ? shared : fs::temp_directory_path();
}

std::string MakeFuzzDirectory() {
  std::string pattern = (FastTemporaryDirectory() / "zetfl-fuzz-XXXXXX").string();
  // mkdtemp replaces the X's in place, so from here on pattern is the real path.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  ::setenv("ZETFL_DRIVE_C", pattern.c_str(), 1);
  return pattern;
}

struct FuzzDirectoryState {
  std::string path = MakeFuzzDirectory();
  ~FuzzDirectoryState() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

}  // namespace

const std::string& FuzzDirectory() {
  static FuzzDirectoryState state;
  return state.path;
}

void WriteFuzzFile(const std::string& name, std::string_view bytes) {
  fs::path file = fs::path(FuzzDirectory()) / name;
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace zet::fuzz
