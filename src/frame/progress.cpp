#include "frame/progress.h"

#include <string>

#include "frame/console.h"
#include "frame/display.h"
#include "platform/cp437.h"

namespace zet {

ProgressState progress;

namespace {

std::string_view BarCharacter(int counter) {
  if (counter >= 1 && counter <= 5) return "|";
  if (counter >= 6 && counter <= 10) return "/";
  if (counter >= 11 && counter <= 15) return "-";
  if (counter >= 16 && counter <= 20) return "\\";
  return "";
}

int Advanced(int counter) { return counter == 20 ? 1 : counter + 1; }

void WriteOnSecondStatusRow(std::string_view text) {
  SelectStatusWindow();
  GotoXY(1, 2);
  ConsoleWrite(text);
}

}  // namespace

int ProgressSpinner(int counter, std::string_view label, std::string_view value) {
  WriteOnSecondStatusRow(std::string(label) + std::string(value) + "%" +
                         std::string(BarCharacter(counter)));
  return Advanced(counter);
}

void ProcessingTick() {
  WriteOnSecondStatusRow(std::string("■ Processing     : "_cp) + std::string(BarCharacter(progress.tick)));
  progress.tick = Advanced(progress.tick);
}

}  // namespace zet
