#pragma once
// FILELST's part of the directory search: files the list does not name are
// added to it or erased from the disk.
#include <string_view>

namespace zet {

struct CurrentArea;
struct FileListRun;

/// SearchAreaDirs with FILELST's action for every file.
void SearchUnlistedFiles(FileListRun& fileList, const CurrentArea& area);
/// Appends an entry for dir\name with the file's size, date and description.
void AddListEntry(FileListRun& fileList, std::string_view dir, std::string_view name);
/// Erases an unlisted file; one that cannot be opened is left alone.
void EraseFromDisk(FileListRun& fileList, std::string_view dir, std::string_view name);

}  // namespace zet
