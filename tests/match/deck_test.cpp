// Drawing cards from the pile.
#include "match/Deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

TEST(DeckTest, PileIsEveryCodeInOrder) {
  const std::vector<match::CardCode> pile = match::Pile();
  ASSERT_EQ(pile.size(), 52u);
  for (int i = 0; i < 52; ++i)
    EXPECT_EQ(pile[i], i);
}

TEST(DeckTest, FullDrawIsAShuffleOfTheWholePile) {
  engine::Random random(11);
  std::vector<match::CardCode> cards = match::ChooseCards(52, random);
  EXPECT_NE(cards, match::Pile());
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
  engine::Random a(99), b(99);
  EXPECT_EQ(match::ChooseCards(13, a), match::ChooseCards(13, b));
}

TEST(DeckTest, CountsOutsideTheDeckAreClamped) {
  engine::Random random(5);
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

}  // namespace
