// The bet screen's rules as plain functions: reading, correcting and sliding stakes, the skunk
// line.
#include "economy/BetRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using economy::CorrectedStake;
using economy::ReadStake;

// A text as typed and the int that ReadStake must make of it.
struct ReadCase {
  std::string text;
  int stake;
};

class ReadStakeTest : public testing::TestWithParam<ReadCase> {};

// The failure message puts the text in quotes, so that an empty or blank case can still be told
// apart.
TEST_P(ReadStakeTest, ReadsWholeNumbersStoppingAtTheEndsOfInt) {
  EXPECT_EQ(ReadStake(GetParam().text), GetParam().stake) << '"' << GetParam().text << '"';
}

// A text that is not wholly a number gives 0, so "12abc" is not read as 12, while outer spaces, a
// plus sign and leading zeros are accepted. Too large a number stops at the end of int: 2147483648
// is one past INT_MAX, and twenty nines would not fit 64 bits either.
INSTANTIATE_TEST_SUITE_P(Texts, ReadStakeTest,
                         testing::Values(ReadCase{"", 0}, ReadCase{"   ", 0}, ReadCase{"abc", 0},
                                         ReadCase{"12abc", 0}, ReadCase{"1.5", 0}, ReadCase{"-", 0},
                                         ReadCase{" 250 ", 250}, ReadCase{"+300", 300},
                                         ReadCase{"-5", -5}, ReadCase{"0099", 99},
                                         ReadCase{"2147483647", INT_MAX},
                                         ReadCase{"2147483648", INT_MAX},
                                         ReadCase{std::string(20, '9'), INT_MAX},
                                         ReadCase{"-" + std::string(20, '9'), INT_MIN},
                                         ReadCase{std::string(400, '1'), INT_MAX}));

// Here coins is the balance that caps the typed stake.
struct CorrectCase {
  std::string typed;
  int coins;
  int stake;
};

class CorrectedStakeTest : public testing::TestWithParam<CorrectCase> {};

TEST_P(CorrectedStakeTest, ComesIntoTheAllowedRange) {
  const CorrectCase& c = GetParam();
  EXPECT_EQ(CorrectedStake(c.typed, c.coins), c.stake) << '"' << c.typed << "\" " << c.coins;
}

// The stake is capped by the coins and by 1000000, and the minimum of 100 wins over both. "5000"
// with 60 coins is cut to 60 and then raised to 100, so the result can be more than the player
// has; StartWarning is what refuses such a stake.
INSTANTIATE_TEST_SUITE_P(
    Stakes, CorrectedStakeTest,
    testing::Values(CorrectCase{"99", 1000, 100}, CorrectCase{"5000", 1200, 1200},
                    CorrectCase{"5000000", 3000000, 1000000},
                    CorrectCase{"1000000", 3000000, 1000000}, CorrectCase{"250", 1000, 250},
                    CorrectCase{"150", 150, 150}, CorrectCase{"", 500, 100},
                    CorrectCase{"abc", 500, 100}, CorrectCase{"-50", 500, 100},
                    CorrectCase{std::string(20, '9'), 1200, 1200},
                    CorrectCase{std::string(20, '9'), 3000000, 1000000},
                    // With fewer coins than the minimum only the minimum is offered.
                    CorrectCase{"5000", 60, 100}, CorrectCase{"", 0, 100},
                    CorrectCase{"250", -40, 100}));

// The slider's float goes down to a multiple of ten, never to the nearest: 109.9 gives 100, not
// 110.
TEST(SliderStakeTest, RoundsDownToTens) {
  const std::pair<float, int> cases[] = {{157, 150}, {100, 100},   {101, 100},        {109.9f, 100},
                                         {110, 110}, {1234, 1230}, {1000000, 1000000}};
  for (auto [value, stake] : cases)
    EXPECT_EQ(economy::SliderStake(value), stake) << value;
}

// The coins are those before the stake is taken, so the line is on from twice the stake: 100 needs
// 200, and 510 needs 1020, which 1000 does not reach.
TEST(SkunkLineTest, OnOnlyWhenTheCoinsCoverASecondStake) {
  const struct {
    int stake, coins;
    bool on;
  } cases[] = {{100, 150, false}, {500, 1000, true}, {510, 1000, false},
               {100, 200, true},  {100, 201, true},  {100, 199, false}};
  for (auto c : cases)
    EXPECT_EQ(economy::SkunkPossible(c.stake, c.coins), c.on) << c.stake << " of " << c.coins;
  EXPECT_EQ(economy::SkunkLine(true),
            "<link=\"skunk\"><u>Skunk</u></link> is <color=yellow>ON</color>");
  EXPECT_EQ(economy::SkunkLine(false),
            "<link=\"skunk\"><u>Skunk</u></link> is <color=yellow>OFF</color>");
}

// A null result means the game may start; staking the whole balance, 100 of 100, is allowed.
TEST(StartWarningTest, SaysWhyAStakeCannotStart) {
  EXPECT_STREQ(economy::StartWarning(99, 1000), "Minimum amount to bet is 100 coins");
  EXPECT_STREQ(economy::StartWarning(0, 0), "Minimum amount to bet is 100 coins");
  EXPECT_STREQ(economy::StartWarning(100, 99), "You don't have enough coins to bet this much!");
  EXPECT_STREQ(economy::StartWarning(INT_MAX, 1000000),
               "You don't have enough coins to bet this much!");
  EXPECT_EQ(economy::StartWarning(100, 100), nullptr);
  EXPECT_EQ(economy::StartWarning(1000000, 3000000), nullptr);
}

// Here the stake has already been taken, and what is left must reach both the bet and 100: 99 left
// covers a bet of 50 but is still off.
TEST(SkunkOnAfterStartTest, NeedsAnotherStakeAndTheMinimumLeft) {
  // The balance comes first here, while SkunkPossible takes the stake first; both are ints, so a
  // swap would compile.
  const struct {
    int left, bet;
    bool on;
  } cases[] = {{50, 100, false}, {500, 500, true}, {490, 510, false},
               {100, 100, true}, {99, 50, false},  {60, 100, false}};
  for (auto c : cases)
    EXPECT_EQ(economy::SkunkOnAfterStart(c.left, c.bet), c.on) << c.left << " " << c.bet;
}

}  // namespace
