// Drawing cards from the pile.
#include "match/Deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

TEST(DeckTest, PileIsEveryCodeInOrder) {
  // Index and code must match exactly: pile[0] is 0 and pile[51] is 51. The later tests compare
  // whole draws with this pile, so its order counts as well as its contents.
  const std::vector<match::CardCode> pile = match::Pile();
  ASSERT_EQ(pile.size(), 52u);
  for (int i = 0; i < 52; ++i)
    EXPECT_EQ(pile[i], i);
}

TEST(DeckTest, FullDrawIsAShuffleOfTheWholePile) {
  engine::Random random(11);
  std::vector<match::CardCode> cards = match::ChooseCards(52, random);
  // A true shuffle could give the sorted order by chance, so the seed is fixed and the outcome
  // repeats on each run.
  EXPECT_NE(cards, match::Pile());
  // Once sorted, the draw equals the pile just when each code from 0 to 51 occurs once.
  std::sort(cards.begin(), cards.end());
  EXPECT_EQ(cards, match::Pile());
}

TEST(DeckTest, DrawsAreDistinctAndSizedAndEmptyForZero) {
  engine::Random random(3);
  EXPECT_TRUE(match::ChooseCards(0, random).empty());
  for (int round = 0; round < 200; ++round) {
    const std::vector<match::CardCode> cards = match::ChooseCards(13, random);
    ASSERT_EQ(cards.size(), 13u);
    EXPECT_EQ(std::set<match::CardCode>(cards.begin(), cards.end()).size(), 13u);
    for (match::CardCode card : cards)
      EXPECT_TRUE(match::IsCardCode(card));
  }
}

TEST(DeckTest, SameSeedDealsTheSameCards) {
  // Two generators are needed, because a second draw from the same one would start from a state
  // already moved on.
  engine::Random a(99), b(99);
  EXPECT_EQ(match::ChooseCards(13, a), match::ChooseCards(13, b));
}

TEST(DeckTest, CountsOutsideTheDeckAreClamped) {
  engine::Random random(5);
  // -4 is treated as 0 and 60 as 52, so a caller gets a shorter or empty draw rather than an
  // error.
  EXPECT_TRUE(match::ChooseCards(-4, random).empty());
  EXPECT_EQ(match::ChooseCards(60, random).size(), 52u);
}

TEST(DeckTest, EveryCardCanComeFirst) {
  engine::Random random(8);
  std::set<match::CardCode> firsts;
  for (int round = 0; round < 2000; ++round)
    firsts.insert(match::ChooseCards(1, random)[0]);
  EXPECT_EQ(firsts.size(), 52u);
}

// A seed's deals are the seed's and the round's alone: asked again, in any order, they are the
// same; they differ between rounds and seeds, and over many seeds each card is a starter about
// as often as any other.
TEST(DeckTest, ADealSeedFixesEveryRoundsDealWhateverCameBefore) {
  // Round 3 is asked before round 1 and then again, so a deal that depended on earlier calls would
  // differ the second time.
  const std::vector<match::CardCode> third = match::DealOfRound(42, 3);
  EXPECT_EQ(match::DealOfRound(42, 1).size(), 13u);
  EXPECT_EQ(match::DealOfRound(42, 3), third);
  EXPECT_NE(match::DealOfRound(42, 4), third);
  EXPECT_NE(match::DealOfRound(43, 3), third);
  std::set<match::CardCode> distinct(third.begin(), third.end());
  EXPECT_EQ(distinct.size(), 13u);
  std::vector<int> starters(52);
  constexpr int kSeeds = 5200;
  // The starter is the last of the 13 cards. With 5200 seeds and 52 cards, each is expected 5200 /
  // 52 = 100 times.
  for (uint64_t seed = 0; seed < kSeeds; ++seed)
    ++starters[static_cast<size_t>(match::DealOfRound(seed, 1).back())];
  for (int count : starters) {
    EXPECT_GT(count, 100 - 45);  // 100 expected; beyond 4.5 standard deviations
    EXPECT_LT(count, 100 + 45);
  }
}

TEST(DeckTest, DrawnDealSeedsStayWhereJsonKeepsThemExact) {
  engine::Random random(5);
  std::set<uint64_t> seeds;
  for (int i = 0; i < 100; ++i) {
    const uint64_t seed = match::DrawDealSeed(random);
    EXPECT_LE(seed, match::kMaxDealSeed);
    seeds.insert(seed);
  }
  EXPECT_EQ(seeds.size(), 100u);
}

}  // namespace
