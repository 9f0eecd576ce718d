#include "platform/keyboard.h"

#include <cerrno>
#include <termios.h>
#include <unistd.h>

namespace zet {

int WaitForKey() {
  if (::isatty(STDIN_FILENO) != 1) return kNoKeyboard;
  termios saved{};
  if (::tcgetattr(STDIN_FILENO, &saved) != 0) return kNoKeyboard;
  // Without ISIG, Ctrl-C arrives as a byte rather than a signal, so the
  // settings are always put back before the caller decides what it means.
  termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  unsigned char key = 0;
  ssize_t n;
  do {
    n = ::read(STDIN_FILENO, &key, 1);
  } while (n < 0 && errno == EINTR);
  ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return n == 1 ? key : kNoKeyboard;
}

}  // namespace zet
