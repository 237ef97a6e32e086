// Whole-number arithmetic of the economy that stops at the ends of int instead of wrapping.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace economy {

// Economy sums are worked out in 64 bits, where no product of a few ints can overflow, and
// brought back here: a stored balance then never wraps from rich to in debt.
inline constexpr int SaturateToInt(int64_t value) {
  constexpr int64_t kMin = std::numeric_limits<int>::min();
  constexpr int64_t kMax = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(value, kMin, kMax));
}

inline constexpr int SaturatingAdd(int a, int b) {
  return SaturateToInt(static_cast<int64_t>(a) + b);
}

}  // namespace economy
