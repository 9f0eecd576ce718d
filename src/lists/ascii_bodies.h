#pragma once
// The area bodies of the ASCII lists: each writes the current area's block
// into the body part and its table-of-contents line into the head part.
#include <string_view>

namespace zet {

struct CurrentArea;
struct ListRun;

/// MKLIST: every entry of the area's FILES.LST.
void ListAreaAscii(ListRun& listRun, const CurrentArea& area);
/// LASTUP: the entries that pass the new-file test.
void ListAreaNew(ListRun& listRun, const CurrentArea& area);
/// A1-A6 for the area, counted by medium and on-line state; written at the
/// area's first listed entry.
void WriteAreaHeader(ListRun& listRun, const CurrentArea& area);

}  // namespace zet
