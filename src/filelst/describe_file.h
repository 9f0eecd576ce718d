#pragma once
// Descriptions of files added to a list, from the FILE_ID.DIZ inside an
// archive, taken out by the archiver of its kind.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zet {

/// What became of the FILE_ID.DIZ of a file: no archiver of its kind ran,
/// one ran to its end, or one was ended by a signal (whether the archive
/// holds a description is not known).
enum class Extraction { NoArchiver, Ran, CutShort };
/// Erases an old FILE_ID.DIZ in the current directory, then has the
/// archiver of the file's kind extract the one of `path`, if any.
Extraction ExtractDescription(std::string_view path);
/// The description texts of the file: one per line of its FILE_ID.DIZ, or
/// "No description" and "File added by ZetFL"; none when its extraction was
/// cut short by a signal.
std::optional<std::vector<std::string>> DescribeFile(std::string_view path);
/// "No description" and "File added by ZetFL", 45 characters each.
std::vector<std::string> FixedTexts();
/// FILE_ID.DIZ's bytes as description texts: a line ends at a carriage
/// return (a line feed right after it belongs to that end), at most 255
/// characters of it count; a line feed inside a line splits it as well.
std::vector<std::string> DescriptionTexts(std::string_view bytes);

}  // namespace zet
