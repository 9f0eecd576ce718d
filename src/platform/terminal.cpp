#include "platform/terminal.h"

#include <sys/ioctl.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <string_view>

#include "platform/screen_render.h"

namespace zet {

TerminalState terminal;

namespace {

constexpr std::string_view kClearTerminal = "\x1b[0m\x1b[H\x1b[2J";
constexpr std::string_view kLeaveClean = "\x1b[0m\x1b[?25h\x1b[0 q";  // colours reset, the usual cursor shown

/// At most about thirty draws a second: a run over a million entries draws
/// no more often than one over a thousand.
constexpr suseconds_t kFrameMicroseconds = 33'000;

/// Set by the frame timer, cleared by a draw. The timer is armed by a draw
/// and fires once, so an idle program gets no signals, and no change has
/// to read the clock to learn whether it is time to draw.
volatile std::sig_atomic_t frameDue = 1;

void FrameTimerFired(int) { frameDue = 1; }

/// Set when the terminal changed its size; the next draw looks again.
volatile std::sig_atomic_t resized = 0;

void TerminalResized(int) {
  resized = 1;
  frameDue = 1;
}

struct TerminalSize {
  int columns = kScreenColumns, rows = kScreenRows;
  bool HoldsTheScreen() const { return columns >= kScreenColumns && rows >= kScreenRows; }
};

/// A terminal that cannot tell its size is taken as big enough.
TerminalSize SizeOfTerminal() {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return {};
  return {size.ws_col, size.ws_row};
}

/// Interrupted system calls go on (SA_RESTART); the sleeps of the program's
/// waits go on for their remaining time.
void CatchSignal(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

void ArmFrameTimer(suseconds_t microseconds = kFrameMicroseconds) {
  itimerval once{};
  once.it_value.tv_usec = microseconds;
  setitimer(ITIMER_REAL, &once, nullptr);
}

void WriteOut(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

/// Too small a terminal would show the screen wrapped and torn: it gets one
/// line saying so, and the final screen as lines at the end unless it grows
/// back in time. The cursor a draw hid is shown again for these lines.
void ShowTooSmall(TerminalSize size) {
  terminal.tooSmallColumns = size.columns;
  terminal.tooSmallRows = size.rows;
  if (terminal.drawnKnown) WriteOut(kLeaveClean);
  terminal.drawnKnown = false;
  WriteOut(kClearTerminal);
  WriteOut("Terminal of " + std::to_string(size.columns) + " x " + std::to_string(size.rows) +
           ": the 80 x 25 screen is shown at the end\r\n");
}

/// A new size: the notice follows a terminal too small, and one that holds
/// the screen is cleared and gets every cell drawn anew.
void FollowNewSize() {
  TerminalSize size = SizeOfTerminal();
  if (!size.HoldsTheScreen()) {
    if (size.columns != terminal.tooSmallColumns || size.rows != terminal.tooSmallRows) ShowTooSmall(size);
    return;
  }
  terminal.tooSmallColumns = terminal.tooSmallRows = 0;
  WriteOut(kClearTerminal);
  terminal.drawnKnown = false;
}

/// The final screen as lines, cut to a terminal too small to draw on.
void PrintFinalScreen(const ScreenCells& screen) {
  WriteOut(terminal.tooSmallColumns > 0 ? ScreenAsText(screen, terminal.tooSmallColumns) : ScreenAsText(screen));
}

/// Nothing is due until the frame timer fires or the size changes: the flag
/// is cleared before the size is looked at, so a resize signalled meanwhile
/// makes the next change draw.
void Draw(const ScreenCells& screen) {
  frameDue = 0;
  if (resized != 0) {
    resized = 0;
    FollowNewSize();
  }
  if (!terminal.Drawing()) return;
  WriteOut(AnsiRedraw(terminal.drawn, terminal.drawnKnown, screen));
  terminal.drawnKnown = true;
  ArmFrameTimer();
}

}  // namespace

void TerminalStart() {
  terminal.Reset();
  terminal.interactive = ::isatty(STDOUT_FILENO) == 1;
  frameDue = 1;
  resized = 0;
  if (!terminal.interactive) return;
  CatchSignal(SIGALRM, FrameTimerFired);
  // Before the size is read: a resize from then on is seen.
  CatchSignal(SIGWINCH, TerminalResized);
  if (TerminalSize size = SizeOfTerminal(); !size.HoldsTheScreen()) {
    ShowTooSmall(size);
    frameDue = 0;
    return;
  }
  WriteOut(kClearTerminal);
}

void TerminalChanged(const ScreenCells& screen) {
  if (TerminalFrameDue()) Draw(screen);
}

bool TerminalFrameDue() { return terminal.interactive && frameDue != 0; }

void TerminalFlush(const ScreenCells& screen) {
  if (terminal.interactive) Draw(screen);
}

void TerminalFinish(const ScreenCells& screen) {
  if (terminal.interactive) {
    Draw(screen);
    ArmFrameTimer(0);  // off: nothing more to draw
  }
  if (!terminal.Drawing()) {
    PrintFinalScreen(screen);
    return;
  }
  WriteOut(kLeaveClean);
  // The shell's prompt goes on the line below the final screen.
  WriteOut("\x1b[" + std::to_string(LastShownRow(screen)) + ";1H\r\n");
}

void TerminalLeaveCleanInSignal() {
  // Only write(2): nothing else is safe inside a handler.
  if (!terminal.interactive) return;
  ssize_t ignored = ::write(STDOUT_FILENO, kLeaveClean.data(), kLeaveClean.size());
  (void)ignored;
}

}  // namespace zet
