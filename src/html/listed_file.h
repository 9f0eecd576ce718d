#pragma once
// Where a listed file lies on disk, and its cell in an area page.
#include <optional>
#include <string>
#include <string_view>

namespace zet {

/// The area's Path, then its ten extra directories, each + "\" + name; the
/// last directory holding the file gives its location.
std::optional<std::string> FindListedFile(std::string_view name);
/// The file cell: the name, or with FORSYSOP a link to the file on disk.
std::string FileCell(std::string_view name);

}  // namespace zet
