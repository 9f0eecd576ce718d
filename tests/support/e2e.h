#pragma once
// Running the built programs in a temporary directory, as an operator would.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zet::test {

/// A fresh directory under the system's temporary directory, removed at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

struct RunResult {
  int code = -1;
  std::string output;  ///< standard output and error together (RunBuiltApart: output only)
  std::string errors;  ///< standard error, by RunBuiltApart
};

using Environment = std::vector<std::pair<std::string, std::string>>;

/// Runs a program of the build directory ("zetfl") with these words in
/// `cwd`, standard input empty, the extra environment set.
RunResult RunBuilt(const std::string& program, const std::vector<std::string>& words,
                   const std::filesystem::path& cwd, const Environment& env = {});

/// The same with standard error kept apart from standard output.
RunResult RunBuiltApart(const std::string& program, const std::vector<std::string>& words,
                        const std::filesystem::path& cwd, const Environment& env = {});

std::filesystem::path BuiltProgram(const std::string& name);
std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
/// The file's lines split at CR LF (the program's line end); a last line
/// without CR LF is kept.
std::vector<std::string> ReadCrLfLines(const std::filesystem::path& file);
/// The text split after every `separator`; a last piece without one is kept.
std::vector<std::string> SplitLines(const std::string& text, const std::string& separator);
/// The lines joined with CR LF after each, as the program writes them.
std::string CrLfText(const std::vector<std::string>& lines);
/// Quoted for /bin/sh.
std::string ShellQuote(const std::string& word);

}  // namespace zet::test
