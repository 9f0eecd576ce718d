#pragma once
// The title box and the area table frame drawn on FullScreen: which title
// and which columns each command word gets.
#include <span>
#include <string_view>

namespace zet {

/// An area table: the widths of its columns between the frame's double
/// lines, and its header row.
struct TableLayout {
  std::span<const int> widths;
  std::string_view header;
};

/// A command without a title (DOWNLD) draws no banner at all.
bool HasTitleBox(std::string_view word);
/// Rows 1-3: the box with the word's title, the version and the credit mark.
void WriteTitleBox(std::string_view word);
/// The table ShowBanner draws for the word.
const TableLayout& BannerTable(std::string_view word);
/// The table that replaces it at the first area; none for most words.
const TableLayout* FirstAreaTable(std::string_view word);
/// From the cursor: top line, header, separator and the 14 body rows.
void WriteTableTop(const TableLayout& layout);
/// From the cursor: the table's foot, the two status rows and the bottom line.
void WriteTableFoot(const TableLayout& layout);

}  // namespace zet
