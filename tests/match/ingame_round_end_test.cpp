// The end of a round, reached by playing whole rounds through touches: the crib and starter slide
// away, the round's table waits, its okay or a tap on it stacks the deck for the next deal, and
// an interstitial may follow every second round.
#include <algorithm>
#include <string>
#include <vector>

#include "EndTable.h"
#include "platform/DateTime.h"
#include "platform/Random.h"

namespace ingame_test {
namespace {

// Frames that cover a whole round, the play and the show, several times over.
constexpr int kRoundPatience = 12000;

class RoundEndTest : public EndTable {
 protected:
  void OpenCounted(uint64_t seed = 3) {
    persist::Set(prefs, persist::kAutoCount, 1);
    persist::Set(prefs, persist::kDif, 3);
    Open(seed);
  }

  // Plays like a person until `phase` comes (or the round's table, whichever is first): the cut,
  // the first two cards laid away, then in the play the first card that keeps the count at 31
  // or below.
  void PlayUntil(phases phase) {
    for (int frame = 0; frame < kRoundPatience; ++frame) {
      if (gm->phase == phase || gm->phase == phases::WAITSUBMIT) return;
      if (gm->phase == phases::START) {
        run->TapWorld(LeftStrip(*gm->CardOf(gm->startCards.back())));
      } else if (gm->phase == phases::CRIB) {
        Settle();
        if (gm->crib.size() < 4) {
          TapCard(*human().hand.front());
        } else {
          PressCribButton();
        }
      } else if (gm->phase == phases::PEGGING && gm->humanTurn && human().CanPeg()) {
        TapCard(*FirstThatFits());
      } else {
        run->RunFrames(1);
      }
    }
    FAIL() << "the round did not get there";
  }
  void PlayToTheTable() {
    PlayUntil(phases::WAITSUBMIT);
    ASSERT_EQ(gm->phase, phases::WAITSUBMIT);
  }

  Card* FirstThatFits() {
    for (Card* card : human().hand)
      if (card->value + gm->peggingPoint <= 31) return card;
    return nullptr;
  }

  // A second of the wall clock whose draw between rounds comes out as `draw`.
  static engine::DateTime SecondDrawing(int draw) {
    int64_t second = 1700000000;
    while (engine::Random(static_cast<uint64_t>(second)).Range(0, 2) != draw)
      ++second;
    return engine::DateTime::FromUnixSeconds(second);
  }
};

struct Dealer {
  const char* name;
  uint64_t seed;  // a game whose first crib is the human's, or the computer's
  bool humanCrib;
};

class SlideTest : public RoundEndTest, public ::testing::WithParamInterface<Dealer> {};

TEST_P(SlideTest, TheCribAndStarterSlideAwayAndTheTableWaitsForThePlayer) {
  OpenCounted(GetParam().seed);
  PlayUntil(phases::CRIBCOUNT);
  ASSERT_EQ(gm->phase, phases::CRIBCOUNT);
  run->RunFrames(2);  // the crib is laid out and counted
  std::vector<engine::Vec3> counted;
  for (const Card* card : gm->crib)
    counted.push_back(card->object().localPosition);
  const engine::Vec3 starter = gm->starter->object().localPosition;
  const bool humanCrib = gm->humanCrib;
  ASSERT_EQ(humanCrib, GetParam().humanCrib);
  const float scale = gm->crib[0]->object().localScale.x;

  ASSERT_TRUE(RunUntilPhase(phases::WAITSUBMIT, kRoundPatience));
  EXPECT_TRUE(gm->roundEndScreen->activeSelf());
  EXPECT_FALSE(gm->scoreTable->activeSelf());
  EXPECT_EQ(gm->roundEndTitle->text, "Round 1");
  run->RunFrames(600);  // the table waits as long as the player does
  EXPECT_EQ(gm->phase, phases::WAITSUBMIT);
  for (size_t i = 0; i < 4; ++i) {
    const engine::Vec3 at = gm->crib[i]->object().localPosition;
    EXPECT_NEAR(at.x, counted[i].x, 1e-3f) << i;
    EXPECT_NEAR(at.y, counted[i].y + (humanCrib ? -15.0f : 15.0f), 1e-3f) << i;
    EXPECT_EQ(gm->crib[i]->FaceUp(), humanCrib) << "the computer's crib is turned down";
  }
  EXPECT_NEAR(gm->crib[0]->object().localScale.x, scale + (humanCrib ? 0 : 0.3f), 1e-4f);
  EXPECT_NEAR(gm->starter->object().localPosition.x, starter.x - 15, 1e-3f);
  EXPECT_EQ(gm->starter->FaceUp(), humanCrib);
}

INSTANTIATE_TEST_SUITE_P(Dealers, SlideTest,
                         ::testing::Values(Dealer{"HumansCrib", 3, true},
                                           Dealer{"ComputersCrib", 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoundEndTest, TheOkayStacksTheDeckAndTheCribPassesForTheNextDeal) {
  OpenCounted();
  PlayToTheTable();
  const bool humanCrib = gm->humanCrib;
  EXPECT_EQ(gm->rounds, 1);
  ASSERT_TRUE(run->TapObject(gm->okayButton1->Path()));
  EXPECT_FALSE(gm->roundEndScreen->activeSelf());
  EXPECT_TRUE(gm->scoreTable->activeSelf());
  ASSERT_TRUE(RunUntilPhase(phases::DEAL));
  EXPECT_EQ(gm->rounds, 2);
  int order = 5;
  for (const auto& child : gm->parentCard->children()) {
    const Card& card = *child->GetComponent<Card>();
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(card.FaceUp());
    EXPECT_EQ(card.order, order);
    EXPECT_TRUE(Near(child->localPosition, card.startLoc));
    order += 3;
  }
  ASSERT_TRUE(RunUntilPhase(phases::CRIB));
  EXPECT_NE(gm->humanCrib, humanCrib);
  EXPECT_EQ(human().hand.size(), 6u);
  EXPECT_EQ(services.ads.interstitialsShown, 0) << "none after the first round";
}

TEST_F(RoundEndTest, ATouchOnTheTableGoesOnToo) {
  OpenCounted();
  PlayToTheTable();
  ASSERT_TRUE(run->TapObject(gm->roundEndScreen->Find("Panel")->Path()));
  EXPECT_EQ(gm->phase, phases::WAIT);
  ASSERT_TRUE(RunUntilPhase(phases::CRIB));
  EXPECT_EQ(gm->rounds, 2);
}

TEST_F(RoundEndTest, AWholeGamePlayedByTouchesEndsOnTheGamesTable) {
  OpenCounted(2);
  int rounds = 0;
  while (!gm->GameWon()) {
    PlayUntil(phases::GAMEEND);
    if (gm->phase != phases::WAITSUBMIT) continue;
    ++rounds;
    ASSERT_LT(rounds, 40);
    ASSERT_TRUE(run->TapObject(gm->okayButton1->Path()));
  }
  ASSERT_TRUE(UntilLeaveControl());
  const bool won = gm->humanTotalScore == 121;
  EXPECT_EQ(std::max(gm->humanTotalScore, gm->compTotalScore), 121);
  EXPECT_LE(std::min(gm->humanTotalScore, gm->compTotalScore), 120);
  EXPECT_EQ(gm->humanTotalPlay + gm->humanTotalHand + gm->humanTotalCrib, gm->humanTotalScore);
  EXPECT_EQ(gm->compTotalPlay + gm->compTotalHand + gm->compTotalCrib, gm->compTotalScore);
  EXPECT_EQ(gm->endTextHumTotal->text, std::to_string(gm->humanTotalScore));
  EXPECT_EQ(gm->endTextCompTotal->text, std::to_string(gm->compTotalScore));
  EXPECT_EQ(Stat(won ? "ExpertWin" : "ExpertLose"), 1);
  EXPECT_EQ(Stat(won ? "TotalWin" : "TotalLose"), 1);
  EXPECT_GT(rounds, 3);
  ASSERT_TRUE(run->TapObject(gm->okayButton2->Path()));
  run->RunFrames(1);
  EXPECT_EQ(app->scenes().active().name(), scenes::kMain);
}

struct Draw {
  const char* name;
  int draw;
  std::vector<int> shownAfterRounds;  // the interstitials counted after rounds 1, 2, 3, 4
};

class BetweenRoundsTest : public RoundEndTest, public ::testing::WithParamInterface<Draw> {};

TEST_P(BetweenRoundsTest, AnInterstitialMayComeOnlyAfterTheSecondAndFourthRound) {
  const Draw& c = GetParam();
  engine::ManualClock clock(SecondDrawing(c.draw));
  OpenCounted(5);
  app->SetWallClock(&clock);
  std::vector<int> shown;
  for (int round = 1; round <= 4; ++round) {
    PlayToTheTable();
    ASSERT_FALSE(gm->GameWon());
    ASSERT_TRUE(run->TapObject(gm->okayButton1->Path()));
    ASSERT_TRUE(RunUntilPhase(phases::DEAL));
    shown.push_back(services.ads.interstitialsShown);
  }
  EXPECT_EQ(shown, c.shownAfterRounds);
  app->SetWallClock(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Coins, BetweenRoundsTest,
                         ::testing::Values(Draw{"HeadsShows", 0, {0, 1, 1, 2}},
                                           Draw{"TailsDoesNot", 1, {0, 0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ingame_test
