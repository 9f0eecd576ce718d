#include "frame/progress.h"

#include <initializer_list>
#include <string>

#include "frame/console.h"
#include "frame/display.h"
#include "platform/cp437.h"

namespace zet {

ProgressState progress;

namespace {

// Each shape lasts five counts; 0, the value after a reset, shows no bar.
std::string_view BarCharacter(int counter) {
  if (counter >= 1 && counter <= 5) return "|";
  if (counter >= 6 && counter <= 10) return "/";
  if (counter >= 11 && counter <= 15) return "-";
  if (counter >= 16 && counter <= 20) return "\\";
  return "";
}

// Wraps 20 to 1, not 0, so the bar never goes blank again once it has started.
int Advanced(int counter) { return counter == 20 ? 1 : counter + 1; }

void WriteOnSecondStatusRow(std::initializer_list<std::string_view> pieces) {
  std::string& line = progress.line;
  // Cleared before the pieces are read, so no piece may be a view into progress.line.
  line.clear();
  for (std::string_view piece : pieces) line += piece;
  SelectStatusWindow();
  GotoXY(1, 2);
  ConsoleWrite(line);
}

}  // namespace

int ProgressSpinner(int counter, std::string_view label, std::string_view value) {
  WriteOnSecondStatusRow({label, value, "%", BarCharacter(counter)});
  return Advanced(counter);
}

void ProcessingTick(int& tick) {
  WriteOnSecondStatusRow({"■ Processing     : "_cp, BarCharacter(tick)});
  tick = Advanced(tick);
}

}  // namespace zet
