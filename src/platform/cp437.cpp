#include "platform/cp437.h"

namespace zet {

void AppendGlyphUtf8(std::string& out, unsigned char byte) {
  char32_t cp = kCp437Glyphs[byte];
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // Two bytes: U+00E9 becomes C3 A9.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    // Three bytes: U+2588 becomes E2 96 88.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Cp437ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (unsigned char c : text) {
    // Control bytes stay as they are, so line ends and tabs survive instead of becoming glyphs.
    if (c < 0x20) out += static_cast<char>(c);
    else AppendGlyphUtf8(out, c);
  }
  return out;
}

void AppendGlyphsUtf8(std::string& out, std::string_view text) {
  for (unsigned char c : text) {
    if (c == '\t') out += '\t';
    else AppendGlyphUtf8(out, c);
  }
}

}  // namespace zet
