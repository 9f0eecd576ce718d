#include "app/usage.h"

#include "frame/console.h"
#include "frame/created_at.h"
#include "frame/errors.h"
#include "frame/run_state.h"

namespace zet {

std::vector<std::string> UsageLines(const std::string& name) {
  // An empty string is a blank line on the screen. The version is read from run.Product at each
  // call, not stored here.
  return {
      "Zet FL V" + std::string(run.Product.version),
      "",
      std::string(kMakerCredit),
      "",
      "Usage   : " + name + " option path\\configfile",
      "",
      "Option can be one of the followings",
      "",
      " - MKLIST   Makes The Master Files List of The BBS",
      " - HTMLLIST Makes The Master HTML Files List of The BBS",
      " - LASTUP   Makes The Last Uploaded Files List",
      " - SCREEN   Makes The DIRS???.BBS screen for Change Area function",
      " - FILELST  Update and check your FILES.LST",
      " - ALL      Makes all of the above list if section found in the .cfg",
      " - EXECCMD  Exec a Command for files matching extention)",
      " - LOGON    Makes The DIRS???.BBS screen for the on-line user",
      "            Same thing as SCREEN except reading seclevel from drop file",
      "",
      "Example : " + name + " ALL MYFL.CFG",
  };
}

void ShowUsage(std::string why) {
  // Called through run.Program rather than as UsageLines, so the text shown is that of whichever
  // usage function is set there.
  for (const std::string& line : run.Program.usageLines(run.ProgramName)) ConsoleWriteLn(line);
  ExitWithCode(1, std::move(why));
}

std::string HelpText(const std::string& name) {
  std::string text;
  for (const std::string& line : UsageLines(name)) text += line + "\n";
  text += R"(
 - HELP     This usage text, once a configuration file is found
 - ERRORS   The list of exit codes
 - MAKEDIZ  Writes this program's own FILE_ID.DIZ
)";
  return text + PortNotes("zetfl", R"( --served-dirs [CONFIGFILE]
            The nginx locations that serve the files the [HTMLLIST] links
            point to, and nothing else of the board; writes nothing
)");
}

std::string PortNotes(std::string_view manPage, std::string_view editionOptions) {
  std::string text = R"(
Options of this port, never taken for an option word:
 --help     This text
 --version  The program's name and version
 --check [CONFIGFILE]
            Reports the configuration's mistakes, each with its line:
            unknown sections and keys, paths that lead nowhere, missing
            area lists; writes nothing
 --dry-run  With FILELST: every action it would take is logged, marked as
            not done, and nothing on the board changes
)";
  text += editionOptions;
  text += R"(
On Linux every path is a DOS path. Each drive letter is a host directory
named by ZETFL_DRIVE_<letter>: with ZETFL_DRIVE_C=/srv/bbs/c the path
C:\TRIBBS\MWORK\FAREA.DAT is /srv/bbs/c/TRIBBS/MWORK/FAREA.DAT. A drive that
is not set does not exist, except Z:, which is / unless ZETFL_DRIVE_Z says
otherwise. Names are found in any letter case.

Every run writes its run log ZETERROR.LOG in the current directory. The
configuration file defaults to ZETFL.CFG there. Archivers run through the
interpreter in COMSPEC, or through zetcmd beside this program when COMSPEC
is unset. The configuration is described in zetfl.cfg(5), the rest in
)";
  // With "zetfl" the last line reads "zetfl(1).".
  return text + std::string(manPage) + "(1).\n";
}

}  // namespace zet
