// The show under automatic count, played through the game scene: the order of the hands, every
// combination on its bubble, fast count's one bubble, a hand worth nothing and a game won in it.
#include <algorithm>

#include "ShowTable.h"
#include "scoring/PinMover.h"

namespace show_test {
namespace {

class ShowTest : public ShowTable {
 protected:
  // Plays the round to the show and notes what the scorer finds in each part of it.
  void PlayToTheShow(bool humanDeals, const char* deal, const char* away) {
    DealAndLayAway(humanDeals, deal, away);
    ASSERT_TRUE(PlayOut());
    humanItems = Items(gm->humanHand, true, false, true, kHandPoints);
    compItems = Items(gm->compHand, false, false, false, kHandPoints);
    cribItems = Items(gm->crib, humanDeals, true, humanDeals, kCribPoints);
  }

  int FrontPeg(bool human) const {
    const scoring::PinMover& board = *gm->pinMover;
    return human ? std::max(board.humPin1Point, board.humPin2Point)
                 : std::max(board.compPin1Point, board.compPin2Point);
  }

  std::vector<Expected> humanItems, compItems, cribItems;
};

struct Dealer {
  const char* name;
  bool humanDeals;
};

class AutoCountTest : public ShowTest, public ::testing::WithParamInterface<Dealer> {};

TEST_P(AutoCountTest, TheNonDealerCountsFirstThenTheDealerThenTheCrib) {
  const bool humanDeals = GetParam().humanDeals;
  Use(Counting::Auto);
  PlayToTheShow(humanDeals, kTwentyNine, "2D 9H");
  ASSERT_TRUE(RecordUntil(phases::WAITSUBMIT));
  ASSERT_EQ(Sum(humanItems), 29);
  ASSERT_EQ(humanItems.size(), 10u);
  const std::vector<Expected> expected = humanDeals ? Join({compItems, humanItems, cribItems})
                                                    : Join({humanItems, compItems, cribItems});
  ExpectAwards(expected);
  EXPECT_EQ(bubbles.size(), expected.size());  // no bubble without its points

  // The round's table, and the pegs standing on the totals.
  const Scores play = PlayPoints();
  const int humanCrib = humanDeals ? Sum(cribItems) : 0;
  const int compCrib = humanDeals ? 0 : Sum(cribItems);
  EXPECT_EQ(gm->endTextHumPlay->text, std::to_string(play.human));
  EXPECT_EQ(gm->endTextCompPlay->text, std::to_string(play.comp));
  EXPECT_EQ(gm->endTextHumHand->text, "29");
  EXPECT_EQ(gm->endTextCompHand->text, std::to_string(Sum(compItems)));
  EXPECT_EQ(gm->endTextHumCrib->text, humanDeals ? std::to_string(humanCrib) : "X");
  EXPECT_EQ(gm->endTextCompCrib->text, humanDeals ? "X" : std::to_string(compCrib));
  EXPECT_EQ(gm->endTextHumTotal->text, std::to_string(play.human + 29 + humanCrib));
  EXPECT_EQ(gm->endTextCompTotal->text, std::to_string(play.comp + Sum(compItems) + compCrib));
  EXPECT_EQ(gm->humanTotalScore, before_.human + play.human + 29 + humanCrib);
  EXPECT_EQ(gm->humanTotalHand, 29);
  EXPECT_EQ(gm->humanTotalCrib, humanCrib);
  EXPECT_EQ(gm->compTotalCrib, compCrib);
  EXPECT_EQ(FrontPeg(true), gm->humanTotalScore);
  EXPECT_EQ(FrontPeg(false), gm->compTotalScore);
  EXPECT_TRUE(gm->roundEndScreen->activeSelf());

  // The crib was counted where the dealer's hand was, and the hands are gone; behind the
  // round's table the crib slides 15 away from the middle, the computer's turned face down.
  run->RunFrames(30);
  for (size_t i = 0; i < 4; ++i) {
    const engine::Vec3 slot =
        humanDeals ? CardSpaceOf(gm->humanHandParent->Child(i + 1))
                   : CardSpaceOf(gm->compHandParent->Child(i)) - engine::Vec3{0, 2.5f, 0};
    const engine::Vec3 away = slot + engine::Vec3{0, humanDeals ? -15.0f : 15.0f, 0};
    EXPECT_TRUE(Near(gm->crib[i]->object().localPosition, away)) << i;
    EXPECT_EQ(gm->crib[i]->FaceUp(), humanDeals);
    EXPECT_FALSE(gm->humanHand[i]->object().activeSelf());
    EXPECT_FALSE(gm->compHand[i]->object().activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(Dealers, AutoCountTest,
                         ::testing::Values(Dealer{"HumanDeals", true},
                                           Dealer{"ComputerDeals", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FastCase {
  const char* name;
  const char* deal;
  const char* away;
  int humanHand;
};

class FastCountTest : public ShowTest, public ::testing::WithParamInterface<FastCase> {};

// The computer deals: the human's hand, the computer's hand, the computer's crib, each one
// summary bubble, also for a hand worth nothing; the items add up without bubble or sound.
TEST_P(FastCountTest, EachCountShowsOneSummaryBubble) {
  const FastCase& c = GetParam();
  Use(Counting::Auto, true);
  PlayToTheShow(false, c.deal, c.away);
  ASSERT_TRUE(RecordUntil(phases::WAITSUBMIT));
  ASSERT_EQ(Sum(humanItems), c.humanHand);
  ExpectAwardsWithoutBubbles(Join({humanItems, compItems, cribItems}));
  ASSERT_EQ(bubbles.size(), 3u);
  EXPECT_TRUE(bubbles[0].humanShown);
  EXPECT_EQ(bubbles[0].humanPoint, std::to_string(c.humanHand) + "P");
  EXPECT_EQ(bubbles[0].humanType, "Hand");
  EXPECT_TRUE(bubbles[1].compShown);
  EXPECT_EQ(bubbles[1].compPoint, std::to_string(Sum(compItems)) + "P");
  EXPECT_EQ(bubbles[1].compType, "Hand");
  EXPECT_TRUE(bubbles[2].compShown);
  EXPECT_EQ(bubbles[2].compPoint, std::to_string(Sum(cribItems)) + "P");
  EXPECT_EQ(bubbles[2].compType, "Crib");
  EXPECT_EQ(gm->humanTotalHand, c.humanHand);
}

INSTANTIATE_TEST_SUITE_P(Hands, FastCountTest,
                         ::testing::Values(FastCase{"TwentyNine", kTwentyNine, "2D 9H", 29},
                                           FastCase{"Nothing", kNothing, "6H 7D", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The computer deals, so the human's hand is all the human counts: no bubble, no point, no peg.
TEST_F(ShowTest, AHandWorthNothingShowsNoBubbleAndMovesNoPeg) {
  Use(Counting::Auto);
  PlayToTheShow(false, kNothing, "6H 7D");
  ASSERT_TRUE(humanItems.empty());
  const int peg = FrontPeg(true);
  ASSERT_TRUE(RecordUntil(phases::WAITSUBMIT));
  ExpectAwards(Join({compItems, cribItems}));
  for (const BubbleShow& b : bubbles)
    EXPECT_FALSE(b.humanShown);
  EXPECT_EQ(FrontPeg(true), peg);
  EXPECT_EQ(gm->humanTotalScore, afterPlay_.human);
  EXPECT_EQ(gm->endTextHumHand->text, "0");
}

// The human, counting first, passes 120 at the second item of a 29: the label shows 121, the
// rest of the hand, the computer's hand and the crib are never counted.
TEST_F(ShowTest, AGameWonInTheMiddleOfAHandEndsTheCount) {
  Use(Counting::Auto);
  PlayToTheShow(false, kTwentyNine, "2D 9H");
  ASSERT_GE(humanItems.size(), 3u);
  // A long game is set up by its score alone: the show starts in the next frame from there.
  gm->humanTotalScore = 121 - humanItems[0].points - humanItems[1].points;
  RecordFrames(600);
  ASSERT_EQ(awards.size(), 2u);
  EXPECT_EQ(awards[1].points, humanItems[1].points);
  EXPECT_EQ(gm->humanText->text, "121/121");
  EXPECT_EQ(gm->humanTotalHand, humanItems[0].points + humanItems[1].points);
  EXPECT_EQ(gm->compTotalHand + gm->compTotalCrib + gm->humanTotalCrib, 0);
  EXPECT_EQ(gm->phase, phases::GAMEEND);
  EXPECT_LE(FrontPeg(true), scoring::kLastHole);
}

}  // namespace
}  // namespace show_test
