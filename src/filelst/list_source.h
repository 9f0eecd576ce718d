#pragma once
// The list as an area's pass reads it: once, through the one descriptor the
// pass holds, never from a file another run could rewrite meanwhile. Each
// line is copied, as it is read, into the work file of the list's backup
// (FILES.BAK beside FILES.LST), which is put in place only when the pass
// keeps it: until then the earlier backup stays whole.
#include <functional>
#include <string>
#include <string_view>

#include "platform/dos_file.h"

namespace zet {

class ListSource {
 public:
  /// Opens the list and, unless a dry run, the backup's work file.
  void Open(std::string_view listPath);
  /// The next line (at most 255 characters) into `line`; false at the end
  /// or when nothing was opened.
  bool Next(std::string& line);
  /// The backup, of every line read, replaces the earlier one, unless
  /// `unchanged` says, right before the rename, that the list is no longer
  /// the one read.
  bool PublishBackup(const std::function<bool()>& unchanged);

 private:
  TextIn list_;
  TextOut backup_;
};

}  // namespace zet
