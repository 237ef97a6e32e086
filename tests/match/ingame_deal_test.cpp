// The deal: six sorted cards to the human, six to the computer, two of them laid away.
#include <set>

#include "IngameTable.h"
#include "match/CardCode.h"
#include "persist/PrefKeys.h"

namespace ingame_test {
namespace {

class DealTest : public IngameTable {
 protected:
  // The computer's six, as they lie in its hand just before it lays two away.
  std::vector<Card*> ComputerSix() {
    Cut();
    EXPECT_TRUE(run->RunUntil([this] { return computer().hand.size() == 6; }, kPatience));
    return computer().hand;
  }
};

TEST_F(DealTest, EachSideGetsSixAndTheHumansArriveSorted) {
  Open();
  const std::vector<Card*> six = ComputerSix();
  ASSERT_TRUE(RunUntilPhase(phases::CRIB));
  Settle();
  const std::vector<Card*>& hand = human().hand;
  ASSERT_EQ(hand.size(), 6u);
  for (size_t i = 0; i < hand.size(); ++i) {
    EXPECT_TRUE(hand[i]->humanCard);
    EXPECT_TRUE(hand[i]->FaceUp());
    EXPECT_TRUE(Near(hand[i]->object().localPosition, CardSpaceOf(gm->humanHandParent->Child(i))));
    EXPECT_EQ(hand[i]->order, 30 + 3 * static_cast<int>(i));
    if (i > 0) {
      EXPECT_TRUE(match::CardOrderLess(hand[i - 1]->cardCode, hand[i]->cardCode));
    }
  }
  EXPECT_EQ(computer().count(), 6);
  EXPECT_EQ(human().count(), 6);
  ASSERT_EQ(computer().hand.size(), 4u);
  ASSERT_EQ(gm->crib.size(), 2u);
  std::set<int> dealt;
  for (const Card* c : six) {
    EXPECT_FALSE(c->humanCard || c->cribCard);
    EXPECT_FALSE(c->FaceUp());
    dealt.insert(c->cardCode);
  }
  for (const Card* c : hand)
    dealt.insert(c->cardCode);
  EXPECT_EQ(dealt.size(), 12u);
  EXPECT_EQ(dealt.count(gm->starter->cardCode), 0u);
  EXPECT_TRUE(gm->cribBox->activeSelf());
  EXPECT_TRUE(gm->cribScreen->activeSelf());
  EXPECT_FLOAT_EQ(gm->cribButton->color.a, 0.2f);
}

// The computer lays away the cards at the smaller and the larger of the two positions it is
// given, in that order, and keeps the other four in their order; at Easy half the discards are
// random pairs, which come in the order drawn.
TEST_F(DealTest, TheComputerLaysAwayInHandOrderAndKeepsTheRest) {
  persist::Set(prefs, persist::kDif, 0);
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    Open(seed);
    const std::vector<Card*> six = ComputerSix();
    ASSERT_TRUE(RunUntilPhase(phases::CRIB));
    ASSERT_EQ(gm->crib.size(), 2u);
    const auto at = [&six](const Card* c) { return std::find(six.begin(), six.end(), c); };
    EXPECT_LT(at(gm->crib[0]), at(gm->crib[1])) << seed;
    std::vector<Card*> kept;
    for (Card* c : six) {
      if (c != gm->crib[0] && c != gm->crib[1]) kept.push_back(c);
    }
    EXPECT_EQ(computer().hand, kept) << seed;
    run->RunFrames(120);
    // The laid-away cards have flown to the crib and faded out.
    EXPECT_TRUE(Near(gm->crib[0]->object().localPosition, CardSpaceOf(*computer().cribloc1)));
    EXPECT_TRUE(Near(gm->crib[1]->object().localPosition, CardSpaceOf(*computer().cribloc2)));
    EXPECT_FLOAT_EQ(gm->crib[0]->bgRender->color.a, 0);
  }
}

TEST_F(DealTest, TheSameSeedDealsTheSameCards) {
  struct Deal {
    std::vector<int> fan, human, computer;
    int starter;
    bool operator==(const Deal&) const = default;
  };
  auto deal = [this](uint64_t seed) {
    Open(seed);
    Cut(17);
    EXPECT_TRUE(RunUntilPhase(phases::CRIB));
    Deal d{gm->startCards, CodesOf(human().hand), CodesOf(computer().hand), gm->starter->cardCode};
    d.computer.push_back(gm->crib[0]->cardCode);
    d.computer.push_back(gm->crib[1]->cardCode);
    return d;
  };
  const Deal first = deal(7);
  EXPECT_EQ(deal(7), first);
  EXPECT_FALSE(deal(8) == first);
}

}  // namespace
}  // namespace ingame_test
