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

TEST(MatchReportsTest, AnInterstitialIsShownWhenReadyAndLoadedWhenNot) {
  engine::App app;
  struct CountingAds final : engine::Advertising {
    bool ready = false;
    int shown = 0, loaded = 0;
    void SetListener(engine::AdListener*) override {}
    void Start(const engine::AdSettings&) override {}
    void SetCanRequestAds(bool) override {}
    void Load(engine::AdFormat) override { ++loaded; }
    bool IsReady(engine::AdFormat) const override { return ready; }
    bool Show(engine::AdFormat) override { return ++shown > 0; }
  } ads;
  app.services().SetAds(&ads);
  match::ShowInterstitialAd(app);
  EXPECT_EQ(ads.shown, 0);
  EXPECT_EQ(ads.loaded, 1);
  ads.ready = true;
  match::ShowInterstitialAd(app);
  EXPECT_EQ(ads.shown, 1);
  app.services().SetAds(nullptr);
}

}  // namespace
}  // namespace ingame_test
