#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace zet {

/// The name is not empty and names a file that can be opened for reading.
bool FileExists(std::string_view name);
/// Same drive, directory and name with the extension ".BAK".
std::string BackupName(std::string_view path);
/// Line-by-line text copy of `path` under its ".BAK" name; returns that name.
/// `eachLine`, when given, sees every line as it is copied.
std::string BackupCopy(std::string_view path, const std::function<void(std::string_view)>& eachLine = {});
void DeleteBackup(std::string_view path);

}  // namespace zet
