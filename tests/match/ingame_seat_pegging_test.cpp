// The seats lay their cards on the pegging row: the computer after a moment's thought.
#include "IngameTable.h"

namespace ingame_test {
namespace {

// The match rests in PEGGING once the starter is turned; the seats are asked here as the play
// will ask them.
class SeatPeggingTest : public IngameTable {
 protected:
  void SetUp() override {
    Open();
    ReachCrib();
    FillCrib();
    PressCribButton();
    ASSERT_TRUE(RunUntilPhase(phases::PEGGING));
  }
  engine::Vec3 PegSlot(size_t i) const {
    return CardSpaceOf(app->scenes().Find("Pegging")->Child(i));
  }
};

TEST_F(SeatPeggingTest, TheComputersCardCountsAtOnceAndMovesAfterItsThinkingTime) {
  const std::vector<Card*> before = computer().hand;
  computer().CompPegging(0);
  EXPECT_EQ(gm->phase, phases::WAIT);
  ASSERT_EQ(gm->peg.size(), 1u);
  Card* card = gm->peg[0];
  EXPECT_EQ(gm->peggingPoint, card->value);
  EXPECT_TRUE(gm->counted);
  EXPECT_EQ(computer().hand, before);  // still in the hand while it thinks
  run->RunFrames(29);                  // under half a second: thinking still
  EXPECT_FALSE(card->FaceUp());
  // At most a second and a half of thought, then a second to the row.
  ASSERT_TRUE(RunUntilPhase(phases::PEGGING, 160));
  EXPECT_TRUE(card->FaceUp());
  EXPECT_EQ(computer().hand.size(), 3u);
  EXPECT_TRUE(Near(card->object().localPosition, PegSlot(0)));
  EXPECT_FLOAT_EQ(card->object().localScale.x, gm->cardScale - 0.4f);
  EXPECT_EQ(card->order, 0);
  EXPECT_EQ(gm->pegText->text, std::to_string(card->value));
}

TEST_F(SeatPeggingTest, TheHumansCardLeavesTheHandForItsSlot) {
  Card* card = human().hand[1];
  gm->peggingPoint = 5;
  human().playPegging(card, 3);
  EXPECT_EQ(gm->phase, phases::WAIT);
  EXPECT_EQ(gm->peggingPoint, 5 + card->value);
  EXPECT_TRUE(gm->counted);
  EXPECT_FALSE(card->humanCard);
  EXPECT_EQ(human().hand.size(), 3u);
  EXPECT_EQ(card->order, 6);
  ASSERT_TRUE(RunUntilPhase(phases::PEGGING, 90));
  EXPECT_TRUE(Near(card->object().localPosition, PegSlot(3)));
  EXPECT_EQ(gm->pegText->text, std::to_string(5 + card->value));
}

// Two kings fit a count of 21 (31), not 22; a seat with nothing that fits is never played.
TEST_F(SeatPeggingTest, ASeatCanPegOnlyWhileACardKeepsTheCountAtThirtyOne) {
  int lowest = 10;
  for (const Card* card : computer().hand)
    lowest = std::min(lowest, card->value);
  gm->peggingPoint = 31 - lowest;
  EXPECT_TRUE(computer().CanPeg());
  gm->peggingPoint = 32 - lowest;
  EXPECT_FALSE(computer().CanPeg());
  EXPECT_EQ(computer().ChoosePeg(), nullptr);
  computer().CompPegging(0);
  run->RunFrames(120);
  EXPECT_EQ(gm->phase, phases::PEGGING);
  EXPECT_TRUE(gm->peg.empty());
  EXPECT_EQ(computer().hand.size(), 4u);
}

}  // namespace
}  // namespace ingame_test
