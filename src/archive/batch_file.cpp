#include "archive/batch_file.h"

#include <vector>

#include "archive/exec_window.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/errors.h"
#include "frame/file_helpers.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "platform/environment.h"
#include "platform/stop_signals.h"

namespace zet {

namespace {

inline constexpr std::string_view kBatchName = "zetcomp.bat";
inline constexpr std::string_view kBatchCall = "/C ZETCOMP.BAT";

constexpr ExecFrame kDosExecutionFrame{
    .left = 3, .top = 7, .right = 78, .bottom = 20,
    .innerText = 15, .innerBack = 0, .frameText = 15, .frameBack = 0,
    .style = 1, .titleText = 15, .titleBack = 4,
};

}  // namespace

void StartBatch(TextOut& batch) {
  CheckDos(batch.Create(kBatchName));
  batch.WriteLine("@ECHO OFF");
  batch.WriteLine("Rem Created by " + std::string(run.Product.name));
}

void CopyDescription(std::string_view name) {
  // Read whole before writing: the description may be FILE_ID.DIZ itself.
  TextIn source;
  CheckDos(source.Open(name));
  std::vector<std::string> lines;
  while (!source.AtEnd()) lines.push_back(source.ReadLine());
  source.Close();
  TextOut copy;
  CheckDos(copy.Create(kDescriptionFile));
  for (const std::string& line : lines) copy.WriteLine(line);
  copy.Close();
}

std::string CommandInterpreter() {
  std::string comspec = GetEnvironment("COMSPEC");
  return comspec.empty() ? OwnHostDirectory() + "/zetcmd" : comspec;
}

std::uint16_t RunBatch(TextOut& batch) {
  batch.Close();
  SaveScreen();
  ConsoleWindow(1, 1, kScreenColumns, kScreenRows);
  std::uint16_t result = ExecInWindow(CommandInterpreter(), kBatchCall, "Dos Execution", kDosExecutionFrame);
  if (FileExists("ZETCOMP.BAT")) CheckDos(EraseFile("ZETCOMP.BAT"));
  RestoreScreen();
  // The child was stopped with the run: the run ends here, before anything
  // is made of what the child left.
  StopIfSignalled();
  if (result != 0) LogLine("  Error While compressing : ");
  return result;
}

}  // namespace zet
