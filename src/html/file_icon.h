#pragma once
#include <string>
#include <string_view>

namespace zet {

struct ListSettings;

/// The icon setting for a listed name: IMGDEF, replaced in this order by
/// the image, music, text and archive icons whose extension class holds the
/// name's extension; the last match wins.
const std::string& FileIcon(const ListSettings& settings, std::string_view name);

}  // namespace zet
