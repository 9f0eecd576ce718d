/*
 * Holds the run's shared state and answers from it which number form counts take and which trace
 * or diagnostic lines are wanted.
 */
#include "frame/run_state.h"

#include "frame/text.h"

namespace zet {

RunState run;

std::string CountText(std::int64_t n) {
  std::string text;
  AppendCountText(text, n);
  return text;
}

void AppendCountText(std::string& out, std::int64_t n) {
  if (run.Product.numbers == NumberForm::Grouped) AppendGroupThousands(out, n);
  else AppendIntText(out, n);
}

// Looks at the first character only and wants a capital Y, so the value DEBUG leaves this off.
bool TraceOn() { return !run.TraceSwitch.empty() && run.TraceSwitch[0] == 'Y'; }

bool DebugOn() { return run.TraceSwitch == "DEBUG"; }

}  // namespace zet
