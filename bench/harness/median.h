#pragma once
// The middle of a benchmark's runs, so one slow run does not move a row.
#include <algorithm>
#include <vector>

namespace zet::bench {

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace zet::bench
