#pragma once
// Small text helpers for reading a description.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace zet::fixture {

/// Blanks and tabs off both ends.
std::string_view Trim(std::string_view text);

/// The first word and the rest of the text, leading blanks removed.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text);

/// A decimal (or 0x hexadecimal) whole number within [min, max]; anything else
/// is an error naming `what` and the line.
std::int64_t ParseNumber(std::string_view text, std::int64_t min, std::int64_t max, int line,
                         std::string_view what);

/// The CP437 bytes of UTF-8 text; a character CP437 lacks is an error.
std::string ToCp437(std::string_view utf8, int line);

std::string AsciiUpper(std::string_view text);
std::string AsciiLower(std::string_view text);

}  // namespace zet::fixture
