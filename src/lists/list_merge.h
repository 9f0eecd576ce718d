#pragma once
// Completing an ASCII list: summary box and table-of-contents foot, then the
// head and body parts joined into the list file by block copies.
#include <string_view>

namespace zet {

inline constexpr std::size_t kMergeBlock = 8192;

/// End of an MKLIST or LASTUP section that opened a list.
void CompleteList();
/// Head part then body part, byte for byte, into a new `listName`; the parts
/// are erased after. A failure leaves them in place.
void MergeList(std::string_view bodyPart, std::string_view headPart, std::string_view listName);

}  // namespace zet
