#include "filelst/unlisted_files.h"

#include <set>
#include <string>
#include <vector>

#include "filelst/describe_file.h"
#include "filelst/directory_search.h"
#include "filelst/filelst_state.h"
#include "filelst/list_row.h"
#include "filelst/new_list.h"
#include "frame/console.h"
#include "frame/errors.h"
#include "frame/progress.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "lists/list_columns.h"
#include "platform/dos_file.h"
#include "platform/dos_name.h"
#include "platform/dos_path.h"
#include "platform/file_stamp.h"
#include "tribbs/area_directories.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

void ReportOnce(FileListRun& fileList, const std::string& where, std::string_view why) {
  if (fileList.reportedHidden.insert(where).second) LogLine("  ! " + where + std::string(why));
}

// Host files DOS could not tell apart or show, and links out of the drives,
// are never added or erased; the operator hears once why they are missing
// from the list.
void StartListDirectory(FileListRun& fileList, std::string_view dir, const NameSearch& names) {
  fileList.directoryCounter = 0;
  fileList.twinNames.clear();
  for (const std::string& name : names.outside)
    ReportOnce(fileList, InDirectory(dir, name), " : a link out of the drives, left alone");
  for (const std::string& name : names.hidden) {
    std::string upper = DosUpper(name);
    if (!IsDos83Name(upper)) {
      ReportOnce(fileList, InDirectory(dir, name), " : not a DOS name, left alone");
      continue;
    }
    fileList.twinNames.insert(upper);
    ReportOnce(fileList, InDirectory(dir, name), " : another name differs only by case, both left alone");
  }
}

// An upload whose entry the board appended since the list was read is no
// unlisted file: while the list is not as read, nothing is erased, and the
// pass reads the list again before it publishes.
bool ListAsRead(const FileListRun& fileList, std::string_view listPath) {
  return StampOf(listPath) == fileList.listStamp;
}

void VisitListFile(FileListRun& fileList, std::string_view listPath, std::string_view dir, std::string_view name) {
  ProcessingTick(fileList.walk.tick);
  ConsoleWrite(" S:" + ZeroPad3(fileList.directoryCounter));
  ++fileList.directoryCounter;
  if (fileList.twinNames.contains(std::string(name))) return;
  if (!IsListableName(name) || IsInList(fileList.newList, name)) return;
  std::string shown(name);
  if (fileList.settings.Add2Lst) {
    LogLine("     file =" + shown + " not found in list, added in list" + NotDone());
    AddListEntry(fileList, dir, name);
  } else if (!fileList.listCreated && ListAsRead(fileList, listPath)) {
    LogLine("     file =" + shown + " not found in list, removed from hd" + NotDone());
    EraseFromDisk(fileList, dir, name);
  }
}

}  // namespace

void SearchUnlistedFiles(FileListRun& fileList, const CurrentArea& area) {
  // A list that had to be created names nothing: erasing what it does not
  // name would empty the area.
  if (fileList.listCreated && !fileList.settings.Add2Lst)
    LogLine("  ! The list was missing : files not in it are kept on disk");
  auto start = [&fileList](std::string_view dir, const NameSearch& names) { StartListDirectory(fileList, dir, names); };
  auto visit = [&fileList, &area](std::string_view dir, std::string_view name) {
    VisitListFile(fileList, area.ListPath, dir, name);
  };
  SearchAreaDirs(area, {"  + Searching on HD for files not in FILES.LST", start, visit});
}

void AddListEntry(FileListRun& fileList, std::string_view dir, std::string_view name) {
  ++fileList.counts.addedToList;
  ShowListCounts(fileList.counts);
  std::string path = InDirectory(dir, name);
  FileFacts facts = StatFile(path);
  CheckDos(facts.error);
  std::string head = EntryHead(StripBlanks(name), facts.size, ListDateOf(facts.time));
  // A dry run runs no archiver: the entry gets the fixed texts.
  std::optional<std::vector<std::string>> texts = run.DryRun ? FixedTexts() : DescribeFile(path);
  if (!texts) {
    // Its archiver was stopped: the file stays unlisted, and the next run
    // reads its description.
    --fileList.counts.addedToList;
    ShowListCounts(fileList.counts);
    LogLine("  ! " + path + " : its archiver was stopped by a signal : left for the next run");
    LogWhere(path);
    return;
  }
  for (std::size_t i = 0; i < texts->size(); ++i)
    WriteListLine(fileList.newList,
                  (i == 0 ? head : std::string(kWrittenEntry.descriptionFirst - 1, ' ')) + (*texts)[i]);
}

void EraseFromDisk(FileListRun& fileList, std::string_view dir, std::string_view name) {
  std::string path = InDirectory(dir, name);
  if (!CanOpenForReading(path)) return;
  if (!run.DryRun) CheckDos(EraseFile(path));
  ++fileList.counts.deletedFromDisk;
  ShowListCounts(fileList.counts);
}

}  // namespace zet
