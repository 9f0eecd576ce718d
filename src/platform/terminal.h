#pragma once
// Drawing the console model. On a terminal the cells are drawn in place with
// ANSI sequences, redraws coalesced to a few dozen a second; while the
// terminal is smaller than the screen it shows one line saying so, and the
// screen is drawn again once it holds it. Without a terminal nothing is
// drawn while the program runs and the final screen is printed at exit as
// UTF-8 lines.
#include "platform/screen_cells.h"

namespace zet {

/// What the terminal shows, so that a redraw sends only what changed.
struct TerminalState {
  bool interactive = false;  ///< standard output is a terminal
  bool drawnKnown = false;  ///< false until the first draw: everything is sent
  /// The size its notice names while the terminal is too small to draw on;
  /// the final screen is then printed cut to these columns. 0 while the
  /// screen fits.
  int tooSmallColumns = 0, tooSmallRows = 0;
  ScreenCells drawn;
  bool Drawing() const { return interactive && tooSmallColumns == 0; }
  void Reset() { *this = TerminalState{}; }
};
extern TerminalState terminal;

/// Decides terminal or not for standard output; on a terminal, clears it.
void TerminalStart();
/// The screen changed: drawn now if the next frame is due, else at a later
/// call or at the finish.
void TerminalChanged(const ScreenCells& screen);
/// Whether a change made now would be drawn: on a terminal, once a frame
/// interval has passed since the last draw or its size changed; never
/// without a terminal. A flag, not a clock reading, so it may be asked for
/// every entry of a list.
bool TerminalFrameDue();
/// Draws the final state now (before a child program takes the terminal).
void TerminalFlush(const ScreenCells& screen);
/// End of the run: final draw, colours reset, cursor shown (terminal), or the
/// final screen printed with trailing blanks and empty lines dropped (no
/// terminal, or one too small: cut to its width).
void TerminalFinish(const ScreenCells& screen);
/// Colours reset and the cursor shown, from inside a signal handler, when
/// the program is stopped at once.
void TerminalLeaveCleanInSignal();

}  // namespace zet
