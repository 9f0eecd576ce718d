#include "html/html_text.h"

#include <cctype>

namespace zet {

std::string ToUrlPath(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '\\') c = '/';
  }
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

std::string ToUrlFile(std::string_view text) { return ToUrlSlashes(ToUrlPath(text)); }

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
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '\0': out += ' '; break;
      default: out += c;
    }
  }
  return out;
}

std::string DescriptionHtml(std::string_view text) {
  std::string plain(text);
  for (char& c : plain)
    if (static_cast<unsigned char>(c) > 128) c = '*';
  return HtmlText(plain);
}

}  // namespace zet
