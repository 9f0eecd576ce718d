#include "platform/terminal.h"

#include <cerrno>
#include <string_view>
#include <unistd.h>

#include "platform/screen_render.h"

namespace zet {

TerminalState terminal;

namespace {

constexpr std::string_view kClearTerminal = "\x1b[0m\x1b[H\x1b[2J";
constexpr char kLeaveClean[] = "\x1b[0m\x1b[?25h\x1b[0 q";  // colours reset, the usual cursor shown

/// At most about thirty draws a second: a run over a million entries draws
/// no more often than one over a thousand.
constexpr auto kFrameInterval = std::chrono::milliseconds(33);

void WriteOut(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void Draw(const ScreenCells& screen) {
  WriteOut(AnsiRedraw(terminal.drawn, terminal.drawnKnown, screen));
  terminal.drawnKnown = true;
  terminal.lastDraw = std::chrono::steady_clock::now();
}

}  // namespace

void TerminalStart() {
  terminal.Reset();
  terminal.interactive = ::isatty(STDOUT_FILENO) == 1;
  if (!terminal.interactive) return;
  WriteOut(kClearTerminal);
}

void TerminalChanged(const ScreenCells& screen) {
  if (!terminal.interactive) return;
  if (std::chrono::steady_clock::now() - terminal.lastDraw >= kFrameInterval) Draw(screen);
}

void TerminalFlush(const ScreenCells& screen) {
  if (terminal.interactive) Draw(screen);
}

void TerminalFinish(const ScreenCells& screen) {
  if (!terminal.interactive) {
    WriteOut(ScreenAsText(screen));
    return;
  }
  Draw(screen);
  WriteOut(std::string_view(kLeaveClean, sizeof kLeaveClean - 1));
}

bool TerminalIsInteractive() { return terminal.interactive; }

void TerminalLeaveCleanInSignal() {
  // Only write(2): nothing else is safe inside a handler.
  if (!terminal.interactive) return;
  ssize_t ignored = ::write(STDOUT_FILENO, kLeaveClean, sizeof kLeaveClean - 1);
  (void)ignored;
}

}  // namespace zet
