#pragma once
// Reading the console model back as UTF-8 text, the way a user sees it.
#include <cstdint>
#include <string>

#include "frame/console.h"
#include "platform/cp437.h"

namespace zet::test {

inline std::string RowText(const ScreenCells& screen, int row, int from = 1, int to = kScreenColumns) {
  std::string text;
  for (int column = from; column <= to; ++column) AppendGlyphUtf8(text, screen.At(column, row).ch);
  return text;
}

inline std::string RowText(int row, int from = 1, int to = kScreenColumns) {
  return RowText(console.screen, row, from, to);
}

inline std::uint8_t AttrAt(int column, int row) { return console.screen.At(column, row).attr; }

}  // namespace zet::test
