#pragma once
// A board kept in another edition's data layout, told from its data files
// before any record is read: read in the wrong layout, its areas would be
// garbage, published over the good lists.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "tribbs/board_layout.h"

namespace zet {

/// One data file of the board as found under the BBS path.
struct BoardFileFound {
  bool there = false;
  std::int64_t size = -1;  ///< -1: there, but it could not be opened
};
using FindBoardFile = std::function<BoardFileFound(std::string_view name)>;

struct OtherLayout {
  const BoardLayout* layout = nullptr;  ///< none unless the board is surely in it
  std::string facts;  ///< what told it, for the operator: "SYSDAT1.DAT: 254 bytes; ..."
};

/// The layout other than `own` that the board surely is in. Each of three
/// facts may speak for a layout: the area file's size is a whole number of
/// one layout's records and not of the other's; the system file's likewise;
/// a data file only one layout's set has is there, or missing. The board is
/// surely in the other layout when two facts speak for it and none for
/// `own`: a size can be whole in both (5 current area records are 16 older
/// ones), and an area file with a partial record at its end is read as it is.
OtherLayout FindOtherLayout(const BoardLayout& own, const FindBoardFile& find);

}  // namespace zet
