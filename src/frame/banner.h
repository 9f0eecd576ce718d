#pragma once
// The title box and the area table frame drawn on FullScreen, and the
// tables the commands draw.
#include <string_view>

#include "frame/table_layout.h"

namespace zet {

/// Files and bytes: the list makers and the screens.
extern const TableLayout kFilesBytesTable;
/// FILELST's banner, and the table that replaces it at its first area.
extern const TableLayout kAddDeleteTable, kAddRemoveTable;
/// EXECCMD's table from its first area: files seen and matched.
extern const TableLayout kFilesMatchTable;

/// The text centred on the 80 columns of `row`.
void CentreAt(int row, std::string_view text);
/// Rows 1-3: the box with the command's title, the version and the credit mark.
void WriteTitleBox(std::string_view title);
/// From the cursor: top line, header, separator and the 14 body rows.
void WriteTableTop(const TableLayout& layout);
/// From the cursor: the table's foot, the two status rows and the bottom line.
void WriteTableFoot(const TableLayout& layout);

}  // namespace zet
