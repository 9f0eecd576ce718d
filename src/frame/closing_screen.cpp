/*
 * Clears the current window and writes the program's name and version, a centred text, the credit
 * line and a shaded pattern around the thanks. ClosingScreen ends with ClosingPattern, which can
 * also be called alone. Neither selects a window, so the caller has to do that first.
 */
#include <string>

#include "frame/console.h"
#include "frame/display.h"
#include "frame/text.h"
#include "platform/cp437.h"

namespace zet {

namespace {

constexpr std::string_view kCreditLine = "ZetFL is written by the Zet Software team";
constexpr std::string_view kThanks = "Thanks for using Zet Software";
constexpr int kCentreWidth = 76;

constexpr std::string_view kPatterns[] = {
    "     ░ ▒▓█▓▒  ▒▓█▓▒  ▒▓█▓▒  ▒▓█▓▒  ▒▓█▓▒  ▒▓█▓▒  ▒▓█▓▒  ▒▓█▓▒  ▒▓█▓▒ "_cp,
    "    ▓▒░ ▒▓█ ▒░ ▒▓█ ▒░ ▒▓█ ▒░ ▒▓█ ▒░ ▒▓█ ▒░ ▒▓█ ▒░ ▒▓█ ▒░ ▒▓█ ▒░ ▒▓█ ▒░"_cp,
    "   ▓█▓▒░ ▒ █▓▒░ ▒ █▓▒░ ▒ █▓▒░ ▒ █▓▒░ ▒ █▓▒░ ▒ █▓▒░ ▒ █▓▒░ ▒ █▓▒░ ▒ █▓▒░"_cp,
    "  ░▒▓█▓▒░ ▒▓█▓▒░ ▒▓█▓▒░ ▒▓█▓▒░ ▒▓█▓▒░ ▒▓█▓▒░ ▒▓█▓▒░ ▒▓█▓▒░ ▒▓█▓▒░ ▒▓█▓▒░"_cp,
};

}  // namespace

void ClosingScreen(std::string_view name, std::string_view version, std::string_view text) {
  ClrScr();
  ConsoleWriteLn(std::string(name) + " V" + std::string(version));
  ConsoleWriteLn();
  ConsoleWriteLn(Centre(text, kCentreWidth));
  ConsoleWriteLn();
  ConsoleWriteLn(Centre(kCreditLine, kCentreWidth));
  ConsoleWriteLn();
  ClosingPattern();
}

void ClosingPattern() {
  for (std::string_view line : kPatterns) ConsoleWriteLn(line);
  ConsoleWriteLn(Centre(kThanks, kCentreWidth));
  // Runs from the last pattern line back to the first, so the lower half mirrors the upper one
  // around the thanks.
  for (int i = 3; i >= 0; --i) ConsoleWriteLn(kPatterns[i]);
  ConsoleWriteLn();
}

}  // namespace zet
