#pragma once
#include <string>
#include <string_view>

namespace zet {

/// The name is not empty and names a file that can be opened for reading.
bool FileExists(std::string_view name);
/// Same drive, directory and name with the extension ".BAK".
std::string BackupName(std::string_view path);

}  // namespace zet
