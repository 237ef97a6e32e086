// How often each show total occurs over every four cards and starter.
#pragma once

#include <array>
#include <cstdint>

#include "scoring/HandScorer.h"

namespace scoring {

inline constexpr int64_t kShowCombinations = 12994800;  // 270,725 four-card hands x 48 starters

using HandDistribution = std::array<int64_t, kMaxHandScore + 1>;

// The number of (four-card hand, starter) combinations for every total 0..29, counting each
// four as a hand or, with `isCrib`, as a crib.
HandDistribution CountDistribution(bool isCrib);

}  // namespace scoring
