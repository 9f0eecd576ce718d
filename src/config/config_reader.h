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

struct ConfigReaderState {
  TextIn ConfigFile;
  std::string ConfigLine, ConfigKey, ConfigValue;
  /// The header of the section whose end is being acted on, else empty.
  std::string EndingSection;
  ValueRule Values = kFullValueRule;  ///< the edition's
  void Reset();
};
extern ConfigReaderState config;

/// Opens ConfigFile on ConfigFileName (run-time error convention on failure).
void OpenConfigFile();
void CloseConfigFile();
bool ConfigAtEnd();
/// The value of a line of `key` as the edition's rule delivers it.
std::string ConfigValueOf(std::string_view key, std::string_view raw);
/// Next line into ConfigLine/ConfigKey/ConfigValue, echoed unless a comment.
void ReadConfigLine();
void ConfigEcho();
/// FailWithCode with the configuration line just read in its report.
[[noreturn]] void FailOnConfigLine(int code);

/// One command's way through its sections; each hook may be empty.
struct SectionHooks {
  std::function<void()> beforeSearch;   ///< before looking for each occurrence
  std::function<void()> startSection;   ///< per-occurrence defaults
  std::function<void()> onLine;         ///< act on ConfigKey / ConfigValue
  std::function<void()> endSection;     ///< after the occurrence's last line
};

/// The section-reading pattern: window rows to 1, file opened, then every
/// occurrence of `header` ("[MKLIST]") searched and its lines acted on, and
/// the file closed. The caller sets its initial settings before.
void ReadSections(std::string_view header, const SectionHooks& hooks);

}  // namespace zet
