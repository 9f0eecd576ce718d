#pragma once
// The INDEX directory: emptied when it is named, then receiving the images
// and extra files the section names.
#include <string>
#include <string_view>

namespace zet {

/// Deletes every plain file of the directory (a prefix ending in "\").
void CleanIndexDir(std::string_view directory);
/// Copies the file to the INDEX directory + its name; returns the name, or
/// an empty text (logged with the configuration line) when it is missing.
std::string CopyToIndexDir(std::string_view name);
/// As CopyToIndexDir, the copy named as the pages reference it (lower case).
std::string CopyImageToIndexDir(std::string_view name);
/// Byte copy; does nothing when the source cannot be opened, the target
/// cannot be created or both name the same file.
void CopyFile(std::string_view source, std::string_view target);

}  // namespace zet
