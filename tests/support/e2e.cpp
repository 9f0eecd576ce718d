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
    if (fs::create_directory(path_)) return;
  }
}

TempDir::~TempDir() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path BuiltProgram(const std::string& name) { return fs::path(ZET_BUILD_DIR) / name; }

std::string ShellQuote(const std::string& word) {
  std::string out = "'";
  for (char c : word) {
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

RunResult RunBuilt(const std::string& program, const std::vector<std::string>& words,
                   const fs::path& cwd, const Environment& env) {
  static std::atomic<int> serial{0};
  fs::path output = fs::temp_directory_path() / ("zetfl-run-" + std::to_string(std::random_device{}()) +
                                                 "-" + std::to_string(serial++));
  std::string command = "cd " + ShellQuote(cwd.string()) + " && env";
  for (const auto& [name, value] : env) command += " " + ShellQuote(name + "=" + value);
  command += " " + ShellQuote(BuiltProgram(program).string());
  for (const std::string& word : words) command += " " + ShellQuote(word);
  command += " </dev/null >" + ShellQuote(output.string() + ".out") + " 2>&1; echo $? >" +
             ShellQuote(output.string() + ".rc");
  if (std::system(command.c_str()) == -1) throw std::runtime_error("cannot start " + program);
  RunResult result;
  result.output = ReadBytes(output.string() + ".out");
  result.code = std::stoi(ReadBytes(output.string() + ".rc"));
  fs::remove(output.string() + ".out");
  fs::remove(output.string() + ".rc");
  return result;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::vector<std::string> SplitLines(const std::string& text, const std::string& separator) {
  std::vector<std::string> lines;
  std::size_t start = 0;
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
