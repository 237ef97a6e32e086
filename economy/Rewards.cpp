// The economy's formulas, worked out in 64 bits and saturated to int.
#include "economy/Rewards.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "economy/EconomyConstants.h"
#include "economy/Level.h"
#include "economy/Saturate.h"

namespace economy {
namespace {

constexpr int kHighestLevel = std::numeric_limits<int>::max();

// A float product of the game's own precision, truncated toward zero. Floats past the int
// range convert exactly into 64 bits, so the saturation is done there.
int64_t TruncatedProduct(int64_t value, float factor) {
  const float product = static_cast<float>(value) * factor;
  return static_cast<int64_t>(product);
}

int64_t AtLeastZero(int value) {
  return std::max<int64_t>(value, 0);
}

int FloorReward(int level, int64_t perLevel, int minimum) {
  return SaturateToInt(std::max<int64_t>(level * perLevel, minimum));
}

}  // namespace

int ExperienceEarned(const GameExperience& game) {
  const int64_t multiplier = kExpMultiplier[ClampDifficulty(game.dif)];
  const int64_t base = AtLeastZero(game.totalPoints) / kTotalPointsDivider;
  const int64_t bonus = (game.win ? kWinExpBonus : 0) + (game.skunk ? kSkunkExpBonus : 0);
  const int64_t raw = multiplier * (base + bonus) +
                      AtLeastZero(game.perfectHands) * kPerfectHandBonus +
                      AtLeastZero(game.nearlyPerfectHands) * kNearlyPerfectHandBonus;
  return SaturateToInt(game.muggins ? TruncatedProduct(raw, kMugginsBonus) : raw);
}

ProgressChange AddExperience(int level, int totalExp, int neededExp, int earned) {
  const int current = std::max(level, 1);
  const int total = SaturatingAdd(totalExp, earned);
  if (total < NeededExp(current) || current == kHighestLevel) {
    const int into = SaturateToInt(int64_t{total} - NeededExp(current - 1));
    return {{current, total, into, neededExp}, false};
  }
  const int next = current + 1;
  const int into = SaturateToInt(int64_t{total} - NeededExp(current));
  const int span = NeededExp(next) - NeededExp(current);
  return {{next, total, into, span}, true};
}

WinCoins WinPayout(int bet, int dif, bool skunk) {
  const int64_t stake = AtLeastZero(bet);
  const int64_t multiple = skunk ? kSkunkWinStakeMultiple : kWinStakeMultiple;
  const int paid = SaturateToInt(TruncatedProduct(stake, kWinBonusRate[ClampDifficulty(dif)]) +
                                 stake * multiple);
  // The end screen counts the stakes won, one or two for a skunk, in units of paid / multiple.
  const int shown = SaturateToInt(paid / multiple * (multiple - 1));
  return {paid, shown};
}

LossCoins LossCharge(int bet, int computerLead, bool skunkRule) {
  const int64_t stake = AtLeastZero(bet);
  if (skunkRule && computerLead > kSkunkLead) {
    return {SaturateToInt(stake), SaturateToInt(stake + stake)};
  }
  return {0, SaturateToInt(stake)};
}

int DailyReward(int level, int roll) {
  return FloorReward(level, int64_t{kDailyCoinPerLevel} * roll, kDailyMinimum);
}

int WatchReward(int level) {
  return FloorReward(level, kWatchCoinPerLevel, kWatchMinimum);
}

int MissedYouReward(int level) {
  return FloorReward(level, kMissedYouCoinPerLevel, kMissedYouMinimum);
}

}  // namespace economy
