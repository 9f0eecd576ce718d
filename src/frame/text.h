#pragma once
// Text and number helpers. Their exact results are the column widths and
// number layouts of the produced lists and screens.
#include <cstdint>
#include <string>
#include <string_view>

namespace zet {

/// A text is at most 255 CP437 characters.
inline constexpr std::size_t kMaxText = 255;
std::string Cut255(std::string text);

std::string UpperCase(std::string_view text);          ///< a..z only
std::string StripBlanks(std::string_view text);        ///< no blank, no NUL
std::string RemoveChar(std::string_view text, char c);
std::string CutAtDoubleBlank(std::string_view text);
std::string PadRight(std::string_view text, int n);    ///< NUL to blank, n + 1 wide
std::string PadLeft(std::string_view text, int n);
std::string Centre(std::string_view text, int width);
/// `piece` written `count` times (frame lines: Repeat("═"_cp, 76)).
std::string Repeat(std::string_view piece, int count);

std::string IntText(long long n);
std::string LongText(std::int32_t n);
std::string ZeroPad2(int n);
std::string ZeroPad3(int n);
std::string BlankPad3(int n);
/// 64-bit: byte totals of a whole board pass 2 GB.
std::string GroupThousands(std::int64_t n);
/// IntText and GroupThousands at the end of `out`, for texts built piece
/// by piece without a string per number.
void AppendIntText(std::string& out, long long n);
void AppendGroupThousands(std::string& out, std::int64_t n);

/// Whole decimal number after leading blanks, as Pascal's Val reads it;
/// false for anything else (trailing text, an empty field).
bool ParseWholeNumber(std::string_view text, std::int32_t& value);
/// The number, or 0 when the text is not a whole number.
std::int32_t NumberOrZero(std::string_view text);

bool BitIsSet(std::string_view bits, int n);

/// Control characters shown as ^X (^? for DEL), so that text from outside
/// cannot steer a terminal that shows the run log.
std::string ShowControls(std::string_view text);

}  // namespace zet
