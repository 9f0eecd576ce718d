#include "compact/compact_archive.h"

#include <array>

#include "archive/batch_file.h"
#include "archive/child_program.h"
#include "archive/find_program.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/errors.h"
#include "frame/file_helpers.h"
#include "frame/run_log.h"
#include "frame/text.h"
#include "platform/cp437.h"
#include "platform/dos_file.h"

namespace zet {

namespace {

/// One archiver kind and the pieces of its command line.
struct CompactArchiver {
  std::string_view kind, program;
  // This piece and the next hold their own blanks on both sides, as the archive name follows
  // directly.
  std::string_view prefix;           ///< before the archive name
  std::string_view commentedPrefix;  ///< the same when a comment is given
  std::string_view commentTail;      ///< before the comment file; empty: no comment here
  bool rarBatch;                     ///< run from "rarcomp.bat", which sets the comment
};

// The empty comment tail means two things here: UC2 and LHA get no comment at all, while RAR gets
// its comment from the second line of its batch.
constexpr std::array<CompactArchiver, 5> kArchivers{{
    {"ZIP", "PKZIP.EXE", " ", " -z ", " < ", false},
    {"ARJ", "ARJ.EXE", " a ", " a ", " -z", false},
    {"UC2", "UUC.EXE", " a ", " a ", "", false},
    {"LHA", "LHA.EXE", " a ", " a ", "", false},
    {"RAR", "RAR.EXE", " a -ep -y -c- ", " a -ep -y -c- ", "", true},
}};

constexpr std::string_view kDescriptionArgument = " file_id.diz";

const CompactArchiver* ArchiverOf(std::string_view kind) {
  for (const CompactArchiver& archiver : kArchivers)
    if (archiver.kind == kind) return &archiver;
  return nullptr;
}

// The interpreter gets the whole tail as one argument after "/C".
void RunInterpreter(std::string_view tail, std::string_view kind) {
  SelectFullScreen();
  ClrScr();
  ChildEnd end = RunChildProgram(CommandInterpreter(), "/C " + std::string(tail));
  if (end.startError != 0) LogLine("  Error While compressing : " + std::string(kind));
}

void WriteRarBatch(const std::string& command, std::string_view list, std::string_view comment) {
  TextOut batch;
  CheckDos(batch.Create(kRarBatch));
  batch.WriteLine(command);
  // Without a comment the batch holds just the packing command.
  if (!comment.empty()) batch.WriteLine(RarCommentLine(list, comment));
  batch.Close();
}

}  // namespace

std::string ArchiveBase(std::string_view list) {
  // The first dot counts, so NEW.LIST.TXT gives NEW.
  std::size_t dot = list.find('.');
  return dot == std::string_view::npos ? std::string() : std::string(list.substr(0, dot));
}

std::string CompactArchiveArguments(std::string_view kind, std::string_view list, bool withDescription,
                                    std::string_view comment) {
  const CompactArchiver* archiver = ArchiverOf(kind);
  if (archiver == nullptr) return {};
  // For a kind with an empty comment tail this stays false even when a comment is given, so RAR's
  // comment is left out of these arguments.
  bool commented = !comment.empty() && !archiver->commentTail.empty();
  // ZIP with MYFL.LST, a description and the comment C.TXT builds up to " -z MYFL MYFL.LST
  // file_id.diz < C.TXT". Without the comment it is " MYFL MYFL.LST file_id.diz".
  std::string text(commented ? archiver->commentedPrefix : archiver->prefix);
  text += ArchiveBase(list) + " " + std::string(list);
  if (withDescription) text += kDescriptionArgument;
  if (commented) text += std::string(archiver->commentTail) + std::string(comment);
  return text;
}

std::string RarCommentLine(std::string_view list, std::string_view comment) {
  // MYFL.LST with C.TXT gives "RAR C -y -c- MYFL =C.TXT".
  return "RAR C -y -c- " + ArchiveBase(list) + " =" + std::string(comment);
}

void ArchiveCompactList(const CompactArchiveJob& job) {
  StatusMessage("■ Compressing File"_cp);
  LogLine(" ■ Archiving Files"_cp);
  SelectMainWindow();
  ClrScr();
  std::string kind = UpperCase(job.kind);
  const CompactArchiver* archiver = ArchiverOf(kind);
  // The screen is already cleared at this point, but no file has been written.
  if (archiver == nullptr) return;
  bool withDescription = !job.arcDiz.empty() && FileExists(job.arcDiz);
  // Puts the text under the fixed name that the description argument uses, so it must happen
  // before the archiver runs.
  if (withDescription) CopyDescription(job.arcDiz);
  // From here on an empty comment stands for both no setting and no such file, so the code below
  // needs a single test.
  std::string comment = !job.arcCmt.empty() && FileExists(job.arcCmt) ? job.arcCmt : std::string();
  std::string exe = FindProgram(archiver->program);
  if (exe.empty()) {
    LogLine("  " + std::string(archiver->program) + " not found in path");
    return;
  }
  std::string command = exe + CompactArchiveArguments(kind, job.list, withDescription, comment);
  // The other kinds do everything in one command, which can be the interpreter's tail as it
  // stands.
  if (!archiver->rarBatch) {
    RunInterpreter(command, kind);
    return;
  }
  // The batch is written and closed before the interpreter is told to run it by name.
  WriteRarBatch(command, job.list, comment);
  RunInterpreter("RARCOMP.BAT", kind);
}

}  // namespace zet
