// The economy's rule book: the constants the profile is created with.
#pragma once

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

// Any difficulty outside 0..3 plays and pays as Expert.
inline constexpr int ClampDifficulty(int dif) { return dif >= 0 && dif <= 2 ? dif : 3; }

}  // namespace economy
