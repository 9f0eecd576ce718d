/*
 * Draws a display file piece by piece on the console. ShowDisplayFile resets the window, colours
 * and screen, splits the bytes into pieces and passes them to Show, with one Pager carrying the
 * line count and the stop flag throughout. Pause sets that flag on the interrupt key; both the
 * loop over pieces and the loop over characters test it, so nothing more is drawn afterwards.
 */
#include "screen_pager.h"

#include <string>

#include "frame/console.h"
#include "platform/keyboard.h"
#include "platform/screen_cells.h"
#include "platform/terminal.h"
#include "screens/display_codes.h"

namespace screenview {

namespace {

using namespace zet;

inline constexpr std::string_view kMorePrompt = "Press any key to continue...";
inline constexpr int kTabWidth = 8;
/// A page is the screen less the row the prompt takes.
inline constexpr int kPageLines = kScreenRows - 1;

struct Pager {
  bool moreOn = false;  ///< "@MOREON@": every full page waits
  int lineEnds = 0;     ///< since the screen was cleared or the last pause
  bool stopped = false;
};

// The prompt in the colours the board uses for it, removed after the key.
void Pause(Pager& pager) {
  const int foreground = console.foreground, background = console.background;
  const int column = WhereX();
  TextBackground(0);
  TextColor(15);
  ConsoleWrite(kMorePrompt);
  TerminalFlush(console.screen);
  if (WaitForKey() == kInterruptKey) pager.stopped = true;
  // Going back to the saved column before clearing removes just the prompt and keeps text to its
  // left. The caller's colours come back only after the clearing.
  GotoXY(column, WhereY());
  ClrEol();
  TextBackground(background);
  TextColor(foreground);
  pager.lineEnds = 0;
}

void WriteText(Pager& pager, std::string_view text) {
  for (std::size_t i = 0; i < text.size() && !pager.stopped; ++i) {
    const char c = text[i];
    if (c == '\t') {
      // Columns count from 1 and tab stops lie 8 apart: at column 6 this writes 8 - 5 = 3 blanks
      // and ends at column 9; at column 1 it writes 8.
      ConsoleWrite(std::string(kTabWidth - (WhereX() - 1) % kTabWidth, ' '));
      continue;
    }
    ConsoleWrite(std::string_view(&text[i], 1));
    // The order of the tests means that line ends are counted only while moreOn is set.
    if (c == '\n' && pager.moreOn && ++pager.lineEnds >= kPageLines) Pause(pager);
  }
}

void Show(Pager& pager, const DisplayPiece& piece) {
  switch (piece.code) {
    case DisplayCode::Text: WriteText(pager, piece.text); break;
    case DisplayCode::Colour:
      TextBackground(piece.background);
      TextColor(piece.foreground);
      break;
    case DisplayCode::Clear:
      ClrScr();
      pager.lineEnds = 0;
      break;
    case DisplayCode::More: Pause(pager); break;
    case DisplayCode::MoreOn: pager.moreOn = true; break;
  }
}

}  // namespace

void ShowDisplayFile(std::string_view bytes) {
  // Without a Ctrl-Z, find gives npos and the whole text is kept.
  bytes = bytes.substr(0, bytes.find('\x1a'));
  ConsoleWindow(1, 1, kScreenColumns, kScreenRows);
  TextBackground(0);
  TextColor(7);
  ClrScr();
  Pager pager;
  for (const DisplayPiece& piece : SplitDisplayCodes(bytes)) {
    if (pager.stopped) break;
    Show(pager, piece);
  }
}

}  // namespace screenview
