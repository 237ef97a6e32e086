// The economy's formulas as functions: experience, one level per game, winnings, losses, gifts.
#include "economy/Rewards.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "economy/EconomyConstants.h"

namespace {

using economy::GameExperience;

// The largest int, used where a result must stop at the limit instead of overflowing.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kEasy = 0, kMedium = 1, kHard = 2, kExpert = 3;

// A finished game and the experience it must earn. The name becomes the test's name.
struct ExperienceCase {
  std::string name;
  GameExperience game;
  int earned;
};

class ExperienceTest : public testing::TestWithParam<ExperienceCase> {};

TEST_P(ExperienceTest, EarnsTheExperienceOfTheGame) {
  // Whole tens of points are counted, a win adds 15 and a skunk win 15 more; difficulty multiplies
  // by 1, 2, 4 or 8. So 121 points and an easy win give 12 + 15 = 27, and an expert skunk win (12
  // + 30) x 8 = 336. Muggins multiplies by 1.5 and cuts the fraction, 40.5 to 40. Bonuses for
  // perfect hands are added after the multiplication: 108 + 200 = 308.
  EXPECT_EQ(economy::ExperienceEarned(GetParam().game), GetParam().earned);
}

// Fields: points, win, skunk, muggins, difficulty, perfect hands, nearly perfect hands.
INSTANTIATE_TEST_SUITE_P(
    Games, ExperienceTest,
    testing::Values(
        ExperienceCase{"EasyWin", {121, true, false, false, kEasy, 0, 0}, 27},
        ExperienceCase{"MediumWin", {121, true, false, false, kMedium, 0, 0}, 54},
        ExperienceCase{"HardWin", {121, true, false, false, kHard, 0, 0}, 108},
        ExperienceCase{"ExpertWin", {121, true, false, false, kExpert, 0, 0}, 216},
        ExperienceCase{"ExpertSkunkWin", {121, true, true, false, kExpert, 0, 0}, 336},
        ExperienceCase{"MugginsTruncatesTheHalf", {121, true, false, true, kEasy, 0, 0}, 40},
        ExperienceCase{"MediumSkunkWithMuggins", {121, true, true, true, kMedium, 0, 0}, 126},
        ExperienceCase{"LossWithNoPointsEarnsNothing", {0, false, false, false, kExpert, 0, 0}, 0},
        ExperienceCase{"LossCountsWholeTens", {99, false, false, false, kHard, 0, 0}, 36},
        ExperienceCase{"PerfectHandsAreNotMultiplied", {121, true, false, false, kHard, 1, 2}, 308},
        ExperienceCase{"DifficultyAboveRangeIsExpert", {121, true, false, false, 4, 0, 0}, 216},
        ExperienceCase{"DifficultyBelowRangeIsExpert", {121, true, false, false, -1, 0, 0}, 216},
        ExperienceCase{"NegativeCountsEarnNothing", {-500, false, false, false, kEasy, -3, -9}, 0},
        // 2^24 + 1 has no 32-bit float: the product is taken of 2^24, as the game always has.
        ExperienceCase{
            "MugginsIsAFloatProduct", {167772170, false, false, true, kEasy, 0, 0}, 25165824},
        ExperienceCase{"HugeCountsSaturate", {kMax, true, true, true, kExpert, kMax, kMax}, kMax}),
    [](const auto& info) { return info.param.name; });

// The state before a game, the experience earned in it, and the state and level-up flag expected
// afterwards.
struct ProgressCase {
  std::string name;
  int level, totalExp, neededExp, earned;
  economy::Progress after;
  bool levelUp;
};

// Levels 2, 3 and 4 start at totals of 300, 600 and 1000, and current experience counts from the
// start of the level.
class ProgressTest : public testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressTest, AddsExperienceAndRisesAtMostOneLevel) {
  const ProgressCase& c = GetParam();
  // The threshold follows from the level, not from the span passed in: with a span of 0, level 1
  // stays put at a total of 27 but rises at 317. A level below 1 is first raised to 1.
  const economy::ProgressChange change =
      economy::AddExperience(c.level, c.totalExp, c.neededExp, c.earned);
  EXPECT_EQ(change.progress.level, c.after.level);
  EXPECT_EQ(change.progress.totalExp, c.after.totalExp);
  // Only one level is gained per game, so current experience may exceed the span: a total of 10000
  // from level 1 gives level 2 with 10000 - 300 = 9700.
  EXPECT_EQ(change.progress.currentExp, c.after.currentExp);
  // The span is replaced only on a rise, for example 400 by 500 from level 3 to 4. Without a rise
  // the value passed in comes back, even if it is 0.
  EXPECT_EQ(change.progress.neededExp, c.after.neededExp);
  EXPECT_EQ(change.levelUp, c.levelUp);
}

// Fields: level, total, needed, earned, then level, total, current, needed after, level-up.
INSTANTIATE_TEST_SUITE_P(
    Games, ProgressTest,
    testing::Values(
        ProgressCase{"StaysBelowTheThreshold", 1, 100, 300, 27, {1, 127, 127, 300}, false},
        ProgressCase{"RisesFrom280Plus27", 1, 280, 300, 27, {2, 307, 7, 300}, true},
        ProgressCase{"ReachesTheThresholdExactly", 1, 273, 300, 27, {2, 300, 0, 300}, true},
        ProgressCase{"CurrentCountsFromTheLevelsStart", 3, 700, 400, 54, {3, 754, 154, 400}, false},
        ProgressCase{"RisesFromLevel3", 3, 990, 400, 54, {4, 1044, 44, 500}, true},
        ProgressCase{"OnlyOneLevelPerGame", 1, 0, 300, 10000, {2, 10000, 9700, 300}, true},
        ProgressCase{"LevelBelowOneCountsAsOne", 0, 0, 0, 27, {1, 27, 27, 0}, false},
        ProgressCase{"NegativeLevelCountsAsOne", -5, 290, 0, 27, {2, 317, 17, 300}, true},
        ProgressCase{"TotalSaturates", 3, kMax - 10, 400, 100, {4, kMax, kMax - 1000, 500}, true},
        ProgressCase{"HighestLevelStays", kMax, kMax - 5, 0, 1000, {kMax, kMax, 0, 0}, false}),
    [](const auto& info) { return info.param.name; });

// The stake, the difficulty and whether the win was a skunk, then the coins added to the balance
// and the smaller amount shown to the player.
struct WinCase {
  std::string name;
  int bet, dif;
  bool skunk;
  int paid, shown;
};

class WinPayoutTest : public testing::TestWithParam<WinCase> {};

TEST_P(WinPayoutTest, PaysTheStakeBackWithTheDifficultysShare) {
  const WinCase& c = GetParam();
  // A plain win pays two stakes and a skunk win three, plus a share of one stake: none on easy, 5%
  // on medium, 10% on hard and 20% on expert. A stake of 250 on hard pays 500 + 25 = 525.
  const economy::WinCoins coins = economy::WinPayout(c.bet, c.dif, c.skunk);
  EXPECT_EQ(coins.paid, c.paid);
  // The shown amount leaves out the returned stake's part by integer division: half of the payment
  // for a plain win, 525 to 262, and a third taken twice for a skunk win. Dividing before doubling
  // also keeps the largest payment within range.
  EXPECT_EQ(coins.shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Games, WinPayoutTest,
    testing::Values(
        WinCase{"EasyPlain", 100, kEasy, false, 200, 100},
        WinCase{"EasySkunk", 100, kEasy, true, 300, 200},
        WinCase{"MediumPlainOn100", 100, kMedium, false, 205, 102},
        WinCase{"HardPlain", 250, kHard, false, 525, 262},
        WinCase{"ExpertSkunkOn1000", 1000, kExpert, true, 3200, 2132},
        WinCase{"DifficultyOutsideRangePaysAsExpert", 1000, 7, false, 2200, 1100},
        // 16777219 is a float as 16777220: each share is one more than in decimals.
        WinCase{"MediumShareIsAFloatProduct", 16777219, kMedium, false, 34393299, 17196649},
        WinCase{"ExpertShareIsAFloatProduct", 16777219, kExpert, false, 36909882, 18454941},
        WinCase{"NegativeStakePaysNothing", -100, kMedium, false, 0, 0},
        WinCase{"HugeStakeSaturates", kMax, kExpert, true, kMax, kMax / 3 * 2}),
    [](const auto& info) { return info.param.name; });

// The stake, the computer's lead and whether the skunk rule is on, then the coins still to be
// taken and the loss to show.
struct LossCase {
  std::string name;
  int bet, computerLead;
  bool skunkRule;
  int taken, shown;
};

class LossChargeTest : public testing::TestWithParam<LossCase> {};

TEST_P(LossChargeTest, TakesASecondStakeOnlyForASkunkLoss) {
  const LossCase& c = GetParam();
  // The first stake was already taken at the start, so a plain loss takes 0 and shows 500. A lead
  // above 30 with the rule on takes another 500 and shows 1000.
  const economy::LossCoins coins = economy::LossCharge(c.bet, c.computerLead, c.skunkRule);
  EXPECT_EQ(coins.taken, c.taken);
  EXPECT_EQ(coins.shown, c.shown);
}

// The lead must exceed 30 and the rule must be on; a lead of 60 without the rule costs nothing
// more. A negative stake counts as 0, and doubling the largest stake stops at the limit.
INSTANTIATE_TEST_SUITE_P(
    Games, LossChargeTest,
    testing::Values(LossCase{"SkunkLossOn500", 500, 31, true, 500, 1000},
                    LossCase{"PlainLossOn500", 500, 20, true, 0, 500},
                    LossCase{"LeadOfExactly30IsNoSkunk", 500, 30, true, 0, 500},
                    LossCase{"SkunkRuleOff", 500, 60, false, 0, 500},
                    LossCase{"NegativeStakeCostsNothing", -500, 60, true, 0, 0},
                    LossCase{"HugeStakeSaturates", kMax, 60, true, kMax, kMax}),
    [](const auto& info) { return info.param.name; });

struct GiftCase {
  std::string name;
  // The reward function is part of the row, so both gifts share one test body.
  int (*reward)(int level);
  int level, coins;
};

class GiftTest : public testing::TestWithParam<GiftCase> {};

TEST_P(GiftTest, GrowsWithTheLevelAboveItsFloor) {
  EXPECT_EQ(GetParam().reward(GetParam().level), GetParam().coins);
}

// The video pays 25 per level with a floor of 100, and the other gift 50 per level with a floor of
// 200. Both floors are reached exactly at level 4, so level 5 is the first to pay more: 125 and
// 250. Levels of zero or below get the floor.
INSTANTIATE_TEST_SUITE_P(
    Rewards, GiftTest,
    testing::Values(GiftCase{"WatchAtLevel1", economy::WatchReward, 1, 100},
                    GiftCase{"WatchAtLevel3", economy::WatchReward, 3, 100},
                    GiftCase{"WatchAtLevel4", economy::WatchReward, 4, 100},
                    GiftCase{"WatchAtLevel5", economy::WatchReward, 5, 125},
                    GiftCase{"WatchAtLevel8", economy::WatchReward, 8, 200},
                    GiftCase{"WatchAtLevel0", economy::WatchReward, 0, 100},
                    GiftCase{"WatchSaturates", economy::WatchReward, kMax, kMax},
                    GiftCase{"MissedYouAtLevel1", economy::MissedYouReward, 1, 200},
                    GiftCase{"MissedYouAtLevel4", economy::MissedYouReward, 4, 200},
                    GiftCase{"MissedYouAtLevel5", economy::MissedYouReward, 5, 250},
                    GiftCase{"MissedYouBelowZero", economy::MissedYouReward, -3, 200},
                    GiftCase{"MissedYouSaturates", economy::MissedYouReward, kMax, kMax}),
    [](const auto& info) { return info.param.name; });

// The roll is passed in rather than drawn here, so each product can be checked exactly.
TEST(DailyRewardTest, IsTheLevelTimesFiveTimesTheRollAtLeast100) {
  struct Case {
    int level, roll, coins;
  };
  // Level 2 crosses the floor: 2 x 5 x 10 is exactly 100, and a roll of 11 gives 110. A negative
  // level gets the floor, and the highest level stops at the largest int.
  const Case cases[] = {{1, 8, 100},  {1, 11, 100},  {2, 8, 100},     {2, 10, 100},
                        {2, 11, 110}, {5, 8, 200},   {5, 9, 225},     {5, 10, 250},
                        {5, 11, 275}, {-4, 11, 100}, {kMax, 11, kMax}};
  for (const Case& c : cases) {
    EXPECT_EQ(economy::DailyReward(c.level, c.roll), c.coins)
        << "level " << c.level << " roll " << c.roll;
  }
}

}  // namespace
