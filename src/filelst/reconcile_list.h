#pragma once
// One area's FILES.LST brought in step with the area's directories.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "filelst/list_source.h"
#include "tribbs/area_directories.h"

namespace zet {

struct CurrentArea;
struct FileListRun;
struct ReconcileCounts;

/// Where a listed file lies, and its size and date: the last of the area's
/// `directories` (AreaDirectories) that holds it as a plain file; nothing
/// for a name that is not a valid DOS name or a link out of the drives. A
/// name found nowhere while a directory could not be read gives its
/// location there, with the error.
std::optional<FoundInArea> FindOnDisk(std::string_view name, const std::vector<std::string>& directories);

/// The counts zeroed and the area's row drawn, as every area begins.
void StartReconcile(FileListRun& fileList, const CurrentArea& area);
/// False, with a "  ! " line, when none of the area's directories can be
/// read (a CD-ROM not mounted): every entry would be "not found".
bool AnyAreaDirectoryReadable(const CurrentArea& area);
/// A missing list is made empty; false when it cannot be.
bool CreateMissingList(FileListRun& fileList, const std::string& listPath);
/// The list's lines checked against the disk into the new list, then the
/// files the list does not name added or erased.
void ReconcileList(FileListRun& fileList, const CurrentArea& area, ListSource& source);
/// The counts' lines in the run log.
void LogCounts(const ReconcileCounts& counts);
/// The counts say the list changed (erasing files from the disk does not
/// change it).
bool ListChanged(const ReconcileCounts& counts);

}  // namespace zet
