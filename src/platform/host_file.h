#pragma once
// Host files under DOS rules: opens that follow the board's sharing rule,
// host error numbers as DOS error numbers.
#include <cstdint>
#include <string>
#include <string_view>

namespace zet {

/// An open host file descriptor, closed with its owner.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  ~UniqueFd();
  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  int Release();
  /// 0, or the host error number of close().
  int Close();

 private:
  int fd_ = -1;
};

/// Which file an open descriptor is, and its state when it was opened: a
/// name that no longer names it so (the file replaced, moved, its rights
/// or contents changed) must be opened anew.
struct FileIdentity {
  std::uint64_t device = 0, inode = 0;
  std::int64_t changedNs = -1;
  bool operator==(const FileIdentity&) const = default;
};

struct OpenedFile {
  UniqueFd fd;
  int error = 0;  ///< DOS error number, 0 when fd is open
  /// Error 5 came from another process's write lock, which goes away;
  /// any other denial (permissions, not a plain file) stays.
  bool lockedByAnother = false;
  std::string hostPath;   ///< the host name opened, when fd is open
  FileIdentity identity;  ///< of the file opened
  std::int64_t size = 0;  ///< its size at the open

  static OpenedFile Failed(int dosError, bool locked = false) {
    OpenedFile file;
    file.error = dosError;
    file.lockedByAnother = locked;
    return file;
  }
};

enum class OpenFor { Reading, Appending };

/// Opens an existing plain file (resolved host path) under the sharing rule.
OpenedFile OpenExisting(const std::string& hostPath, OpenFor purpose);
/// Creates a file or empties the existing one, under the same rule.
OpenedFile OpenForCreate(const std::string& hostPath);

/// DOS error number of a host errno value (ENOENT counts as `missing`).
int DosErrorOf(int hostError, int missing = 2);

bool HostExists(const std::string& hostPath);
/// The host name still names the plain file of `identity`, unchanged; its
/// size now into `size`.
bool StillNames(const std::string& hostPath, const FileIdentity& identity, std::int64_t& size);
/// Both host paths name one existing file or directory (links and case
/// variants resolved by the system).
bool SameHostEntry(const std::string& a, const std::string& b);
/// Modification time in nanoseconds, -1 when the path does not exist.
std::int64_t ModifiedNs(const std::string& hostPath);

std::string JoinHost(std::string_view dir, std::string_view name);
/// The same in place: `dir` becomes the joined path.
void AppendHostName(std::string& dir, std::string_view name);
/// Directory part of a host path ("/" for a name right under the root).
std::string HostParent(std::string_view hostPath);
std::string_view HostBaseName(std::string_view hostPath);

}  // namespace zet
