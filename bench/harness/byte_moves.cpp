/*
 * Records file operations as lines of text and later replays them with plain system calls. The
 * ByteMoves methods only append to steps and touch no file; CarryOut reads such a plan back, picks
 * a helper by the first word and stops at the first step that fails. One 64 KiB block serves all
 * steps, both as the buffer for reads and as the source of writes, so written files have the right
 * size but arbitrary content.
 */
#include "harness/byte_moves.h"

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace zet::bench {

namespace {

constexpr std::size_t kBlock = 64 * 1024;

// Each read overwrites the block and the data is dropped. The loop ends on 0 at the end of the
// file or on -1 for an error, so got tells the two apart; an empty file counts as read.
bool ReadAll(const std::string& file, std::vector<char>& block) {
  int fd = ::open(file.c_str(), O_RDONLY);
  if (fd < 0) return false;
  ssize_t got;
  while ((got = ::read(fd, block.data(), block.size())) > 0) {
  }
  ::close(fd);
  return got == 0;
}

bool ListDir(const std::string& dir) {
  DIR* stream = ::opendir(dir.c_str());
  if (stream == nullptr) return false;
  while (::readdir(stream) != nullptr) {
  }
  ::closedir(stream);
  return true;
}

bool OpenAll(const std::string& dir) {
  DIR* stream = ::opendir(dir.c_str());
  if (stream == nullptr) return false;
  bool opened = true;
  struct stat facts;
  for (const dirent* entry; opened && (entry = ::readdir(stream)) != nullptr;) {
    // This also passes over "." and "..", which are directories.
    if (entry->d_type == DT_DIR) continue;
    // Opening relative to the directory's own descriptor avoids building a full path for each
    // entry.
    int fd = ::openat(::dirfd(stream), entry->d_name, O_RDONLY);
    opened = fd >= 0 && ::fstat(fd, &facts) == 0 && ::close(fd) == 0;
  }
  ::closedir(stream);
  return opened;
}

// The child gets an empty environment and its path is used as given, without a PATH search.
// Success needs a normal exit with code 0; an end by signal counts as failure.
bool RunChild(const std::string& program) {
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  char* envp[] = {nullptr};
  pid_t pid;
  int status = 0;
  return ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp) == 0 &&
         ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool WriteAll(const std::string& file, std::uintmax_t size, const std::vector<char>& block, bool sync = false) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  for (std::uintmax_t left = size; left > 0;) {
    // 150,000 bytes go out as 65,536, 65,536 and 18,928. A size of 0 skips the loop and leaves an
    // empty file.
    std::size_t n = left < block.size() ? static_cast<std::size_t>(left) : block.size();
    if (::write(fd, block.data(), n) != static_cast<ssize_t>(n)) {
      ::close(fd);
      return false;
    }
    left -= n;
  }
  // The sync has to come before the close, while the descriptor is still valid.
  if (sync && ::fsync(fd) != 0) {
    ::close(fd);
    return false;
  }
  return ::close(fd) == 0;
}

bool PublishAll(const std::string& file, std::uintmax_t size, const std::vector<char>& block) {
  std::size_t slash = file.rfind('/');
  std::string dir = slash == std::string::npos ? "." : file.substr(0, slash);
  // The work file lies in the target's directory, since rename cannot cross file systems. For
  // "out/list.txt" it is "out/.baseline-work".
  std::string work = dir + "/.baseline-work";
  // The data is synced before the rename, so after a crash the final name does not stand for a
  // half-written file. Syncing the directory afterwards makes the new name itself durable.
  if (!WriteAll(work, size, block, true) || ::rename(work.c_str(), file.c_str()) != 0) return false;
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

bool AppendLines(const std::string& file, std::uintmax_t count, std::uintmax_t size,
                 const std::vector<char>& block) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
  if (fd < 0) return false;
  bool written = true;
  for (std::uintmax_t k = 0; k < count && written; ++k) {
    // The remainder is spread one byte each over the first lines: 10 bytes in 3 lines are written
    // as 4, 3 and 3. With a count of 0 the loop is not entered, so nothing is divided by zero.
    std::size_t n = static_cast<std::size_t>(size / count + (k < size % count ? 1 : 0));
    written = ::write(fd, block.data(), n) == static_cast<ssize_t>(n);
  }
  // Closing comes first in the expression so that it also happens after a failed write.
  return ::close(fd) == 0 && written;
}

}  // namespace

// CarryOut splits a line at whitespace, so the paths given to these methods must contain none.
void ByteMoves::Read(const std::filesystem::path& file) { steps += "read " + file.string() + "\n"; }

void ByteMoves::ReadDir(const std::filesystem::path& dir) { steps += "readdir " + dir.string() + "\n"; }

void ByteMoves::Write(const std::filesystem::path& file, std::uintmax_t size) {
  steps += "write " + file.string() + " " + std::to_string(size) + "\n";
}

void ByteMoves::Publish(const std::filesystem::path& file, std::uintmax_t size) {
  steps += "publish " + file.string() + " " + std::to_string(size) + "\n";
}

void ByteMoves::Lines(const std::filesystem::path& file, std::uintmax_t count, std::uintmax_t size) {
  steps += "lines " + file.string() + " " + std::to_string(count) + " " + std::to_string(size) + "\n";
}

void ByteMoves::Delete(const std::filesystem::path& file) { steps += "delete " + file.string() + "\n"; }

void ByteMoves::OpenAll(const std::filesystem::path& dir) { steps += "openall " + dir.string() + "\n"; }

void ByteMoves::Run(const std::filesystem::path& program) { steps += "run " + program.string() + "\n"; }

void ByteMoves::WriteThroughPart(const std::filesystem::path& part, const std::filesystem::path& list,
                                 std::uintmax_t size) {
  // The order is fixed: the part must exist before it is read and must have been read before it is
  // deleted.
  Write(part, size);
  Read(part);
  Delete(part);
  Publish(list, size);
}

int CarryOut(const std::filesystem::path& plan) {
  std::ifstream in(plan);
  std::vector<char> block(kBlock, 'x');
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string step, path;
    std::uintmax_t size = 0, more = 0;
    // Numbers that a step does not have stay 0. For "lines", size holds the number of writes and
    // more the total bytes.
    words >> step >> path >> size >> more;
    // A word not listed here, or a blank line, counts as a failed step.
    bool done = step == "read"      ? ReadAll(path, block)
                : step == "readdir" ? ListDir(path)
                : step == "write"   ? WriteAll(path, size, block)
                : step == "publish" ? PublishAll(path, size, block)
                : step == "lines"   ? AppendLines(path, size, more, block)
                : step == "delete"  ? ::unlink(path.c_str()) == 0
                : step == "openall" ? OpenAll(path)
                : step == "run"     ? RunChild(path)
                                    : false;
    if (!done) {
      std::fprintf(stderr, "baseline step failed: %s\n", line.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace zet::bench
