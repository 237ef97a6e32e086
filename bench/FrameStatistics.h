// Statistics over repetitions of one frame each: the slow frames a player would notice.
#pragma once

#include <algorithm>
#include <vector>

namespace bench {

// The 99th percentile of the repetitions' times.
inline double Percentile99(const std::vector<double>& v) {
  std::vector<double> sorted = v;
  std::sort(sorted.begin(), sorted.end());
  return sorted[std::min(sorted.size() - 1, static_cast<size_t>(0.99 * sorted.size()))];
}

}  // namespace bench
