#pragma once
// The comment of a ZIP archive, written from the comment file's bytes into
// the end-of-central-directory record. (zip -z alters them: it doubles CRs,
// drops the last line end and stops at a line holding ".".)
#include <string>
#include <string_view>

namespace zet::frontend {

inline constexpr std::size_t kMaxZipComment = 65535;

/// Standard input as a ZIP comment: a final Ctrl-Z dropped, cut at 65,535.
std::string CommentFromInput();
void SetZipComment(const std::string& hostArchive, std::string_view comment);

}  // namespace zet::frontend
