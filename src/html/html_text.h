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
/// Every backslash a "/" and every ":" a "|", letters as they are: a file
/// location spelt as the host spells it.
std::string ToUrlSlashes(std::string_view text);
/// The file:// URL of an absolute host path, every byte other than a
/// letter, a digit, "/", "-", ".", "_" and "~" percent-encoded.
std::string FileUrl(std::string_view hostPath);
/// "&", "<" and ">" as character references; a NUL (the padding of some
/// area names) as a blank.
std::string HtmlText(std::string_view text);
/// A description line: codes from 128 up become "*", then HtmlText.
std::string DescriptionHtml(std::string_view text);

/// The same at the end of `out`, for a page row built in one buffer.
void AppendUrlFile(std::string& out, std::string_view text);
void AppendHtmlText(std::string& out, std::string_view text);
void AppendDescriptionHtml(std::string& out, std::string_view text);

}  // namespace zet
