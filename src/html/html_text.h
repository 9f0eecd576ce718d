#pragma once
// Texts as they go into the HTML pages: references formed from DOS names,
// and page text that cannot turn into markup.
#include <string>
#include <string_view>

namespace zet {

/// Letters A-Z in lower case, every backslash a "/": the form of PATH2FIL.
std::string ToUrlPath(std::string_view text);
/// As ToUrlPath, and every ":" a "|": images and file locations.
std::string ToUrlFile(std::string_view text);
/// "&", "<" and ">" as character references; a NUL (the padding of some
/// area names) as a blank.
std::string HtmlText(std::string_view text);
/// A description line: codes above 128 become "*", then HtmlText.
std::string DescriptionHtml(std::string_view text);

}  // namespace zet
