// The interstitial requests of the game scene and the rule of the one between rounds.
#include "match/MatchReports.h"

#include <gtest/gtest.h>

#include "platform/App.h"

namespace ingame_test {
namespace {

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
