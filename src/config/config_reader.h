#pragma once
// The configuration file: key "=" value lines in sections, read by every
// command afresh from its first line.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/dos_file.h"

namespace zet {

/// How an edition delivers the values of its keys.
struct ValueRule {
  std::span<const std::string_view> asWritten;  ///< keys whose value is taken as written
  bool normaliseOthers = true;  ///< every other value upper-cased with its blanks removed
  std::span<const std::string_view> caseKept{};  ///< of those, keys whose value keeps its case
};
// The operator's command keeps its case: on Linux "unzip -t" is not "UNZIP -T".
inline constexpr std::string_view kFullAsWritten[] = {"BBS", "EXECFCMD"};
// URLs lose their blanks, not their case: a web server tells /Files/ from /FILES/.
inline constexpr std::string_view kFullCaseKept[] = {"FEEDURL", "FEEDLINK"};
inline constexpr ValueRule kFullValueRule{kFullAsWritten, true, kFullCaseKept};
/// The compact edition: every value exactly as written after the "="; each
/// key takes its own normal form where it is used.
inline constexpr ValueRule kCompactValueRule{{}, false};

/// The edition's rule, installed once by the program's main: the one part
/// of reading the configuration that is the process's, not a reading's.
extern ValueRule valueRule;

/// Whether `rule` delivers the value of `key` exactly as written.
bool TakenAsWritten(const ValueRule& rule, std::string_view key);
/// The value of a line of `key` as `rule` delivers it.
std::string ConfigValueOf(const ValueRule& rule, std::string_view key, std::string_view raw);

/// A line as the hooks of its section act on it.
struct ConfigLine {
  std::string key;    ///< upper-cased, without blanks; empty on a line without "="
  std::string value;  ///< as the rule delivers it; a line without "=" is all value
};

/// One reading of the configuration file, line by line from its first.
class ConfigReader {
 public:
  explicit ConfigReader(ValueRule rule) : rule_(rule) {}
  /// Opens the file (run-time error convention on failure).
  void Open(std::string_view fileName);
  bool AtEnd();
  /// The next line into Line() and Squeezed(), echoed unless a comment.
  void ReadLine();
  /// The next line as it stands, not taken apart and not echoed.
  std::string ReadPlainLine();
  const ConfigLine& Line() const { return line_; }
  /// The line last read without its blanks: ";" starts a comment, "[" a header.
  const std::string& Squeezed() const { return squeezed_; }

 private:
  ValueRule rule_;
  TextIn file_;
  ConfigLine line_;
  std::string squeezed_;
};

/// The line in the blue configuration window.
void ConfigEcho(const ConfigLine& line);

/// The run's configuration file read by `read` under the installed rule,
/// then closed; a failure meanwhile quotes the line last read.
void ReadConfiguration(const std::function<void(ConfigReader& reader)>& read);

/// One command's way through its sections; each hook may be empty.
struct SectionHooks {
  std::function<void()> beforeSearch{};  ///< before looking for each occurrence
  std::function<void()> startSection{};  ///< per-occurrence defaults
  /// Every line of the occurrence, its comments and the header that ends it included.
  std::function<void(const ConfigLine& line)> onLine{};
  std::function<void()> endSection{};    ///< after the occurrence's last line
};

/// The section-reading pattern: window rows to 1, the run's configuration
/// file opened, then every occurrence of `header` ("[MKLIST]") searched and
/// its lines acted on, and the file closed. The caller sets its initial
/// settings before.
void ReadSections(std::string_view header, const SectionHooks& hooks);

}  // namespace zet
