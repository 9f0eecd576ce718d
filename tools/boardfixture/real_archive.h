#pragma once
// ZIP and ARJ archives that the real archivers read and test, of exactly the
// size the description gives: an optional FILE_ID.DIZ, then one stored
// member of zero bytes that fills the archive to its size. The zeros are
// left to the file system as a hole, so a board of large archives stays
// small on disk.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "boardfixture/host_tree.h"
#include "boardfixture/list_date.h"

namespace zet::fixture {

enum class ArchiveKind { Zip, Arj };

/// The kind a file of that name is made as: *.ZIP and *.ARJ, in any case.
std::optional<ArchiveKind> ArchiveKindOf(std::string_view name);

/// The archive `name` of `size` bytes whose members are dated `date`; with
/// a `diz` (CP437 text) its first member is FILE_ID.DIZ. A size too small
/// for the members' headers is an error naming `line`.
FileBytes RealArchive(ArchiveKind kind, std::string_view name, std::int64_t size, const Date& date,
                      const std::optional<std::string>& diz, int line);

}  // namespace zet::fixture
