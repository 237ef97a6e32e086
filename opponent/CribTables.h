// Expected crib points for a pair of discarded ranks, kept as data for a later crib-aware choice.
#pragma once

#include <array>

#include "match/CardCode.h"

namespace opponent {

using CribTable = std::array<std::array<float, match::kNumbersPerSuit>, match::kNumbersPerSuit>;

// Indexed [rank - 1][rank - 1]; both tables are symmetric. The discard choice does not use
// them yet.
extern const CribTable dealerCrib;  // the computer deals: the crib is its own
extern const CribTable poneCrib;    // the human deals
}  // namespace opponent
