#pragma once
// The turning bar on the second row of StatusWindow.
#include <string>
#include <string_view>

namespace zet {

/// The bar as the screen shows it, one per process like the window rows;
/// each walk over an AREA line starts it anew.
struct ProgressState {
  int tick = 0;  ///< ProcessingTick's own counter
  std::string line;  ///< the bar's row as written last, its room kept: it is written per file
  void Reset() { *this = ProgressState{}; }
};
extern ProgressState progress;

/// label + value + "%" + the bar of `counter`; returns the advanced counter.
int ProgressSpinner(int counter, std::string_view label, std::string_view value);
void ProcessingTick();

}  // namespace zet
