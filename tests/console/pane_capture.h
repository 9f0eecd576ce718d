#pragma once
// Reading `tmux capture-pane -p -e` back into cells: UTF-8 characters with
// the colours their SGR codes set, in PC colour numbers.
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"

namespace zet::test {

struct PaneCell {
  char32_t ch = ' ';
  int fg = -1, bg = -1;  ///< PC colours; -1 is the terminal's default
};
using PaneRow = std::vector<PaneCell>;

/// ANSI colour order to PC colour order (the same swap both ways).
inline int PcColour(int ansi) {
  constexpr int kSwap[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kSwap[ansi];
}

inline void ApplySgr(std::string_view params, int& fg, int& bg) {
  if (params.empty()) params = "0";
  while (!params.empty()) {
    auto end = params.find(';');
    int n = std::stoi(std::string(params.substr(0, end)));
    params = end == std::string_view::npos ? std::string_view{} : params.substr(end + 1);
    if (n == 0) fg = bg = -1;
    else if (n >= 30 && n <= 37) fg = PcColour(n - 30);
    else if (n >= 90 && n <= 97) fg = 8 + PcColour(n - 90);
    else if (n == 39) fg = -1;
    else if (n >= 40 && n <= 47) bg = PcColour(n - 40);
    else if (n >= 100 && n <= 107) bg = 8 + PcColour(n - 100);
    else if (n == 49) bg = -1;
  }
}

/// The UTF-8 of a pane character that a CP437 screen can show, else "?".
inline std::string GlyphText(char32_t ch) {
  std::string text;
  for (int byte = 0; byte < 256; ++byte) {
    if (kCp437Glyphs[byte] != ch) continue;
    AppendGlyphUtf8(text, static_cast<unsigned char>(byte));
    return text;
  }
  return "?";
}

/// The colour state carries over from line to line, as tmux writes it.
inline std::vector<PaneRow> ParsePane(std::string_view capture) {
  std::vector<PaneRow> rows(1);
  int fg = -1, bg = -1;
  for (std::size_t i = 0; i < capture.size();) {
    auto c = static_cast<unsigned char>(capture[i]);
    if (c == '\n') {
      rows.emplace_back();
      ++i;
    } else if (c == 0x1B && i + 1 < capture.size() && capture[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < capture.size() && (capture[end] < 0x40 || capture[end] > 0x7E)) ++end;
      if (end < capture.size() && capture[end] == 'm') ApplySgr(capture.substr(i + 2, end - i - 2), fg, bg);
      i = end + 1;
    } else {
      int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
      char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
      for (int k = 1; k <= extra && i + k < capture.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(capture[i + k]) & 0x3F);
      rows.back().push_back(PaneCell{cp, fg, bg});
      i += 1 + extra;
    }
  }
  if (rows.back().empty()) rows.pop_back();
  return rows;
}

}  // namespace zet::test
