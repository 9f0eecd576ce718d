#include "archive/archive_list.h"

#include <array>
#include <string_view>

#include "archive/batch_file.h"
#include "archive/find_program.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/file_helpers.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "lists/list_maker.h"
#include "lists/list_settings.h"
#include "platform/cp437.h"

namespace zet {

namespace {

/// One archiver kind: its program file and the pieces of its command lines.
struct ArchiverKind {
  // The kind is compared exactly, so entries are in capitals to match the upper-cased ARCCMD.
  std::string_view kind, program;
  std::string_view addPrefix;        ///< between program and archive on the add lines
  std::string_view descriptionName;  ///< after the archive on the description line
  bool reportsMissingDescription;
  bool hasComment;
  std::string_view commentBefore, commentAfter;  ///< around the archive on the comment line
  bool reportsMissingComment;
};

// The pieces carry their own blanks, since the command lines are joined without adding any around
// them. ZIP with the list MYFL.LST and a program in the current directory gives "PKZIP.EXE -ex
// MYFL MYFL.LST".
constexpr std::array<ArchiverKind, 5> kArchivers{{
    {"ZIP", "PKZIP.EXE", " -ex ", " FILE_ID.DIZ", true, true, " ", " -z  < ", true},
    {"ARJ", "ARJ.EXE", " a -ja1 -e ", " FILE_ID.DIZ", true, true, " c ", " -z", true},
    {"UC2", "UUC.EXE", " a ", " file_id.diz", false, false, "", "", false},
    {"LHA", "LHA.EXE", " a ", " FILE_ID.DIZ", false, false, "", "", false},
    {"RAR", "RAR.EXE", " a -ep -y -c- -std ", " file_id.diz", true, true, " C -y -c- -std ",
     " =", false},
}};

const ArchiverKind* KindOf(std::string_view kind) {
  for (const ArchiverKind& archiver : kArchivers)
    if (archiver.kind == kind) return &archiver;
  return nullptr;
}

void ReportMissing(std::string_view setting, std::string_view name) {
  LogLine("  ! " + std::string(setting) + " " + std::string(name) + " Not found");
  LogWhere(name);
}

// Each optional file gets a command of its own after the one that packs the list. An empty setting
// is passed over silently, while a named file that does not exist costs only its own line.
void WriteCommandLines(TextOut& batch, const ArchiverKind& archiver, const std::string& exe,
                       const std::string& archive, const std::string& files,
                       const ArchiveJob& job) {
  std::string add = exe + std::string(archiver.addPrefix) + archive;
  batch.WriteLine(add + " " + files);
  if (!job.arcDiz.empty()) {
    if (FileExists(job.arcDiz)) {
      // The copy is made now, while the batch is still being written, so that FILE_ID.DIZ is there
      // when the batch runs. The command can then use that fixed name whatever file ARCDIZ names.
      CopyDescription(job.arcDiz);
      batch.WriteLine(add + std::string(archiver.descriptionName));
    } else if (archiver.reportsMissingDescription) {
      ReportMissing("Arcdiz", job.arcDiz);
    }
  }
  if (!job.arcAdd.empty()) {
    if (FileExists(job.arcAdd)) batch.WriteLine(add + " " + job.arcAdd);
    else ReportMissing("Arcadd", job.arcAdd);
  }
  // For a kind without comment support the setting is ignored, even when its file is missing.
  if (!job.arcCmt.empty() && archiver.hasComment) {
    if (FileExists(job.arcCmt))
      batch.WriteLine(exe + std::string(archiver.commentBefore) + archive +
                      std::string(archiver.commentAfter) + job.arcCmt);
    else if (archiver.reportsMissingComment)
      ReportMissing("Arccmt", job.arcCmt);
  }
}

}  // namespace

void ArchiveList(const ArchiveJob& job) {
  bool html = job.site;
  if (html && job.name.empty()) return;
  StatusMessage("■ Compressing File"_cp);
  LogLine(" ■ Archiving Files"_cp);
  SelectMainWindow();
  ClrScr();
  rows.MainRow = 1;

  std::string kind = UpperCase(job.kind);
  // The archiver adds its own extension to the archive name; a list name
  // without "." gives none at all.
  std::size_t dot = job.name.find('.');
  std::string archive = html ? job.name : dot == std::string::npos ? "" : job.name.substr(0, dot);
  std::string files = html ? job.index + "*.*" : job.name;
  if (kind == "EXECCMD") {
    // A value that names a command of the program, not an archiver.
    LogLine("  ! Arccmd EXECCMD names no archiver : nothing archived");
    return;
  }
  const ArchiverKind* archiver = KindOf(kind);
  if (archiver == nullptr) return;
  std::string exe = FindProgram(archiver->program);
  if (exe.empty()) {
    LogLine("  " + std::string(archiver->program) + " not found in path");
    LogLine("    " + SearchedForPrograms());
    return;
  }
  TextOut batch;
  StartBatch(batch);
  WriteCommandLines(batch, *archiver, exe, archive, files, job);
  RunBatch(batch);
}

void ArchiveFinishedList(const ListRun& listRun) {
  const ListSettings& s = listRun.settings;
  bool site = listRun.maker->archivesSite;
  ArchiveList({s.ArcCmd, site ? s.ArcFile : s.ListFile, s.ArcDiz, s.ArcCmt, listRun.program.ArcAdd,
               listRun.program.Index, site});
}

}  // namespace zet
