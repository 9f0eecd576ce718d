#pragma once
// Packing a compact-edition list: the archiver is started by the command
// interpreter with its whole command line as the tail, without a batch file
// except for RAR, whose comment needs a second command.
#include <string>
#include <string_view>

namespace zet {

inline constexpr std::string_view kRarBatch = "rarcomp.bat";

/// What a list-maker section hands over for archiving.
struct CompactArchiveJob {
  std::string kind;    ///< ARCCMD, any case
  std::string list;    ///< the list file
  std::string arcDiz;  ///< ARCDIZ
  std::string arcCmt;  ///< ARCCMT
};

/// The archiver's arguments after its program name, for the kind in capitals:
/// " -z BASE LIST file_id.diz < COMMENT" and the like; `withDescription` adds
/// " file_id.diz", an empty `comment` means none. Empty for an unknown kind.
std::string CompactArchiveArguments(std::string_view kind, std::string_view list, bool withDescription,
                                    std::string_view comment);
/// The second line of "rarcomp.bat", which sets the RAR comment.
std::string RarCommentLine(std::string_view list, std::string_view comment);
/// The archive's name: the list's name up to its first "."; empty without one.
std::string ArchiveBase(std::string_view list);

/// Archives the list as its section asks; an archiver that is not found, or
/// an interpreter that cannot be started, is written to the run log.
void ArchiveCompactList(const CompactArchiveJob& job);

}  // namespace zet
