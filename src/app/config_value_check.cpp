#include "app/config_value_check.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "frame/text.h"
#include "html/html_list.h"

namespace zet {

namespace {

bool IsWholeNumber(std::string_view text) {
  std::int32_t number = 0;
  return ParseWholeNumber(text, number);
}

bool IsDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// "*" stands for no limit; an empty value is no number and ends the run.
bool IsLineLimit(std::string_view value) { return value == "*" || IsWholeNumber(value); }

// Empty is no window at all, as the run reads it.
bool IsDays(std::string_view value) { return value.empty() || IsWholeNumber(value); }

bool IsScreenLevel(std::string_view value) {
  std::int32_t level = 0;
  if (value == "ALL") return true;
  return ParseWholeNumber(value, level) && level >= std::numeric_limits<std::int16_t>::min() &&
         level <= std::numeric_limits<std::int16_t>::max();
}

// "*", 5, 3-7 or 5-*; an empty value walks nothing, as meant.
bool IsAreaRange(std::string_view value) {
  std::string range = StripBlanks(value);
  if (range.empty() || range == "*") return true;
  std::size_t dash = range.find('-');
  if (dash == std::string::npos) return IsDigits(range);
  std::string_view last = std::string_view(range).substr(dash + 1);
  return IsDigits(std::string_view(range).substr(0, dash)) && (last == "*" || IsDigits(last));
}

// Empty is as without the key: pages in the code page.
bool IsCharset(std::string_view value) { return value.empty() || value == kUtf8Charset; }

struct CheckedKey {
  std::string_view header;  ///< empty: in every section that knows the key
  std::string_view key;
  bool (*valid)(std::string_view value);
  std::string_view wanted;
};
constexpr CheckedKey kCheckedKeys[] = {
    {{}, "MAXDESC", IsLineLimit, "a number of lines, or *"},
    {{}, "DATE", IsDays, "a number of days"},
    {"[SCREEN]", "SECLEVEL", IsScreenLevel, "a security level, or ALL"},
    {{}, "AREA", IsAreaRange, "*, an area number or a range such as 3-7 or 5-*"},
    {"[HTMLLIST]", "CHARSET", IsCharset, "UTF-8, the one character set the pages can be written in"},
};

std::string Quoted(const ConfigValueLine& line) {
  return std::string(line.key) + " = " + std::string(line.value);
}

// A ";" starts a comment only at the start of a line: after a value it is
// part of it. Kept as written, a value may hold one of its own, but not
// after a blank, the way a comment is written.
bool HoldsComment(const ConfigValueLine& line) {
  return line.value.find(line.asWritten ? " ;" : ";") != std::string_view::npos;
}

}  // namespace

std::string ValueMistake(const ConfigValueLine& line) {
  if (HoldsComment(line))
    return Quoted(line) + ": a \";\" after a value is part of it; a comment needs a line of its own";
  if (line.key == "EXECFCMD" && line.value.find(',') == std::string_view::npos)
    return Quoted(line) + " has no \",\", so no file matches it: write the extension, \",\" and the command "
                          "(ZIP,unzip -tq %FILE%)";
  for (const CheckedKey& checked : kCheckedKeys) {
    if (checked.key != line.key || (!checked.header.empty() && checked.header != line.header)) continue;
    if (!checked.valid(line.value)) return Quoted(line) + " is not " + std::string(checked.wanted);
  }
  return {};
}

bool HoldsUtf8Text(std::string_view line) {
  bool above127 = false;
  for (std::size_t i = 0; i < line.size();) {
    auto lead = static_cast<unsigned char>(line[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    above127 = true;
    // The lead byte gives the length; C0, C1 and F5 up never lead, and the
    // second byte's range rules out overlong forms, surrogates and codes
    // beyond U+10FFFF.
    std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4                                   ? 4
                                                                                          : 0;
    if (length == 0 || i + length > line.size()) return false;
    auto second = static_cast<unsigned char>(line[i + 1]);
    unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high) return false;
    for (std::size_t k = 2; k < length; ++k)
      if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return above127;
}

}  // namespace zet
