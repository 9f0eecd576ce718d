/*
 * Stateless helpers that fold and trim DOS names and pack a name into integers for sorting.
 */
#include "platform/dos_name.h"

#include <algorithm>
#include <cstring>

namespace zet {

std::string DosUpper(std::string_view name) {
  std::string upper(name);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

std::string_view TrimDosPath(std::string_view path) {
  // Without a NUL, find gives npos and substr keeps the whole path.
  path = path.substr(0, path.find('\0'));
  while (!path.empty() && path.back() == ' ') path.remove_suffix(1);
  return path;
}

TextOrder OrderOf(std::string_view text) {
  unsigned char bytes[16] = {};
  std::memcpy(bytes, text.data(), std::min(text.size(), sizeof bytes));
  TextOrder order;
  // Earlier bytes land in higher bits, so "AB" gives high 0x4142000000000000.
  for (int k = 0; k < 8; ++k) order.high = order.high << 8 | bytes[k];
  for (int k = 8; k < 16; ++k) order.low = order.low << 8 | bytes[k];
  order.size = text.size();
  return order;
}

}  // namespace zet
