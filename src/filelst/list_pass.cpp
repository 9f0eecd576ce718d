#include "filelst/list_pass.h"

#include <string>

#include "filelst/filelst_state.h"
#include "filelst/list_row.h"
#include "filelst/list_source.h"
#include "filelst/new_list.h"
#include "filelst/reconcile_list.h"
#include "filelst/sort_file_list.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/errors.h"
#include "frame/file_helpers.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "platform/cp437.h"
#include "platform/file_failure.h"
#include "platform/file_stamp.h"
#include "platform/list_lock.h"
#include "platform/output_target.h"
#include "platform/terminal.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

struct Pass {
  std::int32_t area = 0;
  bool reconcile = false;  ///< the maintenance runs
  bool sort = false;       ///< SORTLST
};

enum class PassEnd { Done, ListChanged };

bool HasDrive(std::string_view path) { return path.find(':') != std::string_view::npos; }

void SortHeading(const Pass& pass) {
  StatusLine();
  ConsoleWriteLn(std::string("■ Sorting   area : "_cp) + IntText(pass.area));
  rows.StatusRow = WhereY();
}

void LogSortOutcome(SortOutcome outcome) {
  LogLine("  + Sorting " + StripBlanks(board.area.ListPath));
  if (outcome == SortOutcome::Sorted) LogLine("    - Done !" + NotDone());
  else if (outcome == SortOutcome::TooManyEntries) LogLine("   - Too Many Files to sort .. aborted");
  else LogLine("   - Already Sorted .... No works");
}

/// The list's lock; false, with a "  ! " line, when something else than a
/// plain file lies at the lock file's name (a stranger's link). A lock
/// file that cannot be made ends the run as a list that cannot be written
/// would; where the list's directory is missing there is nothing to lock.
bool LockList(ListLock& lock) {
  if (run.DryRun) return true;
  const std::string& listPath = board.area.ListPath;
  lock = TakeListLock(listPath, [&] {
    StatusMessage("■ Waiting for another run"_cp);
    TerminalFlush(console.screen);
    LogLine("  - Waiting for another run on " + StripBlanks(listPath));
  });
  if (lock.fd.IsOpen() || lock.noDirectory) return true;
  if (lock.notPlain) {
    LogLine("  ! " + lock.dosPath + " is not a plain file : " + StripBlanks(listPath) + " left alone");
    return false;
  }
  CheckDos(NoteFileResult(lock.dosPath, lock.error));
  return false;
}

/// The list there is to read: false when there is none (a missing list the
/// maintenance could not create, or one the sort alone finds missing).
bool ListToRead(const Pass& pass) {
  const std::string& listPath = board.area.ListPath;
  if (FileExists(listPath)) return true;
  return pass.reconcile && CreateMissingList(listPath);
}

/// An upload's entry the board appended to the old list between the last
/// look at it and the rename goes on to the new list, as if it had come
/// just after.
void KeepLateEntries(ListSource& source) {
  std::string late = source.AppendedPast(fileList.listStamp.size);
  if (late.empty()) return;
  TextOut list;
  CheckDos(list.Append(board.area.ListPath));
  list.Write(late);
  list.Close();
  LogLine("  - " + StripBlanks(board.area.ListPath) + " grew while it was put in place : its new entries kept");
}

/// FILES.BAK, when the pass keeps it, then the new list put in place, both
/// synced before either is renamed; false when the list is no longer the
/// one the pass read.
bool Publish(const Pass& pass, ListSource& source, SortOutcome outcome, bool backupThere, PublishSet& set) {
  bool unchanged = true;
  auto stillWanted = [&unchanged] { return unchanged = StampOf(board.area.ListPath) == fileList.listStamp; };
  bool changed = ListChanged() || outcome == SortOutcome::Sorted;
  if (changed || (pass.sort && !backupThere)) source.KeepBackup();
  KeepNewList();
  PublishOrFail(set, stillWanted);
  DropNewList();
  if (unchanged) KeepLateEntries(source);
  return unchanged;
}

PassEnd RunPass(const Pass& pass) {
  const std::string& listPath = board.area.ListPath;
  if (!ListToRead(pass)) {
    if (pass.sort) SortHeading(pass);
    return PassEnd::Done;
  }
  fileList.listStamp = StampOf(listPath);
  const bool backupThere = FileExists(BackupName(listPath));
  PublishSet set(SetBarrier::EachFile);
  ListSource source;
  // A dry run has not made the missing list: there is nothing to read.
  if (!(run.DryRun && fileList.listCreated)) source.Open(listPath, set);
  OpenNewList(listPath, pass.reconcile, pass.sort, set);
  if (pass.reconcile) ReconcileList(source);
  else
    for (std::string line; source.Next(line);) WriteListLine(line);
  SortOutcome outcome = SortOutcome::AlreadySorted;
  if (pass.sort) {
    SortHeading(pass);
    outcome = SortNewList(listPath, static_cast<std::int16_t>(board.area.SortType));
  }
  if (!run.DryRun && !Publish(pass, source, outcome, backupThere, set)) return PassEnd::ListChanged;
  if (pass.reconcile) LogCounts();
  if (pass.sort) LogSortOutcome(outcome);
  return PassEnd::Done;
}

}  // namespace

void MaintainList(std::int32_t n) {
  StartReconcile();
  const std::string& listPath = board.area.ListPath;
  const FileListSettings& s = fileList.settings;
  const Pass pass{n, !s.SortOnly && HasDrive(listPath), s.SortLst};
  if (!pass.reconcile && !pass.sort) return;
  ListLock lock;
  bool leftAlone = !HasDrive(listPath) || (pass.reconcile && !AnyAreaDirectoryReadable()) || !LockList(lock);
  if (leftAlone) {
    if (pass.sort) SortHeading(pass);
    return;
  }
  std::string shown = StripBlanks(listPath);
  for (int read = 1; RunPass(pass) == PassEnd::ListChanged; ++read) {
    if (read == 2) {
      LogLine("  ! " + shown + " changed while it was rewritten, left alone");
      return;
    }
    LogLine("  - " + shown + " changed while it was rewritten : read again");
    fileList.counts = {};
    ShowListCounts();
  }
}

}  // namespace zet
