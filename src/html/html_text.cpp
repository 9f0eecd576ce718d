#include "html/html_text.h"

namespace zet {

std::string ToUrlPath(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '\\') c = '/';
  }
  return out;
}

std::string ToUrlFile(std::string_view text) {
  std::string out = ToUrlPath(text);
  for (char& c : out)
    if (c == ':') c = '|';
  return out;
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
