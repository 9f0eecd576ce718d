#include "frame/run_state.h"

namespace zet {

RunState run;

bool TraceOn() { return !run.TraceSwitch.empty() && run.TraceSwitch[0] == 'Y'; }

bool DebugOn() { return run.TraceSwitch == "DEBUG"; }

}  // namespace zet
