#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "frame/product.h"
#include "frame/program.h"

namespace zet {

inline constexpr std::string_view kDefaultConfigFile = "ZETFL.CFG";
inline constexpr std::string_view kLeftoverMergeFile = "TMPLIST.TMP";

/// What this run was asked to do.
struct RunState {
  std::string OptionWord;
  std::string ConfigFileName;
  std::string TraceSwitch;
  std::int32_t StartSeconds = 0;
  std::string ProgramName;  ///< own file name for the usage text
  bool DryRun = false;      ///< --dry-run: FILELST changes nothing on the board
  ProductEdition Product = kFullProduct;
  ProgramTable Program;
  /// File areas whose record could not be read and were left out.
  std::set<std::int32_t> SkippedAreas;
  const Command* Current = nullptr;  ///< the command running, set with OptionWord
  void Reset() { *this = RunState{}; }
};
extern RunState run;

/// A count or a number of bytes in the edition's number form.
std::string CountText(std::int64_t n);
/// The same at the end of `out`.
void AppendCountText(std::string& out, std::int64_t n);
/// Trace lines of SCREEN and LOGON.
bool TraceOn();
/// Diagnostic lines of LASTUP and FILELST.
bool DebugOn();

}  // namespace zet
