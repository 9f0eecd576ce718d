/*
 * Writes the usage text to the console line by line, with the program's own file name in the
 * syntax and example lines, and then ends the run.
 */
#include "frame/usage.h"

#include <string>

#include "frame/console.h"
#include "frame/created_at.h"
#include "frame/errors.h"
#include "frame/run_state.h"

namespace zet {

void ShowUsage() {
  // The name is read from the run state, so run.ProgramName has to be set before this is called,
  // or the syntax and example lines lack it.
  const std::string& name = run.ProgramName;
  ConsoleWriteLn("Zet FL V" + std::string(kProductVersion));
  ConsoleWriteLn();
  ConsoleWriteLn(kMakerCredit);
  ConsoleWriteLn();
  ConsoleWriteLn("Usage   : " + name + " option path\\configfile");
  ConsoleWriteLn();
  ConsoleWriteLn("Option can be one of the followings");
  ConsoleWriteLn();
  ConsoleWriteLn(" - MKLIST   Makes The Master Files List of The BBS");
  ConsoleWriteLn(" - HTMLLIST Makes The Master HTML Files List of The BBS");
  ConsoleWriteLn(" - LASTUP   Makes The Last Uploaded Files List");
  ConsoleWriteLn(" - SCREEN   Makes The DIRS???.BBS screen for Change Area function");
  ConsoleWriteLn(" - FILELST  Update and check your FILES.LST");
  ConsoleWriteLn(" - ALL      Makes all of the above list if section found in the .cfg");
  ConsoleWriteLn(" - EXECCMD  Exec a Command for files matching extention)");
  ConsoleWriteLn(" - LOGON    Makes The DIRS???.BBS screen for the on-line user");
  ConsoleWriteLn("            Same thing as SCREEN except reading seclevel from drop file");
  ConsoleWriteLn();
  ConsoleWriteLn("Example : " + name + " ALL MYFL.CFG");
  // Has to be the last step and must not return: the function is declared noreturn, and callers
  // have no path for coming back from it.
  ExitWithCode(1);
}

}  // namespace zet
