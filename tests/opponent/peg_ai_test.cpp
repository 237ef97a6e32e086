// The opponent's pegging choice: bonuses, the lead rules, ties and the random card.
#include "opponent/PegAI.h"

#include <gtest/gtest.h>

#include <map>

#include "opponent/Chance.h"
#include "tests/opponent/Hands.h"

namespace {

using opponent::Bonus;
using testcards::Cards;
using testcards::CountOf;

int Choose(const std::string& hand, const std::string& table, int chance = 0, uint64_t seed = 1) {
  engine::Random random(seed);
  const std::vector<match::CardCode> peg = Cards(table);
  return opponent::PegAI(Cards(hand), peg, CountOf(peg), chance, random);
}

opponent::PegWork Work(const std::string& hand, const std::string& table) {
  const std::vector<match::CardCode> peg = Cards(table);
  return opponent::FillPegWork(Cards(hand), peg, CountOf(peg));
}

TEST(PegAITest, ChoosesTheCardWithTheBestBonuses) {
  struct Case {
    const char* hand;
    const char* table;
    int position;
  };
  const Case cases[] = {
      {"5C 6D KH", "10S", 0},          // fifteen
      {"4C 7D 10H", "6S 5H", 0},       // fifteen and a run of three
      {"3C 4D", "KS QH 8D", 0},        // only the 3 is playable, and it makes 31
      {"5C 10D 4H 7S", "", 2},         // lead: a low card
      {"7C 9D", "", 0},                // lead: a 7 with a 9 behind it
      {"8C 8D KH QS", "", 0},          // lead: the first of a pair
      {"2C 3D", "", 0},                // equal totals: the earlier card
      {"KC 3D", "3S 3H 3C", 1},        // double pair royal
      {"KC 6D 6H", "4S 6C", 1},        // pair, first card of the number
      {"KC 2D", "8S 9H QC", 1},        // only the 2 fits under 31
      {"JC 4D", "3S 5H", 1},           // a run of three
      {"QC 2D 8H", "AS 5H 3C 4D", 1},  // the 2 makes fifteen and a run of five
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Choose(c.hand, c.table), c.position) << c.hand << " on " << c.table;
  }
}

TEST(PegAITest, NoPlayableCardGivesMinusOneEvenOnTheRandomPath) {
  EXPECT_EQ(Choose("4C 5D", "KS QH 8D"), opponent::kNoPlayableCard);
  EXPECT_EQ(Choose("4C 5D", "KS QH 8D", 100), opponent::kNoPlayableCard);
  EXPECT_EQ(Choose("", "", 100), opponent::kNoPlayableCard);
}

TEST(PegAITest, WorkListsHoldOnlyPlayableCardsWithTheirHandPositions) {
  const opponent::PegWork work = Work("KC 2D QH 5S", "9S 8H 9C");  // count 26
  EXPECT_EQ(work.cards, Cards("2D 5S"));
  EXPECT_EQ(work.locs, (std::vector<int>{1, 3}));
  EXPECT_EQ(work.cardNumbers, (std::vector<int>{2, 5}));
  EXPECT_EQ(work.cardValues, (std::vector<int>{2, 5}));
  EXPECT_EQ(work.pegNumbers, (std::vector<int>{9, 8, 9}));
  EXPECT_EQ(work.pegValues, (std::vector<int>{9, 8, 9}));
  EXPECT_EQ(work.peggingPoint, 26);
}

TEST(PegAITest, BonusFunctionsOnTheTable) {
  const opponent::PegWork runWork = Work("4C 7D 10H", "6S 5H");
  EXPECT_EQ(opponent::canFifteen(runWork), (Bonus{2, 0}));
  EXPECT_EQ(opponent::canRun(runWork), (Bonus{3, 0}));  // the 7 also makes a run, but later
  EXPECT_EQ(opponent::playThirteen(runWork), (std::vector<Bonus>{{-1, 2}}));
  EXPECT_EQ(opponent::canCombo(runWork).score, 0);
  EXPECT_EQ(opponent::canThirteen(runWork).score, 0);

  // Three of a number on the table and none in hand: no pair bonus either.
  EXPECT_EQ(opponent::canCombo(Work("KC 2D", "3S 3H 3C")).score, 0);
  EXPECT_EQ(opponent::canCombo(Work("KC 3D", "3S 3H 3C")), (Bonus{12, 1}));
  EXPECT_EQ(opponent::canCombo(Work("9C 9D", "9S 9H")), (Bonus{6, 0}));
  EXPECT_EQ(opponent::canCombo(Work("KC 9D", "3S 9H")), (Bonus{2, 1}));
  EXPECT_EQ(opponent::canThirteen(Work("KC 3D", "KS QH 8D")), (Bonus{2, 0}));  // K unplayable
  EXPECT_EQ(opponent::canRun(Work("4C", "AS 2H 3C")), (Bonus{4, 0}));
  EXPECT_EQ(opponent::canRun(Work("4C", "3C")).score, 0);     // a run needs two table cards
  EXPECT_EQ(opponent::canRun(Work("4C", "3C 3D")).score, 0);  // a repeat breaks a run
  EXPECT_EQ(opponent::canRun(Work("AC", "QS KH")).score, 0);  // the ace is only low
}

TEST(PegAITest, LeadBonusesAndPairs) {
  EXPECT_EQ(opponent::leadPoints(Work("5C 10D 4H 7S", "")),
            (std::vector<Bonus>{{-2, 0}, {-1, 1}, {1, 2}}));
  EXPECT_EQ(opponent::leadPoints(Work("7C 9D 6H", "")), (std::vector<Bonus>{{2, 0}, {2, 0}}));
  EXPECT_EQ(opponent::FindPairs(Work("8C 3D 8H 3S 3C", "")), (std::vector<Bonus>{{3, 1}, {2, 0}}));
  EXPECT_TRUE(opponent::FindPairs(Work("8C 3D", "")).empty());
}

TEST(PegAITest, RandomPathPicksEveryPlayableCardAlikeAndNeverAnUnplayableOne) {
  engine::Random random(21);
  const std::vector<match::CardCode> hand = Cards("KC 2D QH 5S");
  const std::vector<match::CardCode> peg = Cards("9S 8H 9C");  // count 26: 2 and 5 playable
  std::map<int, int> picks;
  for (int i = 0; i < 4000; ++i)
    ++picks[opponent::PegAI(hand, peg, 26, 100, random)];
  ASSERT_EQ(picks.size(), 2u);
  EXPECT_NEAR(picks[1], 2000, 200);
  EXPECT_NEAR(picks[3], 2000, 200);
}

TEST(PegAITest, EasyPlaysAboutOneCardInFiveAtRandom) {
  ASSERT_EQ(opponent::PegRandomChance(0), 20);
  engine::Random random(33);
  const std::vector<match::CardCode> hand = Cards("5C 6D KH 2S");
  const std::vector<match::CardCode> peg = Cards("10S");
  constexpr int kCalls = 6000;
  int notBest = 0;
  for (int i = 0; i < kCalls; ++i)
    notBest += opponent::PegAI(hand, peg, 10, 20, random) != 0;
  // One call in five is random, and three random picks in four miss the fifteen.
  EXPECT_NEAR(static_cast<double>(notBest) / kCalls, 0.2 * 3.0 / 4.0, 0.03);
  for (int i = 0; i < 500; ++i)
    EXPECT_EQ(opponent::PegAI(hand, peg, 10, 0, random), 0);
}

}  // namespace
