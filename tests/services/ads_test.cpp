// The advertising controller: the reward of a completed video on the frame tick (none for the
// bet screen's), the first interstitial request, the revenue tiers and the consent it starts with.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "persist/FirstRun.h"
#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/RunObjects.h"
#include "services/Ads.h"
#include "tests/services/AnalyticsRecorder.h"
#include "tests/services/ScriptedAds.h"

namespace {

using engine::AdFormat;
using services::Ads;

// Drives the advertising controller through a scripted mediation. A test sets stored values, fires
// a listener callback or asks for an ad, runs frames where the work waits for the tick, then reads
// back the preferences, the recorded report lines and the load and show calls. The fixture gives
// each test a fresh app with a first-run store and a controller already started. The consent tests
// build their own apps instead, because the stored consent has to be in place before the run
// objects exist and the controller starts.
class AdsTest : public ::testing::Test {
 protected:
  // The order matters: the store and the fakes are handed to the app before the run objects are
  // created, and one frame runs before the controller is fetched and initialised.
  AdsTest() {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    app.SetPreferenceStore(&prefs);
    app.services().SetAds(&mediation);
    recorder.Install(app);
    persist::InitialiseFirstRun(prefs, app.wallClock());
    scenes::CreateRunObjects(app);
    run.RunFrames(1);
    ads = Ads::Instance(app);
    Ads::Initialize(app);
    // Starting the controller requests a rewarded video and an interstitial. Without this
    // clearing, those two requests would upset the exact call lists and the load count that the
    // tests check.
    mediation.calls.clear();
  }
  int Get(const persist::IntKey& key) { return persist::Get(prefs, key); }
  // Whole lines are compared, so a count of "InterstitialAdShowed =1" does not pick up
  // "FirstInterstitialAdShowed =1", and the value at the end has to match as well.
  int Count(const std::string& line) {
    return static_cast<int>(std::count(recorder.lines.begin(), recorder.lines.end(), line));
  }
  void Impression(double revenue) {
    mediation.listener->OnAdImpression(AdFormat::Interstitial, {"House", revenue, "USD", "zone"});
  }

  // Members are destroyed in reverse order, so the runner goes before the app, and the app before
  // the store and the fakes whose addresses it was given. Keep these above the app.
  fake::ScriptedAds mediation;
  fake::AnalyticsRecorder recorder;
  engine::MemoryPreferenceStore prefs;
  engine::App app;
  engine::HeadlessRunner run{app};
  Ads* ads = nullptr;
};

TEST_F(AdsTest, TheBetScreensVideoPaysNothingAndTheNextMenuVideoPaysOnTheFrameTick) {
  persist::Set(prefs, persist::kLevel, 8);  // max(100, 8 x 25) = 200 coins a video
  persist::Set(prefs, persist::kFirstRewarded, 0);
  const int coins = Get(persist::kCoin);
  ASSERT_NE(mediation.listener, nullptr);

  // The flag marks the next completed video as the bet screen's. Two frames run afterwards so that
  // a reward paid one tick late would be caught too.
  persist::Set(prefs, persist::kStartGameRewardedAd, 1);
  mediation.listener->OnRewardedCompleted();
  run.RunFrames(2);
  EXPECT_EQ(Get(persist::kCoin), coins);
  // The flag has to be written back as 0, not erased, so its presence is checked apart from its
  // value.
  EXPECT_TRUE(persist::Has(prefs, persist::kStartGameRewardedAd));
  EXPECT_EQ(Get(persist::kStartGameRewardedAd), 0);
  EXPECT_EQ(Count("third LogEvent:Ads:RewardedAdWatched =8"), 0);

  // With the flag at 0 the same callback counts as a menu video. It only raises
  // rewardBasedVideoWatched; the next frame lowers that again and pays the 200 coins.
  mediation.listener->OnRewardedCompleted();
  EXPECT_TRUE(ads->rewardBasedVideoWatched);
  EXPECT_EQ(Get(persist::kCoin), coins);  // not in the callback
  run.RunFrames(1);
  EXPECT_FALSE(ads->rewardBasedVideoWatched);
  EXPECT_EQ(Get(persist::kCoin), coins + 200);
  EXPECT_EQ(Get(persist::kFirstRewarded), 1);

  // A second paid video brings the total to coins + 400, but the first-reward reports stay at one
  // because kFirstRewarded is already 1. The 8 at the end of the lines is the stored level.
  mediation.listener->OnRewardedCompleted();
  run.RunFrames(1);
  EXPECT_EQ(Get(persist::kCoin), coins + 400);
  EXPECT_EQ(Count("third LogEvent:Ads:FirstRewardedAdShowed =8"), 1);
  EXPECT_EQ(Count("second first_ad_reward"), 1);
  EXPECT_EQ(Count("third LogEvent:Ads:RewardedAdWatched =8"), 2);
  // Each completion asks for the next video, and so does each reward.
  EXPECT_EQ(std::count(mediation.calls.begin(), mediation.calls.end(), "load rewarded"), 3 + 2);
}

// A bet-screen video skipped early, or not there to show, does not take the next one's reward.
TEST_F(AdsTest, ABetScreenVideoThatDidNotPlayOutCostsTheNextVideoNothing) {
  const int coins = Get(persist::kCoin);
  persist::Set(prefs, persist::kStartGameRewardedAd, 1);
  mediation.rewardedReady = true;
  Ads::ShowRewardedAd(app);
  // Dismissal with no completion before it means the video was skipped, and that alone must clear
  // the flag.
  mediation.listener->OnAdDismissed(AdFormat::Rewarded);
  EXPECT_EQ(Get(persist::kStartGameRewardedAd), 0);
  // The fake's Show dropped rewardedReady, so this request finds no video. No callback will follow
  // it, so the request itself has to clear the flag.
  persist::Set(prefs, persist::kStartGameRewardedAd, 1);
  Ads::ShowRewardedAd(app);  // none ready
  EXPECT_EQ(Get(persist::kStartGameRewardedAd), 0);

  mediation.rewardedReady = true;
  Ads::ShowRewardedAd(app);
  mediation.listener->OnRewardedCompleted();
  // The dismissal arrives after the completion but before the frame that pays, and must not cancel
  // the waiting reward. At level 1 that is max(100, 1 x 25) = 100 coins.
  mediation.listener->OnAdDismissed(AdFormat::Rewarded);
  run.RunFrames(1);
  EXPECT_EQ(Get(persist::kCoin), coins + 100);
}

TEST_F(AdsTest, AVideoAskedForWhenNoneIsReadyIsReportedNotShown) {
  Ads::ShowRewardedAd(app);
  EXPECT_EQ(Count("third LogEvent:Ads:RewardedAdNotShowed =1"), 1);
  EXPECT_EQ(Count("second rewarded_ad_not_shown"), 1);
  mediation.rewardedReady = true;
  Ads::ShowRewardedAd(app);
  EXPECT_EQ(mediation.calls.back(), "show rewarded");
  EXPECT_EQ(Count("second rewarded_ad_not_shown"), 1);
}

TEST_F(AdsTest, TheFirstInterstitialRequestIsReportedEvenWithNothingLoadedAndNeverAgain) {
  // Puts the marker back to "not yet requested", so that the first call below is the one that
  // reports and sets it.
  persist::Set(prefs, persist::kFirstInterstitial, 0);
  Ads::ShowInterstitialAd(app);
  EXPECT_EQ(Get(persist::kFirstInterstitial), 1);
  EXPECT_EQ(Count("third LogEvent:Ads:FirstInterstitialAdShowed =1"), 1);
  EXPECT_EQ(Count("second first_ad_impression"), 1);
  EXPECT_EQ(Count("second interstitial_ad_did_not_load"), 1);
  // With nothing loaded, the request turns into a load and no show is recorded.
  EXPECT_EQ(mediation.calls, std::vector<std::string>{"load interstitial"});

  // The second request still finds nothing, which makes two did-not-load reports; the third finds
  // an ad and shows it. Neither repeats the first-request reports.
  Ads::ShowInterstitialAd(app);
  mediation.interstitialReady = true;
  Ads::ShowInterstitialAd(app);
  EXPECT_EQ(mediation.calls.back(), "show interstitial");
  EXPECT_EQ(Count("third LogEvent:Ads:InterstitialAdShowed =1"), 1);
  EXPECT_EQ(Count("second interstitial_ad_did_not_load"), 2);
  EXPECT_EQ(Count("third LogEvent:Ads:FirstInterstitialAdShowed =1"), 1);
  EXPECT_EQ(Count("second first_ad_impression"), 1);
}

// Three callbacks give only two loads: a failed load does not ask again from its own callback,
// which could otherwise loop while there is nothing to fill the request.
TEST_F(AdsTest, ADismissedOrUnshownInterstitialLoadsTheNext) {
  mediation.listener->OnAdDismissed(AdFormat::Interstitial);
  mediation.listener->OnAdFailedToShow(AdFormat::Interstitial);
  mediation.listener->OnAdLoadFailed(AdFormat::Interstitial, "no fill");
  EXPECT_EQ(mediation.calls, (std::vector<std::string>{"load interstitial", "load interstitial"}));
}

struct TierCase {
  const char* name;
  std::vector<double> revenues;
  std::vector<int> tiers;  // after each impression
};

// The lines are at 3, 5 and 10, and the total must be above one to pass it. With 4, 2, 4, 0.5 the
// totals are 4, 6, 10 and 10.5, giving tiers 1, 2, 2 and 3. A total of 12 at once still needs two
// more impressions, even of zero revenue, to reach 3. The amounts are exact in binary, so a sum
// lands precisely on its line.
TEST_F(AdsTest, RevenueTiersRiseStrictlyPastEachLineAndOneStepAnImpression) {
  const TierCase cases[] = {
      {"exactly 3 stays 0, more lifts to 1", {1.5, 1.5, 0.25}, {0, 0, 1}},
      {"12 at once climbs one tier an impression", {12, 0, 0, 0}, {1, 2, 3, 3}},
      {"exactly 5 stays 1", {3.5, 1.5, 0.5}, {1, 1, 2}},
      {"exactly 10 stays 2", {4, 2, 4, 0.5}, {1, 2, 2, 3}},
  };
  for (const TierCase& c : cases) {
    // The cases share one fixture, so the total, the tier and the recorded lines are reset before
    // each.
    persist::Set(prefs, persist::kTotalRevenue, 0.0f);
    persist::Set(prefs, persist::kWhaleStatus, 0);
    recorder.lines.clear();
    float total = 0;
    for (size_t i = 0; i < c.revenues.size(); ++i) {
      Impression(c.revenues[i]);
      total += static_cast<float>(c.revenues[i]);
      EXPECT_EQ(Get(persist::kWhaleStatus), c.tiers[i]) << c.name << ", impression " << i;
    }
    EXPECT_EQ(persist::Get(prefs, persist::kTotalRevenue), total) << c.name;
    // Starting from tier 0 and rising one step at a time, the final tier equals the number of tier
    // reports sent.
    const int raised = c.tiers.back();
    EXPECT_EQ(Count("second minnow") + Count("second dolphin") + Count("second whale"), raised)
        << c.name;
  }
}

TEST_F(AdsTest, AnImpressionIsReportedWithItsNetworkRevenueAndSpace) {
  mediation.listener->OnAdImpression(AdFormat::Rewarded, {"House", 0.5, "USD", "zone-7"});
  EXPECT_EQ(Count("third ad rewarded House zone-7"), 1);
  EXPECT_EQ(Count("second rewarded_ad_shown"), 1);
  EXPECT_EQ(Count("second revenue 0.5 USD rewarded House"), 1);
  EXPECT_EQ(persist::Get(prefs, persist::kTotalRevenue), 0.5f);
}

// Answers the consent update with an error: nothing is stored.
struct SilentConsent final : engine::ConsentPlatform {
  void RequestInfoUpdate(Answer answer) override { answer("offline"); }
  void LoadAndShowFormIfRequired(Answer dismissed) override { dismissed({}); }
  // Permission is granted here, yet the case that uses this fake expects ads not to be
  // requestable: after a failed update this answer must not be enough.
  bool CanRequestAds() const override { return true; }
};

// An empty consent leaves the key unstored, and consentInfo false installs the consent service
// that fails. An empty childDirected means the mediation is given no value at all, which is what a
// refusal expects, as opposed to an explicit false.
struct ConsentCase {
  const char* name;
  std::optional<int> consent;
  bool consentInfo;
  bool userConsent;
  std::optional<bool> childDirected;
  bool canRequestAds;
};

TEST(AdsConsentTest, TheServiceStartsWithTheStoredConsent) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  const ConsentCase cases[] = {
      {"never asked", std::nullopt, true, false, std::nullopt, true},
      {"accepted", 1, true, true, false, true},
      {"refused", 0, true, false, std::nullopt, true},
      {"no consent information", 1, false, true, false, false},
  };
  for (const ConsentCase& c : cases) {
    fake::ScriptedAds mediation;
    SilentConsent silent;
    engine::MemoryPreferenceStore prefs;
    engine::App app;
    app.SetPreferenceStore(&prefs);
    app.services().SetAds(&mediation);
    if (!c.consentInfo) app.services().SetConsent(&silent);
    if (c.consent) persist::Set(prefs, persist::kConsent, *c.consent);
    scenes::CreateRunObjects(app);
    engine::HeadlessRunner(app).RunFrames(1);
    Ads::Initialize(app);
    // The second call must change nothing; a repeated start would show up as extra loads in the
    // exact list below.
    Ads::Initialize(app);  // once a run
    ASSERT_TRUE(mediation.started) << c.name;
    EXPECT_EQ(mediation.started->userConsent, c.userConsent) << c.name;
    EXPECT_EQ(mediation.started->childDirected, c.childDirected) << c.name;
    EXPECT_TRUE(mediation.started->subjectToGdpr) << c.name;
    EXPECT_FALSE(mediation.started->subjectToCcpa) << c.name;
    EXPECT_EQ(mediation.started->canRequestAds, c.canRequestAds) << c.name;
    // canRequest is empty until SetCanRequestAds is called, and an empty optional equals neither
    // true nor false, so this also proves that the call was made.
    EXPECT_EQ(mediation.canRequest, c.canRequestAds) << c.name;
    EXPECT_EQ(persist::Get(prefs, persist::kCanRequestAds), c.canRequestAds ? "1" : "") << c.name;
    EXPECT_EQ(mediation.calls, (std::vector<std::string>{"load rewarded", "load interstitial"}))
        << c.name;
  }
}

// The answer's store write waits for the next frame, so the frame it came in does not wait for the
// disk; an app that closes after that one frame still stores it.
TEST(AdsConsentTest, TheAnswerIsStoredByTheNextFrameOrWhenTheAppCloses) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  // Each pass needs its own store, since a key written by the first would fail the "not stored
  // yet" check in the second. Ads::Initialize is not called, so the write must happen without it.
  for (const bool closes : {false, true}) {
    fake::ScriptedAds mediation;
    engine::MemoryPreferenceStore prefs;
    engine::App app;
    app.SetPreferenceStore(&prefs);
    app.services().SetAds(&mediation);
    scenes::CreateRunObjects(app);
    engine::HeadlessRunner run(app);
    run.RunFrames(1);
    EXPECT_FALSE(persist::Has(prefs, persist::kCanRequestAds)) << closes;
    if (closes) {
      app.NotifyQuit();
    } else {
      run.RunFrames(1);
    }
    EXPECT_EQ(persist::Get(prefs, persist::kCanRequestAds), "1") << closes;
  }
}

}  // namespace
