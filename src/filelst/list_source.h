#pragma once
// The list as an area's pass reads it: once, through the one descriptor the
// pass holds, never from a file another run could rewrite meanwhile. Each
// line is copied, as it is read, into the work file of the list's backup
// (FILES.BAK beside FILES.LST), which is put in place only when the pass
// keeps it: until then the earlier backup stays whole.
#include <string>
#include <string_view>

#include "platform/dos_file.h"

namespace zet {

class ListSource {
 public:
  /// Opens the list and, unless a dry run, the backup's work file, to be
  /// published with `set`.
  void Open(std::string_view listPath, PublishSet& set);
  /// The next line (at most 255 characters) into `line`; false at the end
  /// or when nothing was opened.
  bool Next(std::string& line);
  /// The backup, of every line read, goes to its set, ahead of the new
  /// list: the set's renames put it in place first.
  void KeepBackup();
  /// What the board appended to the list read, past its `size` at the read:
  /// after the new list took its name, the entries it came too late for.
  std::string AppendedPast(std::int64_t size) { return list_.IsOpen() ? list_.BytesFrom(size) : std::string(); }

 private:
  TextIn list_;
  TextOut backup_;
};

}  // namespace zet
