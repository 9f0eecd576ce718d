/*
 * Supplies the usage text, the help text and the closing steps that the edition's program table
 * points to. The help is built from the usage lines, so a change to those shows in both.
 */
#include "app/compact_run.h"

#include <string>

#include "app/usage.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/errors.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "platform/dos_file.h"

namespace zet {

// The name passed in is ignored: the text always says ZETFILE.
std::vector<std::string> CompactUsageLines(const std::string&) {
  return {
      "Zet FL V" + std::string(run.Product.version),
      "",
      "Usage   : ZETFILE option path\\configfile",
      "",
      "Option can be one of the followings",
      "",
      " - MKLIST  Make The Master Files List of The BBS",
      " - LASTUP  Make The Last Uploaded Files List",
      " - SCREEN  Make The DIRS???.BBS screen for Change Area function",
      " - ALL     Make all of the above list if section found in the .cfg",
      "",
      "Example : ZETFILE MKLIST C:\\TRIBBS\\UT\\ZETTLM\\ZETFL.CFG",
  };
}

std::string CompactHelpText(const std::string& name) {
  std::string text;
  for (const std::string& line : CompactUsageLines(name)) text += line + "\n";
  return text + PortNotes("zetfile");
}

void EndOfCompactRun() {
  CloseRunLog();
  TextOut leftover;
  // The file is created and closed with nothing written to it.
  CheckDos(leftover.Create(kEmptiedMergeFile));
  leftover.Close();
  SelectFullScreen();
  // Clearing comes before the closing pattern and the exit line, which it would otherwise wipe
  // out.
  ClrScr();
  ClosingPattern();
  ConsoleWriteLn("Exiting with error-level 0");
}

}  // namespace zet
