#pragma once
// Completing an ASCII list: summary box and table-of-contents foot, then the
// head and body parts joined into the list file by block copies.
#include <string_view>

#include "platform/dos_file.h"

namespace zet {

struct ListRun;

inline constexpr std::size_t kMergeBlock = 8192;
/// Blocks one read and one write move at most: the copy goes block by block
/// as far as anyone can see, in a sixty-fourth of the calls, and the list
/// is written in pieces large enough to be cheap for the host to take.
inline constexpr std::size_t kBlocksPerTransfer = 64;

/// End of an MKLIST or LASTUP section that opened a list.
void CompleteList(ListRun& listRun);
/// Head part then body part, byte for byte, into a new `listName`; the parts
/// are erased after. A failure leaves them in place.
void MergeList(std::string_view bodyPart, std::string_view headPart, std::string_view listName);
/// The part's lines appended to `list` as a reading line by line gives
/// them, each ended by CR LF; lines that come out as they are (CR LF ends,
/// none longer than a line is kept) go as they are, many at once.
void AppendPartLines(std::string_view part, TextOut& list);

}  // namespace zet
