#pragma once
// The turning bar on the second row of StatusWindow.
#include <string>
#include <string_view>

namespace zet {

/// The bar's row as the screen shows it, one per process like the window
/// rows.
struct ProgressState {
  std::string line;  ///< the bar's row as written last, its room kept: it is written per file
};
extern ProgressState progress;

/// label + value + "%" + the bar of `counter`; returns the advanced counter.
int ProgressSpinner(int counter, std::string_view label, std::string_view value);
/// "■ Processing     : " and the bar of `tick`, the counter of the walk
/// going on, which it advances.
void ProcessingTick(int& tick);

}  // namespace zet
