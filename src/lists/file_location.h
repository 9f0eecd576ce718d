#pragma once
// Where a listed file lies on disk, for the links to it.
#include <optional>
#include <string_view>

#include "tribbs/area_directories.h"

namespace zet {

/// The area's Path, then its ten extra directories, each + "\" + name; the
/// last directory holding the file gives its location.
std::optional<AreaFile> FindListedFile(const AreaFiles& files, std::string_view name);
/// The location below its drive: "C:\FILES\UTIL\ARJ.EXE" gives
/// "FILES\UTIL\ARJ.EXE".
std::string_view WithoutDrive(std::string_view location);

}  // namespace zet
