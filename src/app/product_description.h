#pragma once
#include <string_view>

namespace zet {

/// FILE_ID.DIZ in the current directory: the program's own 40-column box.
void WriteProductDescription(std::string_view name, std::string_view version);

}  // namespace zet
