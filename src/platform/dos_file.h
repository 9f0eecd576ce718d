#pragma once
// DOS file services over host files. Opens of existing files follow the
// sharing rule of the board: a file over which another process holds a POSIX
// write lock (fcntl F_WRLCK) is "access denied" (DOS error 5).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zet {

/// DOS packed date and time of a file, from its modification time in local
/// time: seconds in steps of two, years 1980 to 2107 (others clamped).
struct DosDateTime {
  int year = 1980, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const DosDateTime&) const = default;
};

struct FoundFile {
  std::string name;  ///< upper-cased 8.3 name
  std::int32_t size = 0;  ///< 32-bit: a larger file reads as 2147483647
  DosDateTime time;
};

/// How a created file reaches its name. InPlace empties the file and writes
/// it there. Whole writes it beside its name and puts it in place only at
/// Close(), synced to disk: until then, and for ever when the run ends
/// without Close() (an error, a signal), the old file stays as it was.
enum class Publish { InPlace, Whole };

/// Whole outputs published together (output_target.h).
class PublishSet;

/// Text file read line by line. A line is at most 255 characters, the rest of
/// a longer line is skipped; CR LF, CR and LF each end a line; Ctrl-Z ends
/// the file. The lines are read many at once, as many as the read buffer
/// holds whole, and handed out from there one by one or all together.
/// Reading a file that is not open ends the run with I/O error 103, a failed
/// read with 100.
class TextIn {
 public:
  TextIn();
  ~TextIn();
  TextIn(const TextIn&) = delete;
  TextIn& operator=(const TextIn&) = delete;

  /// 0 or a DOS error number; the file is then not open.
  int Open(std::string_view dosPath);
  bool IsOpen() const;
  /// True at the physical end or at a Ctrl-Z.
  bool AtEnd();
  /// Next line without its line end; empty at the end.
  std::string ReadLine();
  /// The lines read at once that are not yet handed out (at least one;
  /// none at the end), for readers of long lists. Valid until the next
  /// read or close.
  std::span<const std::string_view> NextLines();
  /// The bytes of the open file from `offset` to its end as it is now,
  /// whatever was read: what another program appended since.
  std::string BytesFrom(std::int64_t offset);
  void Close();

 private:
  struct Impl;
  /// The file's state for the next read: it must be open, and a signal
  /// received ends the run here.
  Impl& Reading();
  std::unique_ptr<Impl> impl_;
};

/// Bytes a text file is read in at once: a file area's whole FILES.LST, as a rule.
inline constexpr std::size_t kTextReadSize = 128 * 1024;
/// Lines NextLines hands out at most: a buffer of empty lines must not grow
/// them to a line per byte.
inline constexpr std::size_t kMaxLinesAtOnce = 1024;

/// Calls `each` with every line of the file from here on, the lines read
/// many at once.
template <class Each>
void ForEachLine(TextIn& file, Each each) {
  for (auto lines = file.NextLines(); !lines.empty(); lines = file.NextLines())
    for (std::string_view line : lines) each(line);
}

/// Text file written with CR LF line ends, buffered. Writing a file that is
/// not open ends the run with I/O error 103, a failed write with 101.
class TextOut {
 public:
  TextOut();
  ~TextOut();
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;

  /// Creates (replacing) the file; 0 or a DOS error number. A file another
  /// process holds write-locked is left alone (5), as for every open.
  int Create(std::string_view dosPath, Publish mode = Publish::InPlace);
  /// Creates the file whole, as a member of `set`: Close() leaves it under
  /// its work name, and the set puts it in place with the others.
  int Create(std::string_view dosPath, PublishSet& set);
  /// Opens an existing file for writing at its end; 0 or a DOS error number.
  int Append(std::string_view dosPath);
  bool IsOpen() const;
  void Write(std::string_view text);
  void WriteLine(std::string_view text);
  /// Writes what is buffered to the file now (a failure is I/O error 101).
  void Flush();
  /// Flushes and closes (publishing a whole file); a failed write shows here
  /// as I/O error 101 (thrown). Closing a file that is not open does nothing.
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// Existing file opened for reading blocks or records; a failed read ends the
/// run with I/O error 100, use of a file that is not open with 103.
class BinaryIn {
 public:
  BinaryIn();
  ~BinaryIn();
  BinaryIn(const BinaryIn&) = delete;
  BinaryIn& operator=(const BinaryIn&) = delete;
  BinaryIn(BinaryIn&&) noexcept;
  BinaryIn& operator=(BinaryIn&&) noexcept;

  int Open(std::string_view dosPath);
  /// Open for one more read of a file read again and again: the file open
  /// from the last Open stays in use while its name still names it,
  /// unchanged, and no other process holds it locked, as an open would
  /// find; otherwise it is opened anew.
  int OpenAgain(std::string_view dosPath);
  /// The last Open was denied by another process's write lock, which a
  /// reader may wait for; other denials are permanent.
  bool DeniedByLock() const;
  bool IsOpen() const;
  /// The size at the open: every reader takes it right after opening.
  std::int64_t Size() const;
  void Seek(std::int64_t offset);
  std::int64_t Position() const;
  /// Bytes actually read (short at the end of the file).
  std::size_t Read(void* buffer, std::size_t count);
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// New file written in blocks (block copies, merges).
class BinaryOut {
 public:
  BinaryOut();
  ~BinaryOut();
  BinaryOut(const BinaryOut&) = delete;
  BinaryOut& operator=(const BinaryOut&) = delete;

  int Create(std::string_view dosPath, Publish mode = Publish::InPlace);
  /// As TextOut's, a member of `set`.
  int Create(std::string_view dosPath, PublishSet& set);
  bool IsOpen() const;
  /// Writes all bytes and returns their count; a failed write (a full disk)
  /// ends the run with I/O error 101.
  std::size_t Write(const void* buffer, std::size_t count);
  /// Closes (publishing a whole file); a failure is I/O error 101.
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// 0 or a DOS error number.
int EraseFile(std::string_view dosPath);
/// 0 or a DOS error number; as on DOS an existing target is not replaced
/// (5), and a target on another device is error 17.
int RenameFile(std::string_view fromDos, std::string_view toDos);
/// True for an existing plain file that can be opened for reading.
bool CanOpenForReading(std::string_view dosPath);
/// Size and DOS time of an existing plain file; error 0 when found.
struct FileFacts {
  int error = 0;
  std::int32_t size = 0;
  DosDateTime time;
};
/// The names as a search shows them: a symbolic link out of the drives is
/// not there (2).
FileFacts StatFile(std::string_view dosPath);
/// Both DOS paths name one existing file or directory of the host.
bool SameFile(std::string_view dosA, std::string_view dosB);

/// Find first/next: the plain files matching a DOS wildcard ("DIR\*.*",
/// "C:\FILES\ARJ250A.EXE"), valid 8.3 names only, upper-cased, in name order,
/// no symbolic link out of the drives; nothing when the directory is missing.
std::vector<FoundFile> FindFiles(std::string_view dosPattern);
/// A name a search finds, and the file's name as the host spells it.
struct FoundName {
  std::string name;  ///< upper-cased 8.3 name
  std::string hostName;
};
/// The names alone of the same search, from the directory entries without
/// looking up each file's size and time; the directory is read afresh and
/// its listing not kept, so that walking a thousand large directories keeps
/// no more than one. The same reading tells the files of the whole
/// directory that a search hides (HiddenFiles), and the symbolic links
/// among the names it would show that lead out of the drives
/// (LinksOutOfDrives): those a search does not show either.
struct NameSearch {
  std::vector<FoundName> found;
  std::vector<std::string> hidden;
  std::vector<std::string> outside;  ///< host spellings, in name order
};
NameSearch FindFileNames(std::string_view dosPattern);

/// True for an existing directory whose names can be read.
bool DirectoryReadable(std::string_view dosDirectory);
/// The directory's kept listing is dropped: a walk that is done with it
/// holds no memory for it.
void ForgetDirectory(std::string_view dosDirectory);
/// The plain files of a directory that a search does not show: names that
/// are not valid 8.3 names, and of names that differ only by case all but
/// the one shown. Host spellings, in byte order.
std::vector<std::string> HiddenFiles(std::string_view dosDirectory);

/// Directory part of a DOS path, up to and including its last "\", "/" or ":".
std::string DosDirectoryPart(std::string_view dosPath);

}  // namespace zet
