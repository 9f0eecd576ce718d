#include "filelst/reconcile_list.h"

#include <optional>
#include <string>

#include "filelst/filelst_state.h"
#include "filelst/list_row.h"
#include "filelst/new_list.h"
#include "filelst/unlisted_files.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/errors.h"
#include "frame/progress.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "lists/entry_fields.h"
#include "platform/cp437.h"
#include "platform/dos_name.h"
#include "platform/held_directories.h"
#include "platform/dos_path.h"
#include "tribbs/area_directories.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

/// The entry's name as FindOnDisk takes it: columns 1-12 up to a double blank.
std::string ListedName(std::string_view line) { return CutAtDoubleBlank(NameColumns(line)); }

/// A listed file that is still there: its line as it stays or is rewritten.
void WriteCheckedEntry(FileListRun& fileList, const std::string& line, const FileFacts& disk) {
  std::string diskDate = ListDateOf(disk.time);
  bool dateDiffers = DateColumns(line, kFullListColumns) != diskDate;
  bool sizeDiffers = NumberOrZero(WrittenSizeColumns(line)) != disk.size;
  const FileListSettings& s = fileList.settings;
  if (!((dateDiffers && s.ChkDate) || (sizeDiffers && s.ChkSize))) {
    WriteListLine(fileList.newList, line);
    return;
  }
  if (dateDiffers) ++fileList.counts.dateChanged;
  if (sizeDiffers) ++fileList.counts.sizeChanged;
  if (DebugOn()) LogLine("==> ok..");
  std::string rewritten = EntryHead(NameColumns(line), disk.size, diskDate);
  WriteListLine(fileList.newList, rewritten += DescriptionColumns(line));
}

/// The list rebuilt entry by entry. Dropping an entry reads on past its
/// description: the line that ends it is the next one.
void RebuildList(FileListRun& fileList, const CurrentArea& area, ListSource& source) {
  const std::vector<std::string> directories = AreaDirectories(area);
  HoldDirectories held(directories);
  std::string line;
  bool lineWaiting = false;
  while (lineWaiting || source.Next(line)) {
    lineWaiting = false;
    if (IsContinuationLine(line)) {
      WriteListLine(fileList.newList, line);
      continue;
    }
    ++fileList.counts.processed;
    ProcessingTick(fileList.walk.tick);
    ConsoleWrite(" F:" + ZeroPad3(fileList.counts.processed));
    std::string name = ListedName(line);
    std::optional<FoundInArea> found = FindOnDisk(name, directories);
    if (found && found->facts.error != 0) {
      WriteListLine(fileList.newList, line);
      LogLine("    ! " + found->location + " cannot be looked up (DOS error " + IntText(found->facts.error) +
              ") : kept in the list");
      LogWhere(found->location);
      continue;
    }
    if (found) {
      WriteCheckedEntry(fileList, line, found->facts);
      ShowListCounts(fileList.counts);
      continue;
    }
    std::string report = std::string("    ! File Not Found »» "_cp) + name;
    if (!fileList.settings.ModLst) {
      WriteListLine(fileList.newList, line);
      LogLine(report + " (Action = Nothing)");
      continue;
    }
    LogLine(report + std::string(" (Action = «RIP»)"_cp) + NotDone());
    ++fileList.counts.deletedFromList;
    ShowListCounts(fileList.counts);
    while (source.Next(line))
      if (!IsContinuationLine(line)) {
        lineWaiting = true;
        break;
      }
  }
}

// A name that resolves but is no plain file (a directory in its place) is
// gone; one whose directory cannot be read cannot be told gone.
FileFacts ListedFileFacts(std::string_view location) {
  FileFacts facts = StatFile(location);
  if (facts.error == dos_error::kAccessDenied && ResolveExisting(location).error == 0)
    facts.error = dos_error::kFileNotFound;
  return facts;
}

}  // namespace

std::optional<FoundInArea> FindOnDisk(std::string_view name, const std::vector<std::string>& directories) {
  // A name DOS could not show is nowhere: a crafted list cannot reach
  // outside the area's directories.
  if (!IsDos83Name(DosUpper(TrimDosPath(name)))) return std::nullopt;
  return FindInAreaDirectories(directories, TrimDosPath(name), ListedFileFacts);
}

void StartReconcile(FileListRun& fileList, const CurrentArea& area) {
  fileList.counts = {};
  fileList.listCreated = false;
  StatusLine();
  StartListRow(fileList.areaNumber, area.Name, fileList.counts);
}

bool AnyAreaDirectoryReadable(const CurrentArea& area) {
  for (const std::string& dir : AreaDirectories(area))
    if (DirectoryReadable(dir)) return true;
  LogLine("  ! No directory of the area can be read : " + StripBlanks(area.ListPath) + " left alone");
  return false;
}

bool CreateMissingList(FileListRun& fileList, const std::string& listPath) {
  std::string shown = StripBlanks(listPath);
  LogLine("   File " + shown + " non existant");
  if (!run.DryRun) {
    TextOut list;
    int error = list.Create(listPath, Publish::Whole);
    if (error != 0) {
      LogLine("   File " + shown + " not created. Error Code : " + IntText(error));
      return false;
    }
    list.Close();
  }
  LogLine("   File " + shown + " created" + NotDone());
  fileList.listCreated = true;
  return true;
}

void ReconcileList(FileListRun& fileList, const CurrentArea& area, ListSource& source) {
  RebuildList(fileList, area, source);
  SearchUnlistedFiles(fileList, area);
}

void LogCounts(const ReconcileCounts& c) {
  LogLine("   File processed         : " + IntText(c.processed));
  LogLine("        Deleted From List : " + IntText(c.deletedFromList));
  LogLine("        Deleted From HD   : " + IntText(c.deletedFromDisk));
  LogLine("        Added to list     : " + IntText(c.addedToList));
  LogLine("        Size changed      : " + IntText(c.sizeChanged));
  LogLine("        Date changed      : " + IntText(c.dateChanged));
}

bool ListChanged(const ReconcileCounts& c) {
  return c.deletedFromList + c.addedToList + c.sizeChanged + c.dateChanged != 0;
}

}  // namespace zet
