// The play's touches: the seats lay their cards, a card that would pass 31 is refused.
#include "PlayTable.h"

namespace ingame_test {
namespace {

// The computer leads 9, the human answers 5, the computer's 9 makes 23: the human's ace fits,
// its queen and king do not.
const StackedDeal kRefusals{{"H13", "S12", "D1", "C5", "H2", "S3"},
                            {"C9", "D9", "S6", "H6", "C13", "D12"},
                            "D7",
                            {"H2", "S3"},
                            false};

class PlayTouchTest : public PlayTable {
 protected:
  void SetUp() override {
    OpenAtExpert();
    DealStacked(kRefusals);
    ASSERT_EQ(NamesOf(computer().hand), (std::vector<std::string>{"C9", "D9", "S6", "H6"}));
  }
  Card& Named(const char* name) { return *gm->CardOf(Code(name)); }
  engine::Vec3 PegSlot(size_t i) const {
    return CardSpaceOf(app->scenes().Find("Pegging")->Child(i));
  }
  bool HumansTurn() {
    return RunUntilPhaseWith([this] { return gm->humanTurn; });
  }
  bool RunUntilPhaseWith(const std::function<bool()>& also) {
    return run->RunUntil([&] { return gm->phase == phases::PEGGING && also(); }, kPatience);
  }
  // Lays the human's 5 on the computer's 9, and waits for the computer's second 9 (23).
  void ReachTwentyThree() {
    ASSERT_TRUE(HumansTurn());
    TapCard(Named("C5"));
    ASSERT_TRUE(HumansTurn());
    ASSERT_EQ(gm->peggingPoint, 23);
  }
};

TEST_F(PlayTouchTest, TheComputersCardCountsAtOnceAndMovesAfterItsThinkingTime) {
  const std::vector<Card*> before = computer().hand;
  ASSERT_TRUE(run->RunUntil([this] { return !gm->peg.empty(); }, kPatience));
  EXPECT_EQ(gm->phase, phases::WAIT);
  ASSERT_EQ(gm->peg.size(), 1u);
  Card* card = gm->peg[0];
  EXPECT_EQ(card, &Named("C9"));
  EXPECT_EQ(gm->peggingPoint, 9);
  EXPECT_TRUE(gm->counted);
  EXPECT_FALSE(gm->lastPlayerHum);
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
  EXPECT_EQ(gm->pegText->text, "9");
  EXPECT_TRUE(gm->humanTurn);
  EXPECT_FALSE(gm->compTurn);
}

TEST_F(PlayTouchTest, TheHumansCardLeavesTheHandForItsSlot) {
  ASSERT_TRUE(HumansTurn());
  Card& card = Named("C5");
  TapCard(card);
  EXPECT_EQ(gm->phase, phases::WAIT);
  EXPECT_EQ(gm->peggingPoint, 14);
  EXPECT_TRUE(gm->counted);
  EXPECT_TRUE(gm->lastPlayerHum);
  EXPECT_FALSE(card.humanCard);
  EXPECT_EQ(human().hand.size(), 3u);
  EXPECT_EQ(gm->peg.back(), &card);
  EXPECT_EQ(card.order, 2);
  EXPECT_TRUE(gm->compTurn);
  ASSERT_TRUE(RunUntilPhase(phases::PEGGING, 90));
  EXPECT_TRUE(Near(card.object().localPosition, PegSlot(1)));
  EXPECT_EQ(gm->pegText->text, "14");
}

TEST_F(PlayTouchTest, ACardThatWouldPassThirtyOneGoesBackAndTheHumanKeepsTheTurn) {
  ReachTwentyThree();
  Card& king = Named("H13");
  TapCard(king);
  Card& queen = Named("S12");
  DragCard(queen, Centre(*gm->pegBox));
  Settle();
  for (Card* refused : {&king, &queen}) {
    EXPECT_TRUE(RestsInItsHandSlot(*refused)) << match::FindCard(refused->GetCardCode());
    EXPECT_TRUE(refused->humanCard);
  }
  EXPECT_EQ(gm->phase, phases::PEGGING);
  EXPECT_TRUE(gm->humanTurn);
  EXPECT_EQ(gm->peggingPoint, 23);
  EXPECT_EQ(gm->peg.size(), 3u);

  // The ace fits, and a drop on the pegging box lays it like a tap.
  Card& ace = Named("D1");
  DragCard(ace, Centre(*gm->pegBox));
  EXPECT_EQ(gm->peggingPoint, 24);
  EXPECT_EQ(gm->peg.back(), &ace);
  ASSERT_TRUE(RunUntilPhase(phases::PEGGING, 120));
  EXPECT_TRUE(Near(ace.object().localPosition, PegSlot(3)));
}

TEST_F(PlayTouchTest, TouchesOffTheHumansHandOrOutOfTurnLayNothing) {
  ASSERT_TRUE(HumansTurn());
  // The computer's cards, the laid card and the starter.
  TapCard(*computer().hand.front());
  TapCard(*gm->peg.front());
  TapCard(*gm->starter);
  run->RunFrames(5);
  EXPECT_EQ(gm->phase, phases::PEGGING);
  EXPECT_EQ(gm->peg.size(), 1u);
  EXPECT_EQ(computer().hand.size(), 3u);

  // While the computer thinks, a card dropped on the pegging box goes back to the hand.
  TapCard(Named("C5"));
  ASSERT_TRUE(run->RunUntil([this] { return gm->peg.size() == 3; }, kPatience));
  ASSERT_EQ(gm->phase, phases::WAIT);
  Card& ace = Named("D1");
  DragCard(ace, Centre(*gm->pegBox));
  Settle();
  EXPECT_TRUE(RestsInItsHandSlot(ace));
  EXPECT_EQ(human().hand.size(), 3u);
  EXPECT_EQ(gm->peg.size(), 3u);
}

}  // namespace
}  // namespace ingame_test
