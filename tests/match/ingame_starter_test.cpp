// The starter: the crib button turns it, and a jack gives the dealer two points for his heels.
#include "IngameTable.h"
#include "scoring/PinMover.h"

namespace ingame_test {
namespace {

class StarterTest : public IngameTable {
 protected:
  // Deals seed after seed until the starter is (or is not) a jack and the crib is on `humanDeals`.
  void DealUntil(bool jack, bool humanDeals) {
    for (uint64_t seed = 1; seed <= 500; ++seed) {
      Open(seed);
      Cut();
      // The deal draws the round's cards, the starter among them, in its first step.
      ASSERT_TRUE(RunUntilPhase(phases::DEAL));
      run->RunFrames(1);
      if (gm->starter->isJack == jack && gm->humanCrib == humanDeals) {
        ASSERT_TRUE(RunUntilPhase(phases::CRIB));
        Settle();
        return;
      }
    }
    FAIL() << "no such deal in 500 seeds";
  }
};

struct Heels {
  const char* name;
  bool jack;
  bool humanDeals;
};

class HeelsTest : public StarterTest, public ::testing::WithParamInterface<Heels> {};

TEST_P(HeelsTest, OnlyAJackStarterScoresAndOnlyForTheDealer) {
  const Heels& c = GetParam();
  DealUntil(c.jack, c.humanDeals);
  FillCrib();
  PressCribButton();
  run->RunFrames(16);  // a quarter of a second: his heels are scored and shown
  const int heels = c.jack ? 2 : 0;
  const int dealer = c.humanDeals ? gm->humanTotalScore : gm->compTotalScore;
  const int other = c.humanDeals ? gm->compTotalScore : gm->humanTotalScore;
  EXPECT_EQ(dealer, heels);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(c.humanDeals ? gm->humanTotalPlay : gm->compTotalPlay, heels);
  EXPECT_EQ(gm->humanTotalHand + gm->compTotalHand + gm->humanTotalCrib + gm->compTotalCrib, 0);
  EXPECT_EQ((c.humanDeals ? gm->humanText : gm->compText)->text, std::to_string(heels) + "/121");
  engine::SceneObject* bubble = c.humanDeals ? gm->bubbleHum : gm->bubbleComp;
  EXPECT_EQ(bubble->activeSelf(), c.jack);
  EXPECT_FALSE((c.humanDeals ? gm->bubbleComp : gm->bubbleHum)->activeSelf());
  if (c.jack) {
    EXPECT_EQ((c.humanDeals ? gm->bubblePointHum : gm->bubblePointComp)->text, "2P");
    EXPECT_EQ((c.humanDeals ? gm->bubbleTypeHum : gm->bubbleTypeComp)->text, "Jack");
    EXPECT_NEAR(bubble->WorldPosition().x, gm->topPile->WorldPosition().x, 1e-3);
  }
  ASSERT_TRUE(RunUntilPhase(phases::PEGGING));
  EXPECT_EQ(c.humanDeals ? gm->humanTotalScore : gm->compTotalScore, heels);
  // The dealer's first peg has stepped to hole 2 and was set down there before the play began.
  const scoring::PinMover& board = *gm->pinMover;
  const int pegAt = c.humanDeals ? board.humPin1Point : board.compPin1Point;
  EXPECT_EQ(pegAt, heels);
  EXPECT_EQ(c.humanDeals ? board.compPin1Point : board.humPin1Point, 0);
  if (c.jack) {
    const engine::SceneObject& peg = *(c.humanDeals ? board.humanPin1 : board.compPin1);
    const engine::SceneObject& hole =
        (c.humanDeals ? board.humanParent : board.compParent)->Child(2);
    EXPECT_TRUE(Near(peg.WorldPosition(), hole.WorldPosition(), 1e-3f));
    EXPECT_TRUE(c.humanDeals ? board.humPinMoved : board.compPinMoved);
  }
}

INSTANTIATE_TEST_SUITE_P(Starters, HeelsTest,
                         ::testing::Values(Heels{"JackHumanDeals", true, true},
                                           Heels{"JackComputerDeals", true, false},
                                           Heels{"NoJack", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Past 120 the game is over: the label shows 121 and every later frame holds GAMEEND.
TEST_F(StarterTest, HeelsThatPassOneHundredAndTwentyEndTheGame) {
  DealUntil(true, true);
  FillCrib();
  gm->humanTotalScore = 119;
  PressCribButton();
  run->RunFrames(20);
  EXPECT_EQ(gm->humanTotalScore, 121);
  EXPECT_EQ(gm->humanText->text, "121/121");
  EXPECT_EQ(gm->phase, phases::GAMEEND);
  run->RunFrames(120);
  EXPECT_EQ(gm->phase, phases::GAMEEND);
  TapCard(*human().hand.front());
  EXPECT_EQ(gm->clickedCard, nullptr);
  EXPECT_EQ(gm->draggedCard, nullptr);
}

}  // namespace
}  // namespace ingame_test
