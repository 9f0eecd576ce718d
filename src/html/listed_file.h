#pragma once
// Where a listed file lies on disk, and its cell in an area page.
#include <optional>
#include <string>
#include <string_view>

#include "tribbs/area_directories.h"

namespace zet {

/// The area's Path, then its ten extra directories, each + "\" + name; the
/// last directory holding the file gives its location.
std::optional<AreaFile> FindListedFile(const AreaFiles& files, std::string_view name);
/// The file cell at the end of `out`: the name, or with FORSYSOP a link to
/// the file on disk, looked up in `files`.
void AppendFileCell(std::string& out, std::string_view name, const AreaFiles& files);

}  // namespace zet
