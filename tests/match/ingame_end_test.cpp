// The end of a game: the last peg move, experience and coins, statistics, reports, the review
// prompt, the end screen's bar and the game's totals, and the control that leaves.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "EndTable.h"
#include "match/IngameButtons.h"

namespace ingame_test {
namespace {

// One finished game per row: the stake it was played for, the totals before the deciding points,
// and what the profile and the end screen must show afterwards.
struct Ending {
  const char* name;
  Stake stake;
  int human;  // the totals before the winner's last points
  int computer;
  bool humanWins;
  int coinChange;    // "Coin" after the game minus before
  // The label and coinChange count differently. A plain loss on a bet of 500 expects no change in
  // "Coin" but a label of -500; with a skunk it is -500 against -1000.
  const char* coin;  // the end screen's coin label
  int exp;
  const char* statistic;  // the counter by difficulty that rises
};

class GameEndTest : public EndTable, public ::testing::WithParamInterface<Ending> {};

TEST_P(GameEndTest, TheProfileTakesTheGamesExperienceCoinsAndStatistics) {
  const Ending& c = GetParam();
  Begin(c.stake);
  PlayToEnd(c.human, c.computer, c.humanWins);
  ASSERT_TRUE(UntilLeaveControl());
  EXPECT_EQ(gm->phase, phases::GAMEEND);
  // The winner's total stops at exactly 121, while the loser's stays where the row put it.
  EXPECT_EQ(c.humanWins ? gm->humanTotalScore : gm->compTotalScore, 121);
  EXPECT_EQ(c.humanWins ? gm->compTotalScore : gm->humanTotalScore,
            c.humanWins ? c.computer : c.human);
  // stake.coin is the balance the game began with, so the difference is what the ending itself did
  // to it.
  EXPECT_EQ(Stat("Coin") - c.stake.coin, c.coinChange);
  EXPECT_EQ(gm->endGameCoin->text, c.coin);
  EXPECT_EQ(gm->expGained, c.exp);
  EXPECT_EQ(gm->endGameExp->text, "+" + std::to_string(c.exp));
  EXPECT_EQ(Stat("TotalExp"), c.stake.totalExp + c.exp);
  // All eight counters are read, so a result booked under the wrong difficulty, or on both the win
  // and the lose side, fails here too.
  for (const char* key : {"EasyWin", "MediumWin", "HardWin", "ExpertWin", "EasyLose", "MediumLose",
                          "HardLose", "ExpertLose"})
    EXPECT_EQ(Stat(key), std::string(key) == c.statistic ? 1 : 0) << key;
  EXPECT_EQ(Stat("TotalWin"), c.humanWins ? 1 : 0);
  EXPECT_EQ(Stat("TotalLose"), c.humanWins ? 0 : 1);
  EXPECT_EQ(gm->endGameWin->activeSelf(), c.humanWins);
  EXPECT_EQ(gm->endGameLose->activeSelf(), !c.humanWins);
  // The winner's last peg went into the game hole, which took the winner's colour.
  const scoring::PinMover& board = *gm->pinMover;
  EXPECT_EQ(board.endPoint->GetComponent<engine::SpriteRenderer>()->color,
            c.humanWins ? scoring::kHumanWinColour : scoring::kCompWinColour);
  // This one comes with the end of the game, before the leave control is pressed; pressing it
  // brings another.
  EXPECT_EQ(services.ads.interstitialsShown, 1);
}

// The rows pin the skunk limit from both sides. 121 to 90 is 31 ahead and counts as a skunk; 121
// to 91 is 30 ahead and does not. With the rule off, even 121 to 0 pays the same 2200 as a plain
// win.
INSTANTIATE_TEST_SUITE_P(
    Examples, GameEndTest,
    ::testing::Values(
        Ending{"MediumWinOnBet100", {1, 100}, 50, 60, true, 205, "+102", 54, "MediumWin"},
        Ending{"ExpertSkunkWinOnBet1000",
               {3, 1000, true, 5000},
               100,
               90,
               true,
               3200,
               "+2132",
               336,
               "ExpertWin"},
        Ending{"ThirtyAheadIsNoSkunk",
               {3, 1000, true, 5000},
               100,
               91,
               true,
               2200,
               "+1100",
               216,
               "ExpertWin"},
        Ending{"SkunkLossOnBet500", {1, 500, true}, 90, 0, false, -500, "-1000", 18, "MediumLose"},
        Ending{"PlainLossOnBet500", {1, 500, true}, 91, 0, false, 0, "-500", 18, "MediumLose"},
        Ending{"SkunkRuleOffPaysNoSkunk",
               {3, 1000, false, 5000},
               0,
               0,
               true,
               2200,
               "+1100",
               216,
               "ExpertWin"},
        Ending{"EasyLossWithoutPoints", {0, 100}, 0, 0, false, 0, "-100", 0, "EasyLose"}),
    [](const auto& info) { return std::string(info.param.name); });

class EndScreenTest : public EndTable {
 protected:
  // The bar's front and the experience shown, once each time either changes.
  std::vector<std::pair<float, std::string>> WatchTheBar() {
    std::vector<std::pair<float, std::string>> seen;
    // The condition doubles as the recorder: each time it is asked it samples the bar first and
    // only then says whether the leave control has appeared.
    run->RunUntil(
        [&] {
          // Samples count only while the first end screen is up, so values from before it opens
          // stay out of the list.
          if (gm->endScreen1->activeSelf()) {
            std::pair<float, std::string> now{gm->expBarFront->localPosition.x,
                                              gm->endGameExp->text};
            // Repeats in a row are dropped, which makes the list independent of how many frames
            // each step lasts.
            if (seen.empty() || seen.back() != now) seen.push_back(now);
          }
          // The notice may be gone again by the end, so having seen it once is remembered.
          levelUpShown = levelUpShown || gm->levelUpScreen->activeSelf();
          return gm->okayButton2->activeSelf();
        },
        kEndPatience);
    return seen;
  }
  bool levelUpShown = false;
};

TEST_F(EndScreenTest, TheBarFillsTwoUnitsAStepWhileTheNumberCountsDown) {
  Begin({0, 100});  // Easy, nothing earned yet in a level of 300: a win brings 27
  PlayToEnd(0, 0, true);
  const auto seen = WatchTheBar();
  std::vector<std::pair<float, std::string>> expected;
  // The bar is 200 units wide for 300 experience, so a step of 2 units stands for 3. A win of 27
  // takes nine steps, from -200 with "+27" to -182 with "+0".
  for (int step = 0; step <= 9; ++step)
    expected.push_back({-200.0f + 2.0f * step, "+" + std::to_string(27 - 3 * step)});
  // After the countdown the label goes back to the full gain while the bar stays where it stopped.
  expected.push_back({-182.0f, "+27"});
  EXPECT_EQ(seen, expected);
  EXPECT_FALSE(levelUpShown);
  // 27 of 300 is 0.09 of the level.
  EXPECT_FLOAT_EQ(gm->expBarFill->fillAmount, 0.09f);
}

TEST_F(EndScreenTest, ALevelUpFillsTheBarShowsTheNoticeAndFillsTheNewLevel) {
  // The profile starts at level 1 with 280 of 300. The win's 27 takes the total to 307, which
  // fills the level and leaves 7 for level 2.
  Begin({0, 100, false, 1000, 1, 280, 280, 300});
  PlayToEnd(0, 0, true);
  const auto seen = WatchTheBar();
  EXPECT_TRUE(levelUpShown);
  EXPECT_EQ(Stat("Level"), 2);
  EXPECT_EQ(Stat("TotalExp"), 307);
  EXPECT_EQ(Stat("CurrentExp"), 7);
  EXPECT_EQ(Stat("NeededExp"), 300);
  ASSERT_FALSE(seen.empty());
  // The front's position runs from -200 when empty to 0 when full, so 280 of 300 starts it at
  // about -13.3.
  EXPECT_FLOAT_EQ(seen.front().first, 280 * 200.0f / 300 - 200);
  // Full, then from empty again for the new level (its first step at once), up to 7 of 300.
  const auto full =
      std::find_if(seen.begin(), seen.end(), [](const auto& s) { return s.first == 0; });
  ASSERT_NE(full, seen.end());
  // There must be an entry after the full bar before the next check reads it.
  ASSERT_NE(full + 1, seen.end());
  // The empty position -200 is not recorded for the new level; the first value seen is already one
  // step of 2 units in.
  EXPECT_FLOAT_EQ((full + 1)->first, -198);
  // 7 of 300 is about 4.67 units, so the bar ends near -195.33, between two whole steps: the last
  // step is cut short at the target.
  EXPECT_FLOAT_EQ(seen.back().first, 7 * 200.0f / 300 - 200);
  EXPECT_EQ(seen.back().second, "+27");
  // The text begins with "+", so a count below zero would put a minus sign at index 1, as in
  // "+-1".
  for (const auto& s : seen)
    EXPECT_NE(s.second.find('-'), 1u) << "the count never goes below 0: " << s.second;
  EXPECT_EQ(gm->endGameLevel->text, "Level 2");
  EXPECT_EQ(gm->levelUpText->text, "Level 2");
}

TEST_F(EndScreenTest, TheTableShowsTheGamesTotalsByTheirSources) {
  Begin({1, 100});
  // The flag says whose points they are, true for the human, and the last argument names the
  // source, which decides the row of the table.
  Score(20, true, match::kPlayPoints);
  Score(30, true, match::kCribPoints);
  Score(12, false, match::kPlayPoints);
  Score(40, false, match::kHandPoints);
  run->RunFrames(2);
  // The human has 20 + 30 = 50, so 121 - 50 = 71 are left to win. The hand row must show those 71,
  // or the rows would not add up to 121.
  Score(80, true, match::kHandPoints);  // 50 + 80 passes 121: only 71 of them count
  ASSERT_TRUE(UntilLeaveControl());
  EXPECT_TRUE(gm->roundEndScreen->activeSelf());
  EXPECT_FALSE(gm->endScreen1->activeSelf());
  EXPECT_FALSE(gm->okayButton1->activeSelf());
  const std::vector<std::string> human = {gm->endTextHumPlay->text, gm->endTextHumHand->text,
                                          gm->endTextHumCrib->text, gm->endTextHumTotal->text};
  const std::vector<std::string> comp = {gm->endTextCompPlay->text, gm->endTextCompHand->text,
                                         gm->endTextCompCrib->text, gm->endTextCompTotal->text};
  EXPECT_EQ(human, (std::vector<std::string>{"20", "71", "30", "121"}));
  // The computer scored nothing from the crib, which shows as "0" rather than an empty label; 12 +
  // 40 + 0 gives 52.
  EXPECT_EQ(comp, (std::vector<std::string>{"12", "40", "0", "52"}));
  EXPECT_EQ(gm->roundEndTitle->text, "Final score");
  EXPECT_EQ(gm->endText->text, "You win, 121 to 52");
  // The table replaces the playing scene, so the cards, boxes, pins and running score must all be
  // out of the way.
  for (engine::SceneObject* hidden : {gm->scoreTable, gm->parentCard, gm->pegBox, gm->cribBox,
                                      gm->topPile, gm->humCribPin, gm->compCribPin})
    EXPECT_FALSE(hidden->activeSelf()) << hidden->Path();
}

TEST_F(EndScreenTest, TheLeaveControlShowsAnInterstitialAndOpensTheMainMenu) {
  Begin({1, 100});
  PlayToEnd(0, 60, false);
  ASSERT_TRUE(UntilLeaveControl());
  // The ending has shown an interstitial already, so the count is taken here and only the growth
  // after the tap is compared.
  const int shown = services.ads.interstitialsShown;
  // A long idle wait, to show that the scene changes on the player's tap and not on a timer.
  run->RunFrames(600);
  EXPECT_EQ(gm->phase, phases::GAMEEND) << "the game end itself never leaves";
  ASSERT_TRUE(run->TapObject(gm->okayButton2->Path()));
  run->RunFrames(1);
  EXPECT_EQ(services.ads.interstitialsShown, shown + 1);
  EXPECT_EQ(app->scenes().active().name(), scenes::kMain);
}

TEST_F(EndScreenTest, LeavingTheAppOnTheEndScreenCountsNoSecondResult) {
  Begin({1, 100});
  PlayToEnd(0, 0, true);
  ASSERT_TRUE(UntilLeaveControl());
  // Focus is lost twice with a return in between, so a repeat of the same event must not book a
  // loss either. The win already counted must stay at one.
  app->NotifyFocus(false);
  app->NotifyFocus(true);
  app->NotifyFocus(false);
  EXPECT_EQ(Stat("MediumLose"), 0);
  EXPECT_EQ(Stat("MediumWin"), 1);
}

TEST_F(EndScreenTest, AGameThatIsOverCannotBeGivenUpOrPaused) {
  Begin({1, 100});
  PlayToEnd(0, 0, true);
  run->RunFrames(30);
  engine::SceneObject* pause = app->scenes().Find("PauseControl/Button");
  // The button must exist before it is found hidden; a wrong path would otherwise end in a null
  // dereference.
  ASSERT_NE(pause, nullptr);
  EXPECT_FALSE(pause->activeSelf());
  // The back key is a second way to the pause and surrender screens, so hiding the button alone
  // would not be enough.
  run->PressBack();
  EXPECT_FALSE(app->scenes().Find("PauseScreen")->activeSelf());
  EXPECT_FALSE(app->scenes().Find("SurrenderSure")->activeSelf());
  // The clock must keep its normal speed, and the end sequence must still run through to the leave
  // control.
  EXPECT_EQ(app->clock().timeScale, 1.0f);
  ASSERT_TRUE(UntilLeaveControl());
  EXPECT_EQ(Stat("MediumLose"), 0);
}

struct Report {
  const char* name;
  int dif;
  bool humanWins;
  bool firstSession;
};

class GameReportTest : public EndTable, public ::testing::WithParamInterface<Report> {};

TEST_P(GameReportTest, TheGameOverGoesToTheThreeServicesWithItsResultAndDifference) {
  const Report& c = GetParam();
  // The flag is stored before Begin, so it is in place when the game opens.
  persist::Set(prefs, persist::kFirstSession, c.firstSession ? 1 : 0);
  Begin({c.dif, 100});
  // Whatever the start of the game reported is dropped here, so the exact lists below hold the
  // ending's events alone.
  services.analytics.Clear();
  PlayToEnd(c.humanWins ? 0 : 40, c.humanWins ? 35 : 0, c.humanWins);
  ASSERT_TRUE(UntilLeaveControl());
  const std::string action = std::string(persist::DifficultyName(c.dif)) + "GameCompleted";
  const std::string result = c.humanWins ? "Win" : "Lose";
  // The difference is human minus computer and keeps its sign: a win over 35 reports 121 - 35 =
  // 86, a loss with 40 reports 40 - 121 = -81.
  const int difference = c.humanWins ? 121 - 35 : 40 - 121;
  std::vector<PathEvent> paths;
  // In a first session the extra event comes in addition to the ordinary one and ahead of it. The
  // lists are compared in order, so swapping the two would fail.
  if (c.firstSession) {
    paths.push_back({"LogEvent:FirstSession:" + action + "_FirstSession:" + result,
                     static_cast<float>(difference)});
  }
  paths.push_back({"LogEvent:Game:" + action + ":" + result, static_cast<float>(difference)});
  // Then the game's first interstitial.
  const auto profileLevel = static_cast<float>(Stat("Level"));
  // The ad events carry the profile level as their value, not the score difference. The first-ad
  // event appears because this is the game's first interstitial.
  paths.push_back({"LogEvent:Ads:FirstInterstitialAdShowed", profileLevel});
  paths.push_back({"LogEvent:Ads:InterstitialAdShowed", profileLevel});
  EXPECT_EQ(services.analytics.paths, paths);
  ASSERT_EQ(services.analytics.primary.size(), 2u);
  EXPECT_EQ(services.analytics.primary[1].name, "first_ad_impression");
  const PrimaryEvent& level = services.analytics.primary[0];
  EXPECT_EQ(level.name, "level_end");
  ASSERT_EQ(level.parameters.size(), 3u);
  EXPECT_EQ(std::get<std::string>(level.parameters[0].value), action);
  EXPECT_EQ(std::get<std::string>(level.parameters[1].value), result);
  // std::get throws unless the value is held as exactly int64_t, so this checks the parameter's
  // type along with its number.
  EXPECT_EQ(std::get<int64_t>(level.parameters[2].value), difference);
  // The payload is compared character by character, including the space before "score", so a
  // change of formatting alone breaks the test.
  const std::string payload = "{\"action\":\"" + action + "\",\"winlose\":\"" + result +
                              "\", \"score\":" + std::to_string(difference) + "}";
  EXPECT_EQ(services.analytics.named,
            (std::vector<NamedEvent>{{"level_end", payload}, {"first_ad_impression", ""}}));
}

INSTANTIATE_TEST_SUITE_P(Games, GameReportTest,
                         ::testing::Values(Report{"EasyWinFirstSession", 0, true, true},
                                           Report{"HardLoss", 2, false, false},
                                           Report{"ExpertWin", 3, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Review {
  const char* name;
  int winsBefore;
  bool humanWins;
  bool asked;
};

class ReviewTest : public EndTable, public ::testing::WithParamInterface<Review> {};

TEST_P(ReviewTest, EveryThirdWinAsksForAReviewAndNothingElseDoes) {
  const Review& c = GetParam();
  // The count is set to the wins before this game, and the ending adds its own: 2 becomes 3 and
  // asks, 3 becomes 4 and does not. A loss leaves it at 2.
  persist::Set(prefs, persist::kTotalWin, c.winsBefore);
  Begin({1, 100});
  PlayToEnd(0, 0, c.humanWins);
  ASSERT_TRUE(UntilLeaveControl());
  EXPECT_EQ(services.review.requests, c.asked ? 1 : 0);
  EXPECT_EQ(services.review.launches, c.asked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Wins, ReviewTest,
                         ::testing::Values(Review{"FirstWin", 0, true, false},
                                           Review{"ThirdWin", 2, true, true},
                                           Review{"FourthWin", 3, true, false},
                                           Review{"SixthWin", 5, true, true},
                                           Review{"ALossAfterTwoWins", 2, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndTable, AReviewTheStoreRefusesIsNotLaunched) {
  services.review.error = "NoReviewFlow";
  // Two earlier wins make this one the third, so a review is due and the refusal is reached.
  persist::Set(prefs, persist::kTotalWin, 2);
  // Earlier log text is cleared, so the error found at the end must come from this game.
  engine::Log::ClearRecent();
  Begin({1, 100});
  PlayToEnd(0, 0, true);
  ASSERT_TRUE(UntilLeaveControl());
  EXPECT_EQ(services.review.requests, 1);
  // The request is made once, but its error stops the launch; the failure goes to the log and the
  // end screen still reaches the leave control.
  EXPECT_EQ(services.review.launches, 0);
  EXPECT_NE(engine::Log::Recent().find("NoReviewFlow"), std::string::npos);
}

}  // namespace
}  // namespace ingame_test
