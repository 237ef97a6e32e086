// The opponent's crib discard: keep estimates, the best keep, ties and the random discard.
#include "opponent/Discard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "match/Deck.h"
#include "opponent/Chance.h"
#include "tests/opponent/Hands.h"

namespace {

using testcards::Cards;
using testcards::Dealt;

TEST(DiscardTest, FourCombsAreTheFifteenKeepsInSubsetOrder) {
  const std::array<opponent::Keep, 15> expected = {{{0, 1, 2, 3},
                                                    {0, 1, 2, 4},
                                                    {0, 1, 3, 4},
                                                    {0, 2, 3, 4},
                                                    {1, 2, 3, 4},
                                                    {0, 1, 2, 5},
                                                    {0, 1, 3, 5},
                                                    {0, 2, 3, 5},
                                                    {1, 2, 3, 5},
                                                    {0, 1, 4, 5},
                                                    {0, 2, 4, 5},
                                                    {1, 2, 4, 5},
                                                    {0, 3, 4, 5},
                                                    {1, 3, 4, 5},
                                                    {2, 3, 4, 5}}};
  EXPECT_EQ(opponent::FourCombs(), expected);
  EXPECT_EQ(opponent::AllCombs().size(), 57u);
  EXPECT_EQ(opponent::DiscardOf(expected[0]), (opponent::Discard{4, 5}));
  EXPECT_EQ(opponent::DiscardOf(expected[14]), (opponent::Discard{0, 1}));
  EXPECT_EQ(opponent::DiscardOf(expected[7]), (opponent::Discard{1, 4}));
}

TEST(DiscardTest, EstimateCountsKindsAsThreeAndFourAndAnyFourFlush) {
  struct Case {
    const char* five;  // four kept cards and the starter
    int estimate;
  };
  const Case cases[] = {
      {"7C 7D 7H 2S KD", 3},   // three of a kind, its pairs add nothing
      {"7C 7D 7H 7S 2C", 4},   // four of a kind
      {"3H 4C 5D 9S 9C", 5},   // a run across suits and a pair
      {"JH 2C 4D 8S 6H", 0},   // the jack of the starter's suit is not counted
      {"2H 4H 8H QS 6H", 4},   // three kept hearts and a heart starter
      {"2H 4H 8H QH 6H", 5},   // five of a suit, no extra four-card flush
      {"3C 3D 4H 4S 5C", 20},  // a double-double run with its fifteens
      {"5C 5D 5H JS 5S", 20},  // eight fifteens and four of a kind, no nobs
  };
  for (const Case& c : cases) {
    const std::vector<match::CardCode> cards = Cards(c.five);
    scoring::ShowCards five{cards[0], cards[1], cards[2], cards[3], cards[4]};
    EXPECT_EQ(opponent::CalculateDiscardedHand(five), c.estimate) << c.five;
    EXPECT_TRUE(std::is_sorted(five.begin(), five.end(), match::CardOrderLess)) << c.five;
  }
}

TEST(DiscardTest, BestKeepAndItsDiscard) {
  struct Case {
    const char* hand;
    opponent::Discard discard;
  };
  const Case cases[] = {
      {"5C 5D 5H JS 2C 9D", {4, 5}},
      {"6H 10S 3H 5H 3S QD", {0, 5}},
      {"2C 9D 5C 5D 5H JS", {0, 1}},
  };
  engine::Random random(1);
  for (const Case& c : cases) {
    EXPECT_EQ(opponent::BestDiscard(opponent::ScoreKeeps(Dealt(c.hand))), c.discard) << c.hand;
    EXPECT_EQ(opponent::CalculateCribDiscard(Dealt(c.hand), 0, random), c.discard) << c.hand;
  }
}

TEST(DiscardTest, EqualScoresGoToTheEarlierKeep) {
  const opponent::KeepScores scores = opponent::ScoreKeeps(Dealt("6H 10S 3H 5H 3S QD"));
  EXPECT_EQ(scores[4], scores[14]);
  EXPECT_EQ(*std::max_element(scores.begin(), scores.end()), scores[4]);
  EXPECT_EQ(opponent::BestKeep(scores), 4);
  // 6H 10S 3H 5H, counted by hand: 262 points over the 46 starters, 40 of them from the ten
  // heart starters that make a four-card flush.
  EXPECT_EQ(scores[0], 262.0f / 46.0f);
}

// Each keep's sum by the walk over the 46 starters, as the opponent estimated it before the
// rank table.
float WalkedKeepScore(const opponent::DealtHand& hand, const opponent::Keep& keep) {
  int sum = 0;
  for (match::CardCode starter = 0; starter < match::kDeckSize; ++starter) {
    if (std::find(hand.begin(), hand.end(), starter) != hand.end()) continue;
    scoring::ShowCards five{hand[keep[0]], hand[keep[1]], hand[keep[2]], hand[keep[3]], starter};
    sum += opponent::CalculateDiscardedHand(five);
  }
  return static_cast<float>(sum) / static_cast<float>(opponent::kStarterCandidates);
}

// The keep scores come from the rank table; the walk must give the same floats on suited,
// paired and random deals.
TEST(DiscardTest, KeepScoresEqualTheWalkOverEveryStarter) {
  std::vector<opponent::DealtHand> deals = {
      Dealt("2H 4H 8H QH 6H 9H"), Dealt("2H 4H 8H QH 3C 9C"), Dealt("5C 5D 5H 5S JC JD"),
      Dealt("JH 2H 3H 4C 4D 4S"), Dealt("AC 2C 3C 4D 5D 6D"), Dealt("10S JS QS KS 5S 5H")};
  engine::Random random(31);
  for (int deal = 0; deal < 2000; ++deal) {
    const std::vector<match::CardCode> cards = match::ChooseCards(opponent::kDealtCards, random);
    deals.push_back({});
    std::copy(cards.begin(), cards.end(), deals.back().begin());
  }
  for (const opponent::DealtHand& hand : deals) {
    const opponent::KeepScores scores = opponent::ScoreKeeps(hand);
    for (int k = 0; k < opponent::kKeepCount; ++k) {
      ASSERT_EQ(scores[k], WalkedKeepScore(hand, opponent::FourCombs()[k]))
          << hand[0] << " " << hand[1] << " " << hand[2] << " " << hand[3] << " " << hand[4] << " "
          << hand[5] << " keep " << k;
    }
  }
}

TEST(DiscardTest, ExpertNeverDiscardsAtRandom) {
  const opponent::DealtHand hand = Dealt("5C 5D 5H JS 2C 9D");
  for (int dif : {3, 7, -1}) {
    EXPECT_EQ(opponent::CribRandomChance(dif), 0);
    engine::Random random(static_cast<uint64_t>(dif + 10));
    for (int i = 0; i < 300; ++i) {
      EXPECT_EQ(opponent::CalculateCribDiscard(hand, opponent::CribRandomChance(dif), random),
                (opponent::Discard{4, 5}));
    }
  }
}

TEST(DiscardTest, EasyDiscardsAtRandomAboutHalfTheTimeWithDistinctPositions) {
  const opponent::DealtHand hand = Dealt("5C 5D 5H JS 2C 9D");
  ASSERT_EQ(opponent::CribRandomChance(0), 50);
  engine::Random random(77);
  constexpr int kDeals = 4000;
  int differs = 0;
  std::set<opponent::Discard> seen;
  for (int i = 0; i < kDeals; ++i) {
    const opponent::Discard d = opponent::CalculateCribDiscard(hand, 50, random);
    ASSERT_NE(d[0], d[1]);
    ASSERT_GE(std::min(d[0], d[1]), 0);
    ASSERT_LE(std::max(d[0], d[1]), 5);
    seen.insert(d);
    if (d != opponent::Discard{4, 5}) ++differs;
  }
  // Half the deals are random, and one random pair in 30 is the best pair in its order.
  EXPECT_NEAR(static_cast<double>(differs) / kDeals, 0.5 * 29.0 / 30.0, 0.04);
  // Random pairs keep the order drawn, so both orders of a pair turn up.
  EXPECT_EQ(seen.size(), 30u);
}

TEST(ChanceTest, PercentChanceFiresAtTheRateItNames) {
  struct Case {
    int chance;
    double rate;
  };
  const Case cases[] = {{0, 0.0}, {20, 0.2}, {50, 0.5}, {100, 1.0}, {-5, 0.0}, {150, 1.0}};
  engine::Random random(5);
  constexpr int kDraws = 10000;
  for (const Case& c : cases) {
    int fired = 0;
    for (int i = 0; i < kDraws; ++i)
      fired += opponent::PercentChance(c.chance, random) ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(fired) / kDraws, c.rate, 0.02) << c.chance;
  }
  // 1 only fires on a draw of 1, never more often than about once in a hundred.
  int ones = 0;
  for (int i = 0; i < kDraws; ++i)
    ones += opponent::PercentChance(1, random) ? 1 : 0;
  EXPECT_GT(ones, 50);
  EXPECT_LT(ones, 150);
}

TEST(ChanceTest, ChancesByDifficultyWithExpertForUnknownValues) {
  const int crib[] = {50, 30, 10, 0};
  const int peg[] = {20, 0, 0, 0};
  for (int dif = 0; dif < 4; ++dif) {
    EXPECT_EQ(opponent::CribRandomChance(dif), crib[dif]);
    EXPECT_EQ(opponent::PegRandomChance(dif), peg[dif]);
  }
  EXPECT_EQ(opponent::PegRandomChance(9), 0);
  EXPECT_EQ(opponent::CribRandomChance(-3), 0);
}

}  // namespace
