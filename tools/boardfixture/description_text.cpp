/*
 * Supplies the text steps the parser is built from: cutting words, reading numbers within a range
 * and converting UTF-8 to code page 437. Trim and SplitWord return views into their input and copy
 * nothing, so callers can compare positions but must keep the text alive. Conversion and number
 * errors are thrown as FixtureError with the line they were given.
 */
#include "boardfixture/description_text.h"

#include <charconv>

#include "boardfixture/board_fixture.h"
#include "platform/cp437.h"

namespace zet::fixture {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

/// Decodes one UTF-8 sequence at `pos`, advancing it; 0xFFFFFFFF when broken.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  auto lead = static_cast<unsigned char>(text[pos++]);
  int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2
            : (lead & 0xF8) == 0xF0 ? 3 : -1;
  // Checked before the loop, so a sequence cut off by the end of the text is never read past it.
  if (extra < 0 || pos + extra > text.size()) return 0xFFFFFFFF;
  // The shifted mask keeps the lead byte's payload bits. For "é", C3 A9, extra is 1: C3 & 1F = 3,
  // then (3 << 6) | 29 = E9.
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    auto next = static_cast<unsigned char>(text[pos++]);
    if ((next & 0xC0) != 0x80) return 0xFFFFFFFF;
    cp = (cp << 6) | (next & 0x3F);
  }
  return cp;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
  text = Trim(text);
  // If the text is blank, end stays 0 and both halves are empty.
  std::size_t end = 0;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  return {text.substr(0, end), Trim(text.substr(end))};
}

std::int64_t ParseNumber(std::string_view text, std::int64_t min, std::int64_t max, int line,
                         std::string_view what) {
  int base = 10;
  bool negative = text.starts_with('-');
  std::string_view digits = negative ? text.substr(1) : text;
  // from_chars does not accept a 0x prefix, so it is removed here after the sign: "-0x10" reads as
  // -16.
  if (digits.starts_with("0x") || digits.starts_with("0X")) {
    base = 16;
    digits.remove_prefix(2);
  }
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // The end must be reached, so "12k" is an error and not 12; a bare "0x" fails as empty.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
    throw FixtureError(line, std::string(what) + " is not a number: \"" + std::string(text) + "\"");
  if (negative) value = -value;
  if (value < min || value > max)
    throw FixtureError(line, std::string(what) + " " + std::to_string(value) + " is outside " +
                                 std::to_string(min) + ".." + std::to_string(max));
  return value;
}

std::string ToCp437(std::string_view utf8, int line) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t cp = NextCodePoint(utf8, pos);
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    // ASCII passed through above, so the search covers only the upper half of the table. A broken
    // sequence arrives as 0xFFFFFFFF, matches no glyph and ends in the error below.
    int byte = 0x80;
    while (byte < 256 && kCp437Glyphs[byte] != cp) ++byte;
    if (byte == 256) throw FixtureError(line, "a character is not UTF-8 or has no code page 437 form");
    out += static_cast<char>(byte);
  }
  return out;
}

std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  // Touches only ASCII letters whatever the locale; CP437 bytes from 0x80 up stay as they are.
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace zet::fixture
