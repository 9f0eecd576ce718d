/*
 * Runs built programs through the shell and collects their output and exit code, with helpers for
 * temporary directories, whole files and CR LF text. RunBuilt and RunBuiltApart differ only in
 * where standard error goes; both use RunProgram, which passes results through files in the
 * temporary directory. It reads them back with ReadBytes and then deletes them.
 */
#include "support/e2e.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace zet::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::random_device random;
  for (;;) {
    path_ = fs::temp_directory_path() / ("zetfl-test-" + std::to_string(random()));
    // create_directory returns false for a directory that already exists, so another number is
    // tried and no two tests share one.
    if (fs::create_directory(path_)) return;
  }
}

TempDir::~TempDir() {
  // The error code form keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path BuiltProgram(const std::string& name) { return fs::path(ZET_BUILD_DIR) / name; }

std::string ShellQuote(const std::string& word) {
  std::string out = "'";
  for (char c : word) {
    // A quote cannot be escaped inside single quotes, so the word is closed, an escaped quote
    // added and the word reopened: it's becomes 'it'\''s'.
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

namespace {

RunResult RunProgram(const std::string& program, const std::vector<std::string>& words, const fs::path& cwd,
                     const Environment& env, bool errorsApart) {
  // The serial number keeps runs within one process apart, and the random number those of
  // different processes.
  static std::atomic<int> serial{0};
  fs::path output = fs::temp_directory_path() / ("zetfl-run-" + std::to_string(std::random_device{}()) +
                                                 "-" + std::to_string(serial++));
  // If cd fails the program is not started and no .out file is made, so ReadBytes throws below.
  std::string command = "cd " + ShellQuote(cwd.string()) + " && env";
  for (const auto& [name, value] : env) command.append(" ").append(ShellQuote(name + "=" + value));
  command.append(" ").append(ShellQuote(BuiltProgram(program).string()));
  for (const std::string& word : words) command.append(" ").append(ShellQuote(word));
  std::string errorsTo = errorsApart ? ShellQuote(output.string() + ".err") : "&1";
  command.append(" </dev/null >").append(ShellQuote(output.string() + ".out"));
  // This must follow the redirection of standard output, since 2>&1 copies wherever that points at
  // the time.
  command.append(" 2>").append(errorsTo);
  // The program's exit code goes to a file, because the status of the whole command is that of
  // echo.
  command.append("; echo $? >").append(ShellQuote(output.string() + ".rc"));
  if (std::system(command.c_str()) == -1) throw std::runtime_error("cannot start " + program);
  RunResult result;
  result.output = ReadBytes(output.string() + ".out");
  result.code = std::stoi(ReadBytes(output.string() + ".rc"));
  if (errorsApart) result.errors = ReadBytes(output.string() + ".err");
  // The .err file exists only when errors were kept apart; removing a missing file is no error.
  for (const char* suffix : {".out", ".err", ".rc"}) fs::remove(output.string() + suffix);
  return result;
}

}  // namespace

RunResult RunBuilt(const std::string& program, const std::vector<std::string>& words,
                   const fs::path& cwd, const Environment& env) {
  return RunProgram(program, words, cwd, env, false);
}

RunResult RunBuiltApart(const std::string& program, const std::vector<std::string>& words,
                        const fs::path& cwd, const Environment& env) {
  return RunProgram(program, words, cwd, env, true);
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  // A bare file name has no parent, and there is nothing to create for it.
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::vector<std::string> SplitLines(const std::string& text, const std::string& separator) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // "a\r\nb" gives a and b, and "a\r\n" gives a alone, with no empty piece after it. The separator
  // must not be empty, or the search would stay at the same place forever.
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos;
       start = end + separator.size())
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string> ReadCrLfLines(const fs::path& file) { return SplitLines(ReadBytes(file), "\r\n"); }

std::string CrLfText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace zet::test
