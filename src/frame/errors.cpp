#include "frame/errors.h"

#include "frame/console.h"
#include "frame/display.h"
#include "frame/run_log.h"
#include "frame/run_state.h"

namespace zet {

namespace {

// The list request of the ERRORS command goes through the same report.
inline constexpr int kListRequest = 0;
inline constexpr int kNotANumber = 10;

void WriteExitCodeList() {
  ConsoleWriteLn("List of exit error code");
  ConsoleWriteLn();
  ConsoleWriteLn("  1 : Error while opening file for write");
  ConsoleWriteLn("  2 : Error while opening file for read");
  ConsoleWriteLn("  3 : File Not Found");
  ConsoleWriteLn("  4 : Too Many Open Files : Increase File= in config.sys");
  for (int code = 5; code <= 9; ++code) ConsoleWriteLn("  " + std::to_string(code) + " :");
  ConsoleWriteLn(" 10 : Error while converting string in integer");
  // The port's own, after the ten of the DOS program: the board's data
  // files are in the other edition's layout (DOS's "invalid format").
  ConsoleWriteLn(" 11 : Board data in another layout");
}

void WriteNumberReport(std::string_view title, std::string_view key, std::string_view value,
                       int code) {
  SelectFullScreen();
  ClrScr();
  ConsoleWriteLn(title);
  ConsoleWriteLn();
  ConsoleWriteLn(" Error while converting a string in integer");
  ConsoleWriteLn(" Double Check your value in the config file");
  ConsoleWriteLn();
  ConsoleWriteLn(" current config file line : " + std::string(key) + " = " + std::string(value));
  ConsoleWriteLn();
  ConsoleWriteLn(" Exiting with error_level : " + std::to_string(code));
}

}  // namespace

// Code 0 prints the list of codes and 10 the number report; another code gets just the title and
// an empty line.
void ErrorReport(std::string_view name, std::string_view version, std::string_view key,
                 std::string_view value, int code) {
  std::string title = std::string(name) + " v" + std::string(version);
  ConsoleWriteLn(title);
  ConsoleWriteLn();
  if (code == kListRequest) WriteExitCodeList();
  // This report switches to the full screen and clears it, which wipes the title written above, so
  // it is passed along and written again.
  if (code == kNotANumber) WriteNumberReport(title, key, value, code);
}

void FailWithCode(int code, std::string_view key, std::string_view value) {
  CloseRunLog();
  ErrorReport(run.Product.name, run.Product.version, key, value, code);
  // `key` and `value` are views, so their text is copied into the exception, which outlives
  // whatever they point to in the callers being unwound.
  throw RunExit{code, false, 0, "not a number: " + std::string(key) + " = " + std::string(value)};
}

void ExitWithCode(int code, std::string why) {
  CloseRunLog();
  throw RunExit{code, false, 0, std::move(why)};
}


}  // namespace zet
