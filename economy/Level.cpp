// The level curve, computed wide so that an absurd stored level cannot overflow it.
#include "economy/Level.h"

#include <algorithm>
#include <cstdint>

#include "economy/Saturate.h"

namespace economy {
namespace {

constexpr int64_t kExpPerLevelStep = 50;
// Far beyond the level whose threshold passes the largest int, and small enough to square.
constexpr int64_t kLevelBeyondIntRange = 100000;

}  // namespace

int NeededExp(int level) {
  if (level <= 0) return 0;
  const int64_t n = std::min<int64_t>(level, kLevelBeyondIntRange);
  const int64_t total = kExpPerLevelStep * (n + 1) * (n + 2);
  return SaturateToInt(total);
}

}  // namespace economy
