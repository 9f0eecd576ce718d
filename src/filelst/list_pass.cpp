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
  std::int32_t number = 0;
  const CurrentArea& area;
  bool reconcile = false;  ///< the maintenance runs
  bool sort = false;       ///< SORTLST
};

enum class PassEnd { Done, ListChanged };

bool HasDrive(std::string_view path) { return path.find(':') != std::string_view::npos; }

void SortHeading(const Pass& pass) {
  StatusLine();
  ConsoleWriteLn(std::string("■ Sorting   area : "_cp) + IntText(pass.number));
  rows.StatusRow = WhereY();
}

void LogSortOutcome(const Pass& pass, SortOutcome outcome) {
  LogLine("  + Sorting " + StripBlanks(pass.area.ListPath));
  if (outcome == SortOutcome::Sorted) LogLine("    - Done !" + NotDone());
  else if (outcome == SortOutcome::TooManyEntries) LogLine("   - Too Many Files to sort .. aborted");
  else LogLine("   - Already Sorted .... No works");
}

/// The list's lock; false, with a "  ! " line, when something else than a
/// plain file lies at the lock file's name (a stranger's link). A lock
/// file that cannot be made ends the run as a list that cannot be written
/// would; where the list's directory is missing there is nothing to lock.
bool LockList(ListLock& lock, const std::string& listPath) {
  if (run.DryRun) return true;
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
bool ListToRead(FileListRun& fileList, const Pass& pass) {
  const std::string& listPath = pass.area.ListPath;
  if (FileExists(listPath)) return true;
  return pass.reconcile && CreateMissingList(fileList, listPath);
}

/// An upload's entry the board appended to the old list between the last
/// look at it and the rename goes on to the new list, as if it had come
/// just after.
void KeepLateEntries(const FileListRun& fileList, const Pass& pass, ListSource& source) {
  std::string late = source.AppendedPast(fileList.listStamp.size);
  if (late.empty()) return;
  TextOut list;
  CheckDos(list.Append(pass.area.ListPath));
  list.Write(late);
  list.Close();
  LogLine("  - " + StripBlanks(pass.area.ListPath) + " grew while it was put in place : its new entries kept");
}

/// FILES.BAK, when the pass keeps it, then the new list put in place, both
/// synced before either is renamed; false when the list is no longer the
/// one the pass read.
bool Publish(FileListRun& fileList, const Pass& pass, ListSource& source, SortOutcome outcome, bool backupThere,
             PublishSet& set) {
  bool unchanged = true;
  auto stillWanted = [&] { return unchanged = StampOf(pass.area.ListPath) == fileList.listStamp; };
  bool changed = ListChanged(fileList.counts) || outcome == SortOutcome::Sorted;
  if (changed || (pass.sort && !backupThere)) source.KeepBackup();
  KeepNewList(fileList.newList);
  PublishOrFail(set, stillWanted);
  DropNewList(fileList.newList);
  if (unchanged) KeepLateEntries(fileList, pass, source);
  return unchanged;
}

PassEnd RunPass(FileListRun& fileList, const Pass& pass) {
  const std::string& listPath = pass.area.ListPath;
  if (!ListToRead(fileList, pass)) {
    if (pass.sort) SortHeading(pass);
    return PassEnd::Done;
  }
  fileList.listStamp = StampOf(listPath);
  const bool backupThere = FileExists(BackupName(listPath));
  PublishSet set(SetBarrier::EachFile);
  ListSource source;
  // A dry run has not made the missing list: there is nothing to read.
  if (!(run.DryRun && fileList.listCreated)) source.Open(listPath, set);
  OpenNewList(fileList.newList, listPath, pass.reconcile, pass.sort, set);
  if (pass.reconcile) ReconcileList(fileList, pass.area, source);
  else
    for (std::string line; source.Next(line);) WriteListLine(fileList.newList, line);
  SortOutcome outcome = SortOutcome::AlreadySorted;
  if (pass.sort) {
    SortHeading(pass);
    outcome = SortNewList(fileList.newList, listPath, static_cast<std::int16_t>(pass.area.SortType));
  }
  if (!run.DryRun && !Publish(fileList, pass, source, outcome, backupThere, set)) return PassEnd::ListChanged;
  if (pass.reconcile) LogCounts(fileList.counts);
  if (pass.sort) LogSortOutcome(pass, outcome);
  return PassEnd::Done;
}

}  // namespace

void MaintainList(FileListRun& fileList, std::int32_t n, const CurrentArea& area) {
  StartReconcile(fileList, area);
  const std::string& listPath = area.ListPath;
  const FileListSettings& s = fileList.settings;
  const Pass pass{n, area, !s.SortOnly && HasDrive(listPath), s.SortLst};
  if (!pass.reconcile && !pass.sort) return;
  ListLock lock;
  bool leftAlone =
      !HasDrive(listPath) || (pass.reconcile && !AnyAreaDirectoryReadable(area)) || !LockList(lock, listPath);
  if (leftAlone) {
    if (pass.sort) SortHeading(pass);
    return;
  }
  std::string shown = StripBlanks(listPath);
  for (int read = 1; RunPass(fileList, pass) == PassEnd::ListChanged; ++read) {
    if (read == 2) {
      LogLine("  ! " + shown + " changed while it was rewritten, left alone");
      return;
    }
    LogLine("  - " + shown + " changed while it was rewritten : read again");
    fileList.counts = {};
    ShowListCounts(fileList.counts);
  }
}

}  // namespace zet
