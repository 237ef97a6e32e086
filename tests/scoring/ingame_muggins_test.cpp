// The human's own count, played through the game scene: raised cards light the get-points
// button only for a real combination, a claim scores it, and the submit gives the rest away.
#include "ShowTable.h"
#include "scoring/PinMover.h"

namespace show_test {
namespace {

class SelfCountTest : public ShowTable {
 protected:
  void PlayToTheSelfCount(bool humanDeals, const char* deal, const char* away) {
    DealAndLayAway(humanDeals, deal, away);
    ASSERT_TRUE(PlayOut());
    humanItems = Items(gm->humanHand, true, false, true, kHandPoints);
    compItems = Items(gm->compHand, false, false, false, kHandPoints);
    ASSERT_TRUE(RecordUntil(phases::SELFCOUNTHAND));
    // Settled: the hand's cards rest in their slots before they are tapped.
    RecordFrames(30);
  }

  // The items as given at the submit: to the human without muggins, to the computer with it.
  static std::vector<Expected> GivenTo(bool human, std::vector<Expected> items) {
    for (Expected& e : items)
      e.human = human;
    return items;
  }

  // How far a card stands above where it rested when the count opened.
  float Raised(match::CardCode code) const { return Y(code) - rest_.at(code); }
  float Raised(const char* word) const { return Raised(*match::ParseCard(word)); }
  void NoteRest(const char* words) {
    for (match::CardCode code : testcards::Cards(words))
      rest_[code] = Y(code);
  }
  float Y(match::CardCode code) const { return gm->CardOf(code)->object().localPosition.y; }

  std::vector<Expected> humanItems, compItems;
  std::map<match::CardCode, float> rest_;
};

struct Submit {
  const char* name;
  bool muggins;
  bool humanDeals;
};

class SubmitAtOnceTest : public SelfCountTest, public ::testing::WithParamInterface<Submit> {};

TEST_P(SubmitAtOnceTest, EveryUnclaimedItemGoesToTheComputerOnlyUnderMuggins) {
  const Submit& c = GetParam();
  Use(c.muggins ? Counting::Muggins : Counting::Own);
  PlayToTheSelfCount(c.humanDeals, kTwentyNine, "2D 9H");
  EXPECT_TRUE(gm->selfCountScreen->activeSelf());
  EXPECT_TRUE(ButtonDim());
  const std::vector<Expected> cribItems =
      Items(gm->crib, c.humanDeals, true, c.humanDeals && !c.muggins, kCribPoints);
  const std::vector<Expected> hand = GivenTo(!c.muggins, humanItems);
  PressSubmit();
  if (c.humanDeals) {
    ASSERT_TRUE(RecordUntil(phases::SELFCOUNTCRIB));
    EXPECT_TRUE(gm->selfCountScreen->activeSelf());
    EXPECT_EQ(muggins().titleText->text, "Count your crib");
    PressSubmit();
  }
  ASSERT_TRUE(RecordUntil(phases::WAITSUBMIT));
  const std::vector<Expected> expected =
      c.humanDeals ? Join({compItems, hand, cribItems}) : Join({hand, compItems, cribItems});
  ExpectAwards(expected);
  EXPECT_FALSE(gm->selfCountScreen->activeSelf());

  const int toHuman = c.muggins ? 0 : 29;
  const int cribSum = Sum(cribItems);
  const int humanCrib = c.humanDeals && !c.muggins ? cribSum : 0;
  const int compCrib = c.humanDeals && !c.muggins ? 0 : cribSum;
  EXPECT_EQ(gm->humanTotalHand, toHuman);
  EXPECT_EQ(gm->compTotalHand, Sum(compItems) + 29 - toHuman);
  EXPECT_EQ(gm->humanTotalCrib, humanCrib);
  EXPECT_EQ(gm->compTotalCrib, compCrib);
  EXPECT_EQ(gm->endTextHumHand->text, std::to_string(toHuman));
  EXPECT_EQ(gm->endTextCompHand->text, std::to_string(Sum(compItems) + 29 - toHuman));
  EXPECT_EQ(gm->endTextHumCrib->text, c.humanDeals ? std::to_string(humanCrib) : "X");
  EXPECT_EQ(gm->endTextCompCrib->text, std::to_string(compCrib));
  const Scores play = PlayPoints();
  EXPECT_EQ(gm->endTextHumTotal->text, std::to_string(play.human + toHuman + humanCrib));
  EXPECT_EQ(gm->endTextCompTotal->text,
            std::to_string(play.comp + Sum(compItems) + 29 - toHuman + compCrib));
  const scoring::PinMover& board = *gm->pinMover;
  EXPECT_EQ(std::max(board.humPin1Point, board.humPin2Point), gm->humanTotalScore);
  EXPECT_EQ(std::max(board.compPin1Point, board.compPin2Point), gm->compTotalScore);
}

INSTANTIATE_TEST_SUITE_P(Modes, SubmitAtOnceTest,
                         ::testing::Values(Submit{"MugginsHumanDeals", true, true},
                                           Submit{"MugginsComputerDeals", true, false},
                                           Submit{"OwnCountHumanDeals", false, true},
                                           Submit{"OwnCountComputerDeals", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The computer deals, so the human counts first. Each raised set offers the first item it makes
// in the scorer's order; a claim scores it for the human and drops the cards; what is left at
// the submit goes to the computer.
TEST_F(SelfCountTest, RaisedCardsOfferTheirFirstItemAndAClaimScoresIt) {
  Use(Counting::Muggins);
  PlayToTheSelfCount(false, kTwentyNine, "2D 9H");
  NoteRest("5C 5D 5H 5S JS");

  Raise("5C");  // a card alone is no combination
  EXPECT_NEAR(Raised("5C"), 3, 1e-3);
  EXPECT_TRUE(ButtonDim());
  Raise("5C");  // and down again
  EXPECT_NEAR(Raised("5C"), 0, 1e-3);
  Raise("5C 5D 5H 5S JS");  // all five make no single item
  EXPECT_TRUE(ButtonDim());
  Raise("5C 5D 5H 5S JS");

  struct Claim {
    const char* raise;
    const char* label;
    int points;
  };
  const Claim claims[] = {
      {"JS", "Nobs", 1},
      {"5S JS", "Fifteen", 2},
      {"5C 5D 5H 5S", "4 of a kind", 12},
      {"5C 5D 5H", "Fifteen", 2},  // three fives offer their fifteen, never a three of a kind
  };
  int taken = 0;
  for (const Claim& claim : claims) {
    SCOPED_TRACE(claim.raise);
    Raise(claim.raise);
    ASSERT_TRUE(ButtonLit());
    EXPECT_EQ(muggins().listPoints[muggins().pos].text, claim.label);
    PressGetPoints();
    taken += claim.points;
    EXPECT_EQ(gm->humanTotalHand, taken);
    EXPECT_TRUE(gm->bubbleHum->activeSelf());
    EXPECT_EQ(gm->bubbleTypeHum->text, claim.label);
    EXPECT_EQ(gm->bubblePointHum->text, std::to_string(claim.points) + "P");
    EXPECT_TRUE(ButtonDim());
    const match::CardCode first = testcards::Cards(claim.raise)[0];
    awards.clear();
    Raise(claim.raise);  // within the claim's second a tap is ignored: the cards stay up
    EXPECT_NEAR(Raised(first), 3, 1e-3);
    RecordFrames(60);
    EXPECT_TRUE(awards.empty());  // one claim, one score
    EXPECT_EQ(muggins().claimedText->text, "Points taken: " + std::to_string(taken));
    for (match::CardCode code : testcards::Cards("5C 5D 5H 5S JS"))
      EXPECT_NEAR(Raised(code), 0, 1e-3) << match::FindCard(code);
  }
  EXPECT_EQ(muggins().listPoints.size(), 6u);
  RecordFrames(180);  // the pegs take their turns, one move after the other
  EXPECT_TRUE(awards.empty());
  EXPECT_EQ(std::max(gm->pinMover->humPin1Point, gm->pinMover->humPin2Point), gm->humanTotalScore);

  awards.clear();
  PressSubmit();
  ASSERT_TRUE(RecordUntil(phases::HANDCOUNT2));
  ASSERT_EQ(awards.size(), 6u);
  int given = 0;
  for (const Award& a : awards) {
    EXPECT_FALSE(a.human);
    EXPECT_EQ(a.category, kHandPoints);
    EXPECT_EQ(a.bubbleType, "Fifteen");
    given += a.points;
  }
  EXPECT_EQ(given, 29 - taken);
  EXPECT_EQ(gm->humanTotalHand, taken);
}

// A submit within a claim's second brings the raised cards down once, to their slots.
TEST_F(SelfCountTest, ASubmitRightAfterAClaimLeavesTheCardsInTheirSlots) {
  Use(Counting::Muggins);
  PlayToTheSelfCount(false, kTwentyNine, "2D 9H");
  NoteRest("5S JS");
  Raise("5S JS");
  ASSERT_TRUE(ButtonLit());
  PressGetPoints();
  run->RunFrames(10);
  PressSubmit();
  ASSERT_TRUE(RecordUntil(phases::HANDCOUNT2));
  EXPECT_EQ(gm->humanTotalHand, 2);
  EXPECT_EQ(gm->compTotalHand, 27);  // the rest of the 29, before its own hand is counted
  RecordFrames(60);
  EXPECT_NEAR(Raised("5S"), 0, 1e-3);
  EXPECT_NEAR(Raised("JS"), 0, 1e-3);
}

// Nothing to claim: no raised set lights the button, and the submit scores nothing.
TEST_F(SelfCountTest, AHandWorthNothingNeverLightsTheButton) {
  Use(Counting::Muggins);
  PlayToTheSelfCount(false, kNothing, "6H 7D");
  ASSERT_TRUE(humanItems.empty());
  const int peg = std::max(gm->pinMover->humPin1Point, gm->pinMover->humPin2Point);
  const int comp = gm->compTotalScore;
  // A computer card is no part of this count and stays where it lies.
  Card& theirs = *gm->compHand[0];
  const float y = theirs.object().localPosition.y;
  TapCard(theirs);
  run->RunFrames(20);
  EXPECT_FLOAT_EQ(theirs.object().localPosition.y, y);
  for (const char* set : {"2C 4D", "2C 4D 8H", "QS 9C", "QS"}) {
    Raise(set);
    EXPECT_TRUE(ButtonDim()) << set;
    Raise(set);
  }
  awards.clear();
  PressSubmit();
  ASSERT_TRUE(RecordUntil(phases::HANDCOUNT2));
  EXPECT_TRUE(awards.empty());
  EXPECT_EQ(gm->compTotalScore, comp);
  EXPECT_EQ(gm->humanTotalHand, 0);
  EXPECT_EQ(std::max(gm->pinMover->humPin1Point, gm->pinMover->humPin2Point), peg);
}

}  // namespace
}  // namespace show_test
