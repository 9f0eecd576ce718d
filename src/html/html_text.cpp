#include "html/html_text.h"

#include <algorithm>
#include <cctype>

namespace zet {

namespace {

char UrlChar(char c, bool file) {
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  if (c == '\\') return '/';
  if (file && c == ':') return '|';
  return c;
}

void AppendUrl(std::string& out, std::string_view text, bool file) {
  for (char c : text) out += UrlChar(c, file);
}

bool IsMarkup(char c) { return c == '&' || c == '<' || c == '>' || c == '\0'; }

}  // namespace

std::string ToUrlPath(std::string_view text) {
  std::string out;
  AppendUrl(out, text, false);
  return out;
}

std::string ToUrlSlashes(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '\\') c = '/';
    if (c == ':') c = '|';
  }
  return out;
}

std::string ToUrlFile(std::string_view text) {
  std::string out;
  AppendUrlFile(out, text);
  return out;
}

std::string FileUrl(std::string_view hostPath) {
  constexpr std::string_view kKept = "/-._~";
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string url = "file://";
  for (char c : hostPath) {
    auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 && byte < 128) url += c;
    else if (kKept.find(c) != std::string_view::npos) url += c;
    else url.append({'%', kHex[byte >> 4], kHex[byte & 15]});
  }
  return url;
}

std::string HtmlText(std::string_view text) {
  std::string out;
  AppendHtmlText(out, text);
  return out;
}

std::string DescriptionHtml(std::string_view text) {
  std::string out;
  AppendDescriptionHtml(out, text);
  return out;
}

void AppendUrlFile(std::string& out, std::string_view text) { AppendUrl(out, text, true); }

void AppendHtmlText(std::string& out, std::string_view text) {
  for (;;) {
    auto mark = std::find_if(text.begin(), text.end(), IsMarkup);
    out.append(text.begin(), mark);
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

// The pages declare no character set, so no code-page character may reach
// them: every code from 128 up is starred (128 itself, a "Ç", would show as
// another character). The references HtmlText writes are plain ASCII, so
// the stars can be put in afterwards.
void AppendDescriptionHtml(std::string& out, std::string_view text) {
  std::size_t start = out.size();
  AppendHtmlText(out, text);
  for (auto c = out.begin() + static_cast<std::ptrdiff_t>(start); c != out.end(); ++c)
    if (static_cast<unsigned char>(*c) >= 128) *c = '*';
}

}  // namespace zet
