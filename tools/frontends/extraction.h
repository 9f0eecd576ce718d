#pragma once
// Taking one named file (FILE_ID.DIZ) out of an archive into the current
// directory. The member chosen is the one of that name, in any case, at the
// top level, else the first in a subdirectory. It is extracted into a
// private temporary directory and moved to its place only on success, so a
// failure leaves no such file behind.
#include <string>
#include <string_view>
#include <vector>

namespace zet::frontend {

inline constexpr std::size_t kNoMember = static_cast<std::size_t>(-1);

/// Index of the member to take, or kNoMember.
std::size_t ChooseMember(const std::vector<std::string>& names, std::string_view wanted);

/// The single member name a command line asks for; refused otherwise.
std::string WantedMember(const std::vector<std::string>& names);

void ExtractFromZip(const std::string& hostArchive, std::string_view wanted);
/// ARJ, LZH and RAR, through unar (which checks every CRC).
void ExtractWithUnar(const std::string& hostArchive, std::string_view wanted);

}  // namespace zet::frontend
