// Start-up over several launches on one store: the consent scene until the terms are accepted,
// then straight to the main menu; the service starters write what they hear to the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "services/StartUp.h"
#include "tests/services/AnalyticsRecorder.h"
#include "tests/services/ScriptedAds.h"

namespace {

constexpr const char* kAccept = "ConsentCanvas/Panel/AcceptButton";
// The limit handed to RunUntil, so that a route that is never taken ends the wait and does not
// hang the test.
constexpr int kPatience = 60;

class StartUpTest : public ::testing::Test {
 protected:
  StartUpTest() { engine::Log::SetConsoleLevel(engine::LogLevel::Error); }

  // A new run of the app on the same store, from the first scene to where it routes.
  void Launch() {
    // The runner goes before the app it drives, and the old app before the mediation it points to
    // is replaced. Only prefs carries over; the new mediation and the emptied recorder make every
    // check after a launch speak of that launch alone.
    run.reset();
    app.reset();
    mediation = std::make_unique<fake::ScriptedAds>();
    recorder.lines.clear();
    app = std::make_unique<engine::App>();
    // The store and the services have to be in place before the first scene is loaded, since
    // start-up reads the stored consent to choose its route.
    app->SetPreferenceStore(&prefs);
    app->services().SetAds(mediation.get());
    recorder.Install(*app);
    scenes::RegisterScenes(*app);
    app->scenes().LoadSceneImmediately(scenes::kFirst);
    run = std::make_unique<engine::HeadlessRunner>(*app);
    // The result is not checked here. A launch stuck in the first scene shows up where a test
    // compares Scene().
    run->RunUntil([this] { return Scene() != scenes::kFirst; }, kPatience);
    run->RunFrames(1);
  }
  // ASSERT needs a function returning void and leaves only this helper when it fails, so the
  // calling test carries on with its own checks.
  void Accept() {
    ASSERT_TRUE(run->TapObject(kAccept));
    ASSERT_TRUE(run->RunUntil([this] { return Scene() == scenes::kMain; }, kPatience));
  }
  std::string Scene() { return app->scenes().active().name(); }
  // Counts whole lines that match exactly, not lines that merely contain the text.
  int Count(const std::string& line) {
    return static_cast<int>(std::count(recorder.lines.begin(), recorder.lines.end(), line));
  }
  int Get(const persist::IntKey& key) { return persist::Get(prefs, key); }

  // Declared first and so destroyed last: the app and its runner are gone before the store, the
  // recorder and the mediation they use.
  engine::MemoryPreferenceStore prefs;
  fake::AnalyticsRecorder recorder;
  std::unique_ptr<fake::ScriptedAds> mediation;
  std::unique_ptr<engine::App> app;
  std::unique_ptr<engine::HeadlessRunner> run;
};

TEST_F(StartUpTest, AFirstLaunchShowsConsentAndAcceptingOpensTheMenuForGood) {
  Launch();
  EXPECT_EQ(Scene(), scenes::kConsent);
  EXPECT_EQ(Count("second first_open"), 1);
  EXPECT_EQ(Count("third start"), 1);
  // Ads must not start before the terms are accepted. Once started, this holds the options given,
  // including the player's consent.
  EXPECT_FALSE(mediation->started);
  Accept();
  EXPECT_EQ(Get(persist::kFirstTime), 1);
  EXPECT_EQ(Get(persist::kConsent), 1);
  // Has is asked as well as Get, because a value of 0 alone could not be told from a key that was
  // never written.
  EXPECT_TRUE(persist::Has(prefs, persist::kFirstInterstitial));
  EXPECT_EQ(Get(persist::kFirstInterstitial), 0);
  EXPECT_TRUE(persist::Has(prefs, persist::kFirstRewarded));
  EXPECT_EQ(Get(persist::kFirstRewarded), 0);
  EXPECT_EQ(Count("third LogEvent:Consent:Accept"), 1);
  EXPECT_EQ(Count("second privacy_policy_accepted"), 1);
  ASSERT_TRUE(mediation->started);
  EXPECT_TRUE(mediation->started->userConsent);

  // The second launch finds the acceptance in the store: no consent scene, no second first_open,
  // and ads started with consent straight away.
  Launch();
  EXPECT_EQ(Scene(), scenes::kMain);
  EXPECT_EQ(Count("second first_open"), 0);
  ASSERT_TRUE(mediation->started);
  EXPECT_TRUE(mediation->started->userConsent);
}

TEST_F(StartUpTest, QuittingAtConsentCountsTheNextLaunchAsAFirstOpenAgain) {
  Launch();
  EXPECT_EQ(Scene(), scenes::kConsent);
  Launch();
  EXPECT_EQ(Scene(), scenes::kConsent);
  // Launch empties the recorder, so this one event belongs to the second launch. Leaving at the
  // consent scene stores no answer, which is why the player still counts as new.
  EXPECT_EQ(Count("second first_open"), 1);
  EXPECT_FALSE(persist::Has(prefs, persist::kConsent));
  EXPECT_FALSE(mediation->started);
}

// A first acceptance writes 0 to both first-ad flags. Here they already hold 1, and accepting
// after an earlier refusal must leave them so, or a returning player would be treated as one who
// has seen no ads.
TEST_F(StartUpTest, ARefusalOnRecordShowsConsentAndAcceptingKeepsTheFirstAdFlags) {
  persist::Set(prefs, persist::kFirstTime, 1);
  persist::Set(prefs, persist::kConsent, 0);
  persist::Set(prefs, persist::kFirstInterstitial, 1);
  persist::Set(prefs, persist::kFirstRewarded, 1);
  Launch();
  EXPECT_EQ(Scene(), scenes::kConsent);
  EXPECT_EQ(Count("second first_open"), 0);
  Accept();
  EXPECT_EQ(Get(persist::kConsent), 1);
  EXPECT_EQ(Get(persist::kFirstInterstitial), 1);
  EXPECT_EQ(Get(persist::kFirstRewarded), 1);
}

TEST_F(StartUpTest, TheRevenueTierAndTotalAreCreatedOnceAndKept) {
  Launch();
  EXPECT_TRUE(persist::Has(prefs, persist::kWhaleStatus));
  EXPECT_TRUE(persist::Has(prefs, persist::kTotalRevenue));
  EXPECT_EQ(Get(persist::kWhaleStatus), 0);
  // Both are moved off their starting values between the launches, so a start-up that wrote them
  // again would be caught. 7.5 is exact in a float, so plain equality is enough.
  persist::Set(prefs, persist::kWhaleStatus, 2);
  persist::Set(prefs, persist::kTotalRevenue, 7.5f);
  Launch();
  EXPECT_EQ(Get(persist::kWhaleStatus), 2);
  EXPECT_EQ(persist::Get(prefs, persist::kTotalRevenue), 7.5f);
}

// Answers the online-services start with a failure.
struct Offline final : engine::OnlineServices {
  std::string environment;
  std::shared_ptr<const engine::ServiceReply> Start(
      const engine::OnlineServicesOptions& o) override {
    // Kept so that the test can check which environment was asked for.
    environment = o.environment;
    return engine::ServiceReply::Answered("no network");
  }
};

TEST_F(StartUpTest, AFailedOnlineServicesStartIsLoggedAndChangesNothingElse) {
  Offline offline;
  engine::Log::ClearRecent();
  persist::Set(prefs, persist::kFirstTime, 1);
  persist::Set(prefs, persist::kConsent, 1);
  // The app is built by hand instead of through Launch, which would create its own and load the
  // first scene before the failing service could be put in.
  app = std::make_unique<engine::App>();
  app->services().SetOnlineServices(&offline);
  app->SetPreferenceStore(&prefs);
  scenes::RegisterScenes(*app);
  app->scenes().LoadSceneImmediately(scenes::kFirst);
  engine::HeadlessRunner(*app).RunFrames(4);
  EXPECT_EQ(offline.environment, "production");
  EXPECT_NE(engine::Log::Recent().find("online services did not start: no network"),
            std::string::npos);
  EXPECT_EQ(Scene(), scenes::kMain);
  // The failed start must leave no holder object behind among the persistent ones.
  EXPECT_EQ(app->scenes().persistent().Find("OnlineServices"), nullptr);
  // The app is a fixture member and would outlive offline, a local it still points to, so it is
  // destroyed here first.
  app.reset();
}

// Tells of one upload as soon as it is listened to.
struct UploadingTelemetry final : engine::FrameTelemetry {
  engine::TelemetryResult Start() override { return engine::TelemetryResult::NotSupported; }
  // The listener is called from inside the call that sets it, the earliest moment an upload can be
  // told of.
  void SetUploadListener(UploadListener listener) override { listener("frame-pacing-1"); }
};

TEST(GamePerformanceManagerTest, ItsStartAndEveryUploadAreLoggedAfterTheFrame) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::Log::ClearRecent();
  UploadingTelemetry telemetry;
  engine::App app;
  app.services().SetTelemetry(&telemetry);
  services::GamePerformanceManager manager;
  manager.StartOnHolder(app);
  // Right after the start the log still has nothing about telemetry; both messages appear only
  // once frames have run. The NotSupported result is logged like any other and does not stop the
  // upload from being logged.
  EXPECT_EQ(engine::Log::Recent().find("frame telemetry"), std::string::npos);
  engine::HeadlessRunner(app).RunFrames(2);
  EXPECT_EQ(manager.tuner, &telemetry);
  EXPECT_NE(engine::Log::Recent().find("frame telemetry started: NotSupported"), std::string::npos);
  EXPECT_NE(engine::Log::Recent().find("Telemetry uploaded with request name: frame-pacing-1"),
            std::string::npos);
}

}  // namespace
