// The economy's rule book: the constants the profile is created with.
#pragma once

#include <iterator>
#include <string_view>

#include "look/Counts.h"

namespace economy {

inline constexpr int kStartingCoin = 500;
inline constexpr int kLowCoinThreshold = 100;  // the main menu calls a balance below this low

// Indexed by difficulty: 0 Easy, 1 Medium, 2 Hard, 3 Expert.
inline constexpr int kDifficultyCount = 4;
inline constexpr int kExpMultiplier[kDifficultyCount] = {1, 2, 4, 8};
inline constexpr int kPegRandomChance[kDifficultyCount] = {20, 0, 0, 0};
inline constexpr int kCribRandomChance[kDifficultyCount] = {50, 30, 10, 0};

inline constexpr float kMugginsBonus = 1.5f;
inline constexpr int kWinExpBonus = 15;
inline constexpr int kSkunkExpBonus = 15;
inline constexpr int kPerfectHandBonus = 100;
inline constexpr int kNearlyPerfectHandBonus = 50;
inline constexpr int kTotalPointsDivider = 10;

// What the shop sells and the profile offers is what the art draws.
inline constexpr int kCardBackCount = look::kCardBackCount;
inline constexpr int kCardTypeCount = look::kCardStyleCount;
inline constexpr int kBackgroundCount = look::kTableCount;
inline constexpr int kAvatarCount = look::kAvatarCount;

// A win returns the stake this many times (more for a skunk win), plus a share of the stake
// that grows with difficulty, taken as a 32-bit float product truncated toward zero.
inline constexpr int kWinStakeMultiple = 2;
inline constexpr int kSkunkWinStakeMultiple = 3;
inline constexpr float kWinBonusRate[kDifficultyCount] = {0.0f, 0.05f, 0.1f, 0.2f};

// A game is a skunk when the winner leads by more than this.
inline constexpr int kSkunkLead = 30;

// Free coins grow with the level; the floors keep them worth taking for a new player.
inline constexpr int kDailyCoinPerLevel = 5;
inline constexpr int kDailyRollMin = 8;  // the level's share is multiplied by a roll of 8..11
inline constexpr int kDailyRollMax = 11;
inline constexpr int kDailyMinimum = 100;
inline constexpr int kWatchCoinPerLevel = 25;
inline constexpr int kWatchMinimum = 100;
inline constexpr int kMissedYouCoinPerLevel = 50;
inline constexpr int kMissedYouMinimum = 200;

// What the shop asks for each cosmetic, and the price as its button shows it.
inline constexpr int kCardBackCosts[] = {0, 0, 0, 0, 5000, 7000, 10000, 15000};
inline constexpr std::string_view kCardBackTexts[] = {"0", "0", "0", "0", "5K", "7K", "10K", "15K"};
inline constexpr int kCardTypeCosts[] = {0, 0, 0, 0, 7000, 10000};
inline constexpr std::string_view kCardTypeTexts[] = {"0", "0", "0", "0", "7K", "10K"};
inline constexpr int kBackgroundCosts[] = {0, 0, 3000, 3000, 3000, 3000, 3000, 5000};
inline constexpr std::string_view kBackgroundTexts[] = {"0",  "0",  "3K", "3K",
                                                        "3K", "3K", "3K", "5K"};
static_assert(std::size(kCardBackCosts) == kCardBackCount);
static_assert(std::size(kCardBackTexts) == kCardBackCount);
static_assert(std::size(kCardTypeCosts) == kCardTypeCount);
static_assert(std::size(kCardTypeTexts) == kCardTypeCount);
static_assert(std::size(kBackgroundCosts) == kBackgroundCount);
static_assert(std::size(kBackgroundTexts) == kBackgroundCount);

// Any difficulty outside 0..3 plays and pays as Expert.
inline constexpr int ClampDifficulty(int dif) {
  return dif >= 0 && dif <= 2 ? dif : 3;
}

}  // namespace economy
