#pragma once
// A listed file's cell in an area page.
#include <optional>
#include <string>
#include <string_view>

#include "html/html_text.h"
#include "lists/file_location.h"

namespace zet {

struct ListSettings;

/// The link under PATH2FIL of a location spelt as the host spells it:
/// `path2fil` in the form of ToUrlPath, then the location below its drive
/// with slashes ("/files/" and "C:\FILES\UTIL\ARJ.EXE" give
/// "/files/FILES/UTIL/ARJ.EXE").
std::string LinkUnderPath2Fil(std::string_view path2fil, std::string_view spelling);
/// The file cell at the end of `out`: the name, or with FORSYSOP a link to
/// the file on disk, looked up in `files`.
void AppendFileCell(std::string& out, const ListSettings& settings, std::string_view name, const AreaFiles& files,
                    PageCharset charset);

}  // namespace zet
