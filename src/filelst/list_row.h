#pragma once
// The area's row of MainWindow under FILELST: number and name, then the
// counts added, deleted from disk and from list, size and date changed.
namespace zet {

/// A new row for the current area with the counts as they stand.
void StartListRow();
/// Rewrites the counts of the area's row.
void ShowListCounts();

}  // namespace zet
