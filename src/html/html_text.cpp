#include "html/html_text.h"

#include <algorithm>
#include <cctype>

#include "platform/cp437.h"
#include "platform/scan_forms.h"

namespace zet {

namespace {

constexpr std::string_view kHex = "0123456789ABCDEF";

// `file` decides only about the colon: C:\PICS becomes c|/pics with it and c:/pics without.
char UrlChar(char c, bool file) {
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  if (c == '\\') return '/';
  if (file && c == ':') return '|';
  return c;
}

void AppendPercent(std::string& out, unsigned char byte) { out.append({'%', kHex[byte >> 4], kHex[byte & 15]}); }

void AppendUrlByte(std::string& out, char c, PageCharset charset) {
  if (charset == PageCharset::Utf8 && static_cast<unsigned char>(c) >= 128) AppendPercent(out, static_cast<unsigned char>(c));
  else out += c;
}

void AppendUrl(std::string& out, std::string_view text, bool file) {
  for (char c : text) out += UrlChar(c, file);
}

// A NUL counts as markup so that the copying in AppendHtmlText stops at it and can put a blank in
// its place.
bool IsMarkup(char c) { return c == '&' || c == '<' || c == '>' || c == '\0'; }

bool HoldsMarkup(std::string_view text) {
  if constexpr (kFastScans) return HoldsMarkupAtOnce(text);
  return HoldsMarkupPlain(text);
}

void AppendPlain(std::string& out, std::string_view text, PageCharset charset) {
  if (charset == PageCharset::Utf8) AppendGlyphsUtf8(out, text);
  else out += text;
}

}  // namespace

bool HoldsMarkupPlain(std::string_view text) { return std::any_of(text.begin(), text.end(), IsMarkup); }

// Each byte's test is a value, not a branch (the conditional expressions
// keep it so), and the loop has no exit but its end: the compiler tests 16
// bytes at a compare.
bool HoldsMarkupAtOnce(std::string_view text) {
  unsigned char found = 0;
  for (char c : text)
    found |= static_cast<unsigned char>((c == '&' ? 1 : 0) | (c == '<' ? 1 : 0) | (c == '>' ? 1 : 0) |
                                        (c == '\0' ? 1 : 0));
  return found != 0;
}

std::string ToUrlPath(std::string_view text) {
  std::string out;
  AppendUrl(out, text, false);
  return out;
}

void AppendUrlSlashes(std::string& out, std::string_view text) {
  for (char c : text) out += c == '\\' ? '/' : c == ':' ? '|' : c;
}

std::string ToUrlFile(std::string_view text) {
  std::string out;
  AppendUrl(out, text, true);
  return out;
}

std::string FileUrl(std::string_view hostPath) {
  constexpr std::string_view kKept = "/-._~";
  std::string url = "file://";
  for (char c : hostPath) {
    auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 && byte < 128) url += c;
    else if (kKept.find(c) != std::string_view::npos) url += c;
    else AppendPercent(url, byte);
  }
  return url;
}

std::string PageUrl(std::string url, PageCharset charset) {
  if (charset != PageCharset::Utf8) return url;
  std::string out;
  for (char c : url) AppendUrlByte(out, c, charset);
  return out;
}

std::string HtmlText(std::string_view text, PageCharset charset) {
  std::string out;
  AppendHtmlText(out, text, charset);
  return out;
}

std::string DescriptionHtml(std::string_view text, PageCharset charset) {
  std::string out;
  AppendDescriptionHtml(out, text, charset);
  return out;
}

void AppendUrlFile(std::string& out, std::string_view text, PageCharset charset) {
  for (char c : text) AppendUrlByte(out, UrlChar(c, true), charset);
}

void AppendHtmlText(std::string& out, std::string_view text, PageCharset charset) {
  if (!HoldsMarkup(text)) return AppendPlain(out, text, charset);
  for (;;) {
    auto mark = std::find_if(text.begin(), text.end(), IsMarkup);
    AppendPlain(out, text.substr(0, static_cast<std::size_t>(mark - text.begin())), charset);
    if (mark == text.end()) return;
    switch (*mark) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += ' ';  // a NUL
    }
    text.remove_prefix(mark - text.begin() + 1);
  }
}

// A page that declares no character set can hold no code-page character:
// every code from 128 up is starred (128 itself, a "Ç", would show as
// another character). The references HtmlText writes are plain ASCII, so
// the stars can be put in afterwards.
void AppendDescriptionHtml(std::string& out, std::string_view text, PageCharset charset) {
  std::size_t start = out.size();
  AppendHtmlText(out, text, charset);
  if (charset == PageCharset::Utf8) return;
  // Every byte stored, starred or not: the compiler does many at once.
  for (char *c = out.data() + start, *end = out.data() + out.size(); c != end; ++c)
    *c = static_cast<unsigned char>(*c) >= 128 ? '*' : *c;
}

}  // namespace zet
