/*
 * Cuts screen text into pieces, each a run of plain text or a single display code, by going from
 * one @ to the next. An @ that starts no code is kept as text.
 */
#include "screens/display_codes.h"

namespace zet {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

struct NamedCode {
  std::string_view text;
  DisplayCode code;
};
constexpr NamedCode kNamedCodes[] = {
    {"@CLS@", DisplayCode::Clear}, {"@MOREON@", DisplayCode::MoreOn}, {"@MORE@", DisplayCode::More}};

void AddText(std::vector<DisplayPiece>& pieces, std::string_view text) {
  // Text that follows text joins the last piece, so "a@b" comes back as one piece, not three.
  if (pieces.empty() || pieces.back().code != DisplayCode::Text) pieces.push_back({});
  pieces.back().text += text;
}

// The code at the start of `rest`, and its length; 0 when there is none.
std::size_t CodeAt(std::string_view rest, DisplayPiece& piece) {
  // "@X4F" gives background 4 and foreground 15. With a bad digit, as in "@XG1", nothing matches
  // and the @ becomes text.
  if (rest.size() >= 4 && (rest[1] == 'X' || rest[1] == 'x')) {
    int background = HexDigit(rest[2]), foreground = HexDigit(rest[3]);
    if (background >= 0 && foreground >= 0) {
      piece = {DisplayCode::Colour, {}, background, foreground};
      return 4;
    }
  }
  // These match in capitals only, while the X of a colour code may be small.
  for (const NamedCode& named : kNamedCodes)
    if (rest.starts_with(named.text)) {
      piece = {named.code, {}, 0, 0};
      return named.text.size();
    }
  return 0;
}

}  // namespace

std::vector<DisplayPiece> SplitDisplayCodes(std::string_view text) {
  std::vector<DisplayPiece> pieces;
  while (!text.empty()) {
    std::size_t at = text.find('@');
    if (at == std::string_view::npos) at = text.size();
    if (at > 0) AddText(pieces, text.substr(0, at));
    text.remove_prefix(at);
    if (text.empty()) break;
    DisplayPiece piece;
    std::size_t length = CodeAt(text, piece);
    if (length == 0) {
      // Only the @ is taken, so in "@@CLS@" the second one still starts a clear code.
      AddText(pieces, "@");
      text.remove_prefix(1);
      continue;
    }
    pieces.push_back(piece);
    text.remove_prefix(length);
  }
  return pieces;
}

}  // namespace zet
