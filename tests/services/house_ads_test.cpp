// The desktop's house ads: the fill setting, the panel over any scene, the interstitial's lock,
// the rewarded video's countdown, its early dismissal, and what the listener hears.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ads/HouseAdPanel.h"
#include "platform/ads/HouseAds.h"
#include "platform/headless/HeadlessRunner.h"

namespace {

using engine::AdFormat;
using engine::ads::AdFill;
using engine::ads::HouseAdPanel;
using engine::ads::HouseAds;

// "ready interstitial", "failed rewarded: why", "shown ...", "impression ... 0.25 zone", ...
struct Heard final : engine::AdListener {
  // Calls land here in the order they arrive, so a test can compare the whole sequence and not
  // just the last event.
  std::vector<std::string> lines;
  static std::string Name(AdFormat f) {
    return f == AdFormat::Interstitial ? "interstitial" : "rewarded";
  }
  void OnAdReady(AdFormat f, const std::string&, double) override {
    lines.push_back("ready " + Name(f));
  }
  void OnAdLoadFailed(AdFormat f, const std::string& why) override {
    lines.push_back("failed " + Name(f) + ": " + why);
  }
  void OnAdShown(AdFormat f) override { lines.push_back("shown " + Name(f)); }
  // std::to_string writes six decimals, so a revenue of 0.25 is expected as "0.250000" in the
  // lines the tests compare.
  void OnAdImpression(AdFormat f, const engine::AdImpression& i) override {
    lines.push_back("impression " + Name(f) + " " + i.network + " " + std::to_string(i.revenue) +
                    " " + i.currency + " " + i.adSpace);
  }
  void OnAdDismissed(AdFormat f) override { lines.push_back("dismissed " + Name(f)); }
  void OnRewardedCompleted() override { lines.push_back("completed"); }
};

class HouseAdsTest : public ::testing::Test {
 protected:
  // The members below are already built when this body runs. The listener is set before Start so
  // that nothing said from then on is missed, and consent is given last. The two zone names
  // differ, so the impression line shows which format's zone was used.
  HouseAdsTest() {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    app.scenes().Register("table", [](engine::Scene& scene) { scene.CreateObject("Table"); });
    app.scenes().LoadSceneImmediately("table");
    ads.SetListener(&heard);
    engine::AdSettings settings;
    settings.interstitialZone = "zone-i";
    settings.rewardedZone = "zone-r";
    ads.Start(settings);
    ads.SetCanRequestAds(true);
  }
  // The panel is looked for among the persistent objects, not in the active scene, because it has
  // to outlive a scene load. An object waiting to be destroyed counts as gone, so null means
  // closed even before the object itself is removed.
  HouseAdPanel* Panel() {
    engine::SceneObject* root = app.scenes().persistent().Find(engine::ads::kHouseAdPanel);
    return root && !root->destroyPending() ? root->GetComponent<HouseAdPanel>() : nullptr;
  }
  // The cast drops any part of a frame, so a call may run up to one frame less than asked. Tests
  // that wait for a moment to pass should ask for a little more than the exact time.
  void Seconds(double seconds) {
    run.RunFrames(static_cast<int>(seconds / engine::HeadlessRunner::kStep));
  }
  // Null counts as not shown. Only the object's own active flag is read, not that of its parents.
  bool Shown(const engine::SceneObject* object) { return object && object->activeSelf(); }
  // A rewarded video loaded, shown and on screen; null if any step failed.
  HouseAdPanel* ShowVideo() {
    ads.Load(AdFormat::Rewarded);
    if (!ads.Show(AdFormat::Rewarded)) return nullptr;
    run.RunFrames(1);
    return Panel();
  }

  // Declared ahead of run and ads because both are built from it. Members are destroyed in reverse
  // order, so both are gone before the app is.
  engine::App app;
  engine::HeadlessRunner run{app};
  Heard heard;
  // Every load is filled, so tests on this fixture never depend on chance. 0.25 is the revenue the
  // impression lines report.
  HouseAds ads{app, {AdFill::Always, 0.25, 1}};
};

// Words must match exactly: a capital letter or a trailing space is refused. Revenue is plain
// digits with at most one point. Most of the bad values, such as "1e3", "inf", "0x10" and " 1",
// are ones strtod would accept, so parsing with it alone would not pass.
TEST(HouseAdSettingsTest, FillAndRevenueAreReadOnlyInTheirOwnWords) {
  EXPECT_EQ(engine::ads::ParseAdFill("always"), AdFill::Always);
  EXPECT_EQ(engine::ads::ParseAdFill("never"), AdFill::Never);
  EXPECT_EQ(engine::ads::ParseAdFill("random"), AdFill::Random);
  for (const char* bad : {"", "Always", "sometimes", "always "})
    EXPECT_EQ(engine::ads::ParseAdFill(bad), std::nullopt) << bad;
  EXPECT_EQ(engine::ads::ParseAdRevenue("0"), 0.0);
  EXPECT_EQ(engine::ads::ParseAdRevenue("0.25"), 0.25);
  EXPECT_EQ(engine::ads::ParseAdRevenue("12"), 12.0);
  for (const char* bad : {"", "-1", "+1", "1e3", "inf", "nan", "0x10", "1.2.3", "abc", " 1"})
    EXPECT_EQ(engine::ads::ParseAdRevenue(bad), std::nullopt) << bad;
}

TEST(HouseAdFillTest, LoadsFollowTheFillAndTheConsent) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::App app;
  Heard heard;
  HouseAds never(app, {AdFill::Never, 0, 1});
  never.SetListener(&heard);
  // This load comes before Start and fails for that reason. The one after Start and consent fails
  // because of the Never fill, so the two expected lines show that the causes are told apart.
  never.Load(AdFormat::Rewarded);
  never.Start({});
  never.SetCanRequestAds(true);
  never.Load(AdFormat::Rewarded);
  EXPECT_FALSE(never.IsReady(AdFormat::Rewarded));
  EXPECT_EQ(heard.lines,
            (std::vector<std::string>{"failed rewarded: the ad service has not started",
                                      "failed rewarded: no house ad to fill the space"}));

  // The fill is Always here, so the refused consent is the only thing left that can keep the ad
  // from being ready.
  HouseAds refused(app, {AdFill::Always, 0, 1});
  refused.Start({});
  refused.SetCanRequestAds(false);
  refused.Load(AdFormat::Interstitial);
  EXPECT_FALSE(refused.IsReady(AdFormat::Interstitial));

  HouseAds coin(app, {AdFill::Random, 0, 7});
  coin.Start({});
  coin.SetCanRequestAds(true);
  int filled = 0;
  // An even chance would fill about 100 of the 200 loads. The bounds of 50 and 150 are wide on
  // purpose: they catch a fill that is nearly constant, not a slight bias.
  for (int i = 0; i < 200; ++i) {
    coin.Load(AdFormat::Interstitial);
    if (coin.IsReady(AdFormat::Interstitial) && coin.Show(AdFormat::Interstitial)) {
      ++filled;
      // No frames run and nothing is tapped in this loop, so the test itself reports the panel
      // closed, ending one showing before the next load.
      coin.PanelClosed(AdFormat::Interstitial);
    }
  }
  EXPECT_GT(filled, 50);
  EXPECT_LT(filled, 150);
}

TEST_F(HouseAdsTest, AnInterstitialCanBeClosedOnlyAfterItsLockAndSurvivesASceneLoad) {
  ads.Load(AdFormat::Interstitial);
  ASSERT_TRUE(ads.IsReady(AdFormat::Interstitial));
  ASSERT_TRUE(ads.Show(AdFormat::Interstitial));
  // Showing uses up the loaded ad: it is no longer ready, and a second Show is refused without
  // adding a line to what was heard.
  EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial));
  EXPECT_FALSE(ads.Show(AdFormat::Interstitial));
  EXPECT_EQ(heard.lines,
            (std::vector<std::string>{"ready interstitial", "shown interstitial",
                                      "impression interstitial House 0.250000 USD zone-i"}));
  run.RunFrames(1);
  HouseAdPanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  // The scene is replaced while the ad is up. Finding the same pointer afterwards shows the panel
  // was kept, not built again.
  app.scenes().LoadScene("table");
  // Half a second of the lock is left at this point, and the badge reads "1": the time remaining
  // is rounded up, so it does not show 0 while the ad is still locked.
  Seconds(engine::ads::kInterstitialLockSeconds - 0.5);
  ASSERT_EQ(Panel(), panel);
  EXPECT_FALSE(panel->closable());
  EXPECT_FALSE(Shown(panel->closeButton));
  EXPECT_TRUE(Shown(panel->waitBadge));
  EXPECT_EQ(panel->waitText->text, "1");
  panel->Close();  // too early: nothing happens
  Seconds(1);
  EXPECT_TRUE(panel->closable());
  ASSERT_TRUE(Shown(panel->closeButton));
  ASSERT_TRUE(run.TapObject(panel->closeButton->Path()));
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_FALSE(ads.showing());
  EXPECT_EQ(heard.lines.back(), "dismissed interstitial");
}

TEST_F(HouseAdsTest, ARewardedVideoCompletesAfterItsCountdownAndIsCollected) {
  HouseAdPanel* panel = ShowVideo();
  ASSERT_NE(panel, nullptr);
  Seconds(engine::ads::kRewardedSeconds / 2);
  EXPECT_FALSE(panel->completed());
  // Halfway through, the bar should stand near 0.5. The margin of 0.1 either way absorbs the frame
  // steps.
  EXPECT_GT(panel->progressFill->fillAmount, 0.4f);
  EXPECT_LT(panel->progressFill->fillAmount, 0.6f);
  EXPECT_EQ(panel->waitText->text, "Reward in 3 s");
  // The extra tenth makes up for the part frames that Seconds drops in each half, so the countdown
  // is sure to have ended.
  Seconds(engine::ads::kRewardedSeconds / 2 + 0.1);
  EXPECT_TRUE(panel->completed());
  EXPECT_FALSE(Shown(panel->skipButton));
  ASSERT_TRUE(run.TapObject(panel->closeButton->Path()));
  // The whole list is compared because order matters: the reward is announced before the
  // dismissal, and each exactly once.
  EXPECT_EQ(heard.lines, (std::vector<std::string>{"ready rewarded", "shown rewarded",
                                                   "impression rewarded House 0.250000 USD zone-r",
                                                   "completed", "dismissed rewarded"}));
}

TEST_F(HouseAdsTest, ARewardedVideoSkippedEarlyIsDismissedWithoutItsReward) {
  HouseAdPanel* panel = ShowVideo();
  ASSERT_NE(panel, nullptr);
  Seconds(1);
  ASSERT_TRUE(run.TapObject(panel->skipButton->Path()));
  // A full video's length passes after the skip, so a countdown that wrongly kept running would
  // have time to grant the reward. That is why the count below searches every line, not just the
  // last.
  Seconds(engine::ads::kRewardedSeconds);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(heard.lines.back(), "dismissed rewarded");
  EXPECT_EQ(std::count(heard.lines.begin(), heard.lines.end(), "completed"), 0);
}

}  // namespace
