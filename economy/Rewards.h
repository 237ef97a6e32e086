// The economy's formulas as plain functions: experience, levels, winnings, losses and gifts.
#pragma once

namespace economy {

// What one game brings in experience. A difficulty outside 0..3 counts as Expert; counts below
// zero count as zero, so a game never takes experience away.
struct GameExperience {
  int totalPoints = 0;  // the human's points at the end (121 for a win)
  bool win = false;
  bool skunk = false;
  bool muggins = false;  // the human counted their own hands
  int dif = 0;
  int perfectHands = 0;
  int nearlyPerfectHands = 0;
};
int ExperienceEarned(const GameExperience& game);

// The experience part of the profile as the store holds it.
struct Progress {
  int level = 1;
  int totalExp = 0;    // all experience ever earned
  int currentExp = 0;  // experience into the current level
  int neededExp = 0;   // the span of the current level, for the experience bar
};
// Adds experience to `level` and `totalExp` and rises at most one level, however much was
// earned. A level below 1 counts as 1; at the largest level the player stays there. Without a
// rise, `neededExp` is left as the store had it.
struct ProgressChange {
  Progress progress;
  bool levelUp = false;
};
ProgressChange AddExperience(int level, int totalExp, int neededExp, int earned);

// The coins a win adds to the balance, and the number the end screen shows after "+". A stake
// below zero, which only a damaged store holds, counts as zero here and in LossCharge.
struct WinCoins {
  int paid = 0;
  int shown = 0;
};
WinCoins WinPayout(int bet, int dif, bool skunk);

// A loss: the stake went when the game began; a skunk loss, with the skunk rule on and the
// computer more than a skunk ahead, costs one more stake now.
struct LossCoins {
  int taken = 0;  // coins to take from the balance now
  int shown = 0;  // the loss the end screen shows
};
LossCoins LossCharge(int bet, int computerLead, bool skunkRule);

// Free coins by level. `roll` is the daily reward's random factor, kDailyRollMin..kDailyRollMax.
int DailyReward(int level, int roll);
int WatchReward(int level);
int MissedYouReward(int level);

}  // namespace economy
