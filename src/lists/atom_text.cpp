#include "lists/atom_text.h"

#include <cstdlib>

#include "frame/text.h"
#include "platform/cp437.h"

namespace zet {

namespace {

bool IsAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A label of a DNS name: letters, digits and inner "-" only.
std::string DnsLabel(std::string_view text) {
  std::string label;
  for (char c : text) {
    if (IsAsciiLetterOrDigit(c)) label += Lower(c);
    else if (!label.empty() && label.back() != '-') label += '-';
  }
  if (!label.empty() && label.back() == '-') label.pop_back();
  return label;
}

}  // namespace

void AppendXmlText(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    switch (text[i]) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: AppendGlyphsUtf8(out, text.substr(i, 1));
    }
  }
}

std::string XmlText(std::string_view text) {
  std::string out;
  AppendXmlText(out, text);
  return out;
}

std::string TrimBlanks(std::string_view text) {
  constexpr std::string_view kPadding{" \0", 2};
  std::size_t first = text.find_first_not_of(kPadding);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kPadding) + 1 - first));
}

std::string TagAuthority(std::string_view boardName) {
  std::string authority;
  for (;;) {
    std::size_t dot = boardName.find('.');
    std::string label = DnsLabel(boardName.substr(0, dot));
    if (!label.empty()) authority += (authority.empty() ? "" : ".") + label;
    if (dot == std::string_view::npos) break;
    boardName.remove_prefix(dot + 1);
  }
  return authority.empty() ? "bbs" : authority;
}

std::string UriPathText(std::string_view bytes) {
  constexpr std::string_view kKept = "-._~!$&'()*+,;=:@/";
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string out;
  for (char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    if (IsAsciiLetterOrDigit(c) || kKept.find(c) != std::string_view::npos) out += c;
    else out.append({'%', kHex[byte >> 4], kHex[byte & 15]});
  }
  return out;
}

std::string IsoDate(const CalendarDate& date) {
  return IntText(date.year) + "-" + ZeroPad2(date.month) + "-" + ZeroPad2(date.day);
}

std::string AtomTime(const CalendarDate& date, int hour, int minute, int second, int offsetMinutes) {
  int offset = std::abs(offsetMinutes);
  return IsoDate(date) + "T" + ZeroPad2(hour) + ":" + ZeroPad2(minute) + ":" + ZeroPad2(second) +
         (offsetMinutes < 0 ? "-" : "+") + ZeroPad2(offset / 60) + ":" + ZeroPad2(offset % 60);
}

}  // namespace zet
