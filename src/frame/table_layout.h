#pragma once
#include <span>
#include <string_view>

namespace zet {

/// An area table: the widths of its columns between the frame's double
/// lines, and its header row.
struct TableLayout {
  std::span<const int> widths;
  std::string_view header;
};

}  // namespace zet
