// The names and payloads of the game's reports, and the rule of the interstitial between rounds.
#include "match/MatchReports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingServices.h"

namespace ingame_test {
namespace {

TEST(MatchReportsTest, ActionsAreNamedByDifficultyAndAnyOtherIsExpert) {
  const std::vector<std::string> completed = {match::CompletedName(0), match::CompletedName(1),
                                              match::CompletedName(2), match::CompletedName(3),
                                              match::CompletedName(7)};
  EXPECT_EQ(completed, (std::vector<std::string>{"EasyGameCompleted", "MediumGameCompleted",
                                                 "HardGameCompleted", "ExpertGameCompleted",
                                                 "ExpertGameCompleted"}));
  EXPECT_EQ(match::SurrenderedName(0), "EasyGameSurrendered");
  EXPECT_EQ(match::SurrenderedName(-1), "ExpertGameSurrendered");
}

TEST(MatchReportsTest, ADrawnGameOverLeavesTheScoreOutOfThePredefinedLevelEnd) {
  engine::App app;
  RecordingServices services;
  services.Install(app);
  match::ReportGameOver(app.services(), 1, false, 0, false);
  ASSERT_EQ(services.analytics.primary.size(), 1u);
  EXPECT_EQ(services.analytics.primary[0].parameters.size(), 2u);
  EXPECT_EQ(services.analytics.named[0].payload,
            R"({"action":"MediumGameCompleted","winlose":"Lose", "score":0})");
  EXPECT_EQ(services.analytics.paths,
            (std::vector<PathEvent>{{"LogEvent:Game:MediumGameCompleted:Lose", 0.0f}}));
}

struct Between {
  int rounds;
  int draw;
  bool due;
};

class RoundInterstitialTest : public ::testing::TestWithParam<Between> {};

TEST_P(RoundInterstitialTest, AnInterstitialMayComeAfterEverySecondRoundPlayed) {
  const Between& c = GetParam();
  EXPECT_EQ(match::RoundInterstitialDue(c.rounds, c.draw), c.due)
      << "rounds " << c.rounds << ", draw " << c.draw;
}

// `rounds` is 0 at the pass after the cut, 1 after the first round, 2 after the second ...
INSTANTIATE_TEST_SUITE_P(Rounds, RoundInterstitialTest,
                         ::testing::Values(Between{0, 0, false}, Between{1, 0, false},
                                           Between{2, 0, true}, Between{2, 1, false},
                                           Between{3, 0, false}, Between{4, 0, true},
                                           Between{4, 1, false}, Between{5, 0, false},
                                           Between{6, 0, true}, Between{7, 0, false}));

}  // namespace
}  // namespace ingame_test
