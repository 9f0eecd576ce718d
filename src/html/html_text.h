#pragma once
// Texts as they go into the HTML pages: references formed from DOS names,
// and page text that cannot turn into markup.
#include <string>
#include <string_view>

namespace zet {

/// How a page holds the board's texts. As the code page they are its bytes,
/// on a page that declares no character set, and descriptions are starred
/// from 128 up; in UTF-8 (CHARSET=UTF-8) every text is converted, each byte
/// as the screen shows it, and the page says so.
enum class PageCharset { CodePage, Utf8 };

/// Letters A-Z in lower case, every backslash a "/": the form of PATH2FIL.
std::string ToUrlPath(std::string_view text);
/// As ToUrlPath, and every ":" a "|": images and file locations.
std::string ToUrlFile(std::string_view text);
/// Appends the text with every backslash a "/" and every ":" a "|", letters
/// as they are: a file location spelt as the host spells it.
void AppendUrlSlashes(std::string& out, std::string_view text);
/// The file:// URL of an absolute host path, every byte other than a
/// letter, a digit, "/", "-", ".", "_" and "~" percent-encoded.
std::string FileUrl(std::string_view hostPath);
/// A URL as the page holds it. In UTF-8 every byte from 128 up is
/// percent-encoded: the link must still name the host's bytes, which a
/// browser would otherwise read as UTF-8. In the code page it is the URL
/// itself, not a copy.
std::string PageUrl(std::string url, PageCharset charset);
/// "&", "<" and ">" as character references; a NUL (the padding of some
/// area names) as a blank.
std::string HtmlText(std::string_view text, PageCharset charset);
/// A description line: as the code page, codes from 128 up become "*"; then
/// HtmlText.
std::string DescriptionHtml(std::string_view text, PageCharset charset);

/// Whether the text holds a byte that HtmlText makes a reference of: byte
/// by byte (the plain form), or over all of its bytes without a stop at
/// any, many at a time. Most texts hold none, and every row has several.
bool HoldsMarkupPlain(std::string_view text);
bool HoldsMarkupAtOnce(std::string_view text);

/// The same at the end of `out`, for a page row built in one buffer.
void AppendUrlFile(std::string& out, std::string_view text, PageCharset charset);
void AppendHtmlText(std::string& out, std::string_view text, PageCharset charset);
void AppendDescriptionHtml(std::string& out, std::string_view text, PageCharset charset);

}  // namespace zet
