// PKUNZIP.EXE -o ARCHIVE FILE_ID.DIZ
#include "archive_files.h"
#include "extraction.h"
#include "front_end.h"

namespace zet::frontend {

void RunPkunzip(const Arguments& args) {
  AllowSwitches(args, {"-O"});
  // This check must precede the next line: begin() + 1 needs at least one word, the archive,
  // before the member names.
  if (args.words.empty()) Refuse("no archive named");
  std::string wanted = WantedMember({args.words.begin() + 1, args.words.end()});
  ExtractFromZip(ArchivePath(args.words[0], ".ZIP", true), wanted);
}

}  // namespace zet::frontend
