#include "filelst/describe_file.h"

#include "archive/batch_file.h"
#include "archive/child_program.h"
#include "archive/find_program.h"
#include "frame/errors.h"
#include "frame/file_helpers.h"
#include "frame/text.h"
#include "lists/list_columns.h"
#include "platform/dos_file.h"

namespace zet {

namespace {

// One row per archive kind; options holds its own leading and trailing blank, because the command
// line is built by plain concatenation.
struct Extractor {
  std::string_view extension, program, options;
};
constexpr Extractor kExtractors[] = {
    {"ZIP", "PKUNZIP.EXE", " -o "},  {"ARJ", "ARJ.EXE", " e -y "}, {"RAR", "RAR.EXE", " e -y -c- "},
    {"UC2", "UUC.EXE", " ef "},      {"LZH", "LHA.EXE", " e -mc "},
};

/// The three characters after the first "." of the file's name.
std::string_view ExtensionOf(std::string_view path) {
  // The directory part is cut off first, so that a dot in a directory name is not taken for the
  // extension. The first dot of the name counts: "C:\A.B\FOO.TAR.ZIP" gives "TAR".
  std::size_t start = path.find_last_of("\\/:");
  std::string_view name = start == std::string_view::npos ? path : path.substr(start + 1);
  std::size_t dot = name.find('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1, 3);
}

/// A description text padded to its width (PadRight pads to one more).
std::string WholeText(std::string_view text) { return PadRight(text, static_cast<int>(kWrittenEntry.textWidth) - 1); }

/// A text that ends a read line: its first 43 characters, two short of a
/// whole text, padded to exactly a text's width.
std::string LineText(std::string_view text) { return WholeText(text.substr(0, kWrittenEntry.textWidth - 2)); }

// Reads blocks until Read returns 0, so the size need not be known beforehand and an empty file
// gives an empty string.
std::string ReadWhole(BinaryIn& file) {
  std::string bytes;
  char block[64 * 1024];
  while (std::size_t got = file.Read(block, sizeof block)) bytes.append(block, got);
  return bytes;
}

}  // namespace

std::vector<std::string> FixedTexts() {
  return {WholeText("No description"), WholeText("File added by ZetFL")};
}

Extraction ExtractDescription(std::string_view path) {
  if (FileExists(kDescriptionFile)) CheckDos(EraseFile(kDescriptionFile));
  std::string_view extension = ExtensionOf(path);
  for (const Extractor& extractor : kExtractors) {
    if (extension != extractor.extension) continue;
    TextOut batch;
    StartBatch(batch);
    // An archiver that is not there is passed over: the fixed texts say enough.
    std::string program = FindProgram(extractor.program);
    if (program.empty()) return Extraction::NoArchiver;
    batch.WriteLine(program + std::string(extractor.options) + std::string(path) + " " +
                    std::string(kDescriptionFile));
    return EndedAbnormally(RunBatch(batch)) ? Extraction::CutShort : Extraction::Ran;
  }
  return Extraction::NoArchiver;
}

std::vector<std::string> DescriptionTexts(std::string_view bytes) {
  std::size_t end = bytes.find('\x1a');
  if (end != std::string_view::npos) bytes = bytes.substr(0, end);
  std::vector<std::string> texts;
  do {
    std::size_t cr = bytes.find('\r');
    std::string_view line = bytes.substr(0, std::min<std::size_t>(cr, kMaxText));
    bytes = cr == std::string_view::npos ? std::string_view() : bytes.substr(cr + 1);
    if (bytes.starts_with('\n')) bytes.remove_prefix(1);
    for (std::size_t lf; (lf = line.find('\n')) != std::string_view::npos && lf + 1 < line.size();
         line.remove_prefix(lf + 1))
      texts.push_back(WholeText(line.substr(0, lf)));
    if (line.ends_with('\n')) line.remove_suffix(1);
    texts.push_back(LineText(line));
  } while (!bytes.empty());
  return texts;
}

std::optional<std::vector<std::string>> DescribeFile(std::string_view path) {
  Extraction extraction = ExtractDescription(path);
  if (extraction == Extraction::CutShort) return std::nullopt;
  // The old FILE_ID.DIZ is gone: only an archiver can have made one.
  if (extraction == Extraction::NoArchiver) return FixedTexts();
  BinaryIn description;
  if (description.Open(kDescriptionFile) != 0) return FixedTexts();
  std::string bytes = ReadWhole(description);
  description.Close();
  return DescriptionTexts(bytes);
}

}  // namespace zet
