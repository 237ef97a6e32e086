// The percent-chance rule and the opponent's random chances by difficulty.
#pragma once

#include "economy/EconomyConstants.h"
#include "platform/Random.h"

namespace opponent {

inline constexpr int kPercentDraws = 100;

// A chance of c percent fires when c is at least a random whole number drawn from 1..100, so 0
// never fires and 100 always does.
inline bool PercentChance(int chance, engine::Random& random) {
  return chance >= random.Range(1, kPercentDraws + 1);
}

// The chance that the crib discard is random; a difficulty outside 0..2 plays as Expert.
inline int CribRandomChance(int dif) {
  return economy::kCribRandomChance[economy::ClampDifficulty(dif)];
}

// The chance that a pegging card is played at random.
inline int PegRandomChance(int dif) {
  return economy::kPegRandomChance[economy::ClampDifficulty(dif)];
}

}  // namespace opponent
