// A first launch with house ads always ready: the bot passes the consent scene by a touch, plays
// games from the menu through the interstitials and the bet screen's video, and the next launch
// goes straight to the menu.
#include <gtest/gtest.h>

#include <memory>

#include "bot/MenuDriver.h"
#include "bot/StartAndAds.h"
#include "match/Card.h"
#include "match/GameManager.h"
#include "persist/FirstRun.h"
#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Scene.h"
#include "platform/ads/HouseAds.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/RunObjects.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "services/Ads.h"

namespace {

// One launch of the app on a store that outlives it, with the desktop's house ads.
struct Launch {
  explicit Launch(engine::PreferenceStore& prefs) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    app->SetPreferenceStore(&prefs);
    app->services().SetAds(&ads);
    scenes::RegisterScenes(*app);
    app->scenes().LoadSceneImmediately(scenes::kFirst);
  }
  ~Launch() { app.reset(); }  // before the ads its panels tell
  std::string Scene() { return app->scenes().active().name(); }

  std::unique_ptr<engine::App> app = std::make_unique<engine::App>();
  engine::ads::HouseAds ads{*app, {}};
};

TEST(FirstLaunchTest, ATouchOnAcceptReachesTheMenuAndTheNextLaunchSkipsConsent) {
  engine::MemoryPreferenceStore prefs;
  {
    Launch first(prefs);
    engine::HeadlessRunner run(*first.app);
    run.RunFrames(2);
    EXPECT_EQ(first.Scene(), scenes::kConsent);
    ASSERT_TRUE(bot::PassConsent(run));
    EXPECT_EQ(first.Scene(), scenes::kMain);
    EXPECT_EQ(persist::Get(prefs, persist::kFirstTime), 1);
    EXPECT_EQ(persist::Get(prefs, persist::kConsent), 1);
    EXPECT_TRUE(first.ads.started());
    EXPECT_TRUE(first.ads.startSettings().userConsent);
    EXPECT_TRUE(first.ads.IsReady(engine::AdFormat::Interstitial));
    EXPECT_TRUE(first.ads.IsReady(engine::AdFormat::Rewarded));
  }
  Launch again(prefs);
  engine::HeadlessRunner(*again.app).RunFrames(2);
  EXPECT_EQ(again.Scene(), scenes::kMain);
  EXPECT_TRUE(again.ads.started());
}

// Through the real screens: the bet screen's video starts a game and pays nothing, the menu's
// next one pays max(100, level x 25) once it has played to its end.
TEST(FirstLaunchTest, TheBetScreensVideoPaysNothingAndTheMenusNextVideoPaysTheLevelsCoins) {
  engine::MemoryPreferenceStore prefs;
  Launch launch(prefs);
  engine::HeadlessRunner run(*launch.app);
  ASSERT_TRUE(bot::PassConsent(run));
  persist::Set(prefs, persist::kLevel, 8);
  persist::Set(prefs, persist::kCoin, 60);
  ASSERT_TRUE(run.TapObject("MenuCanvas/Menu/PlayButton"));
  ASSERT_TRUE(run.TapObject("BetCanvas/Panel/WatchAdButton"));
  run.RunFrames(2);
  EXPECT_EQ(launch.Scene(), scenes::kIngame);
  EXPECT_TRUE(launch.ads.showing());
  ASSERT_TRUE(bot::ClearAdPanels(run));
  run.RunFrames(2);
  EXPECT_EQ(persist::Get(prefs, persist::kCoin), 60);
  EXPECT_EQ(persist::Get(prefs, persist::kStartGameRewardedAd), 0);

  launch.app->scenes().LoadSceneImmediately(scenes::kMain);
  run.RunFrames(2);
  ASSERT_TRUE(run.TapObject("MenuCanvas/Menu/Rewards/WatchButton"));
  ASSERT_TRUE(run.TapObject("WatchAdCanvas/Panel/OkButton"));
  EXPECT_TRUE(launch.ads.showing());
  ASSERT_TRUE(bot::ClearAdPanels(run));
  run.RunFrames(1);
  EXPECT_EQ(persist::Get(prefs, persist::kCoin), 60 + 200);
  EXPECT_TRUE(launch.app->scenes().Find("GiftCanvas")->activeSelf());
}

TEST(FirstLaunchTest, GamesFromAFirstLaunchGetPastEveryAdAndABrokePlayerWatchesToPlay) {
  engine::MemoryPreferenceStore prefs;
  Launch launch(prefs);
  int afterVideo = 0;
  for (int game = 0; game < 3; ++game) {
    if (game > 0) launch.app->scenes().LoadSceneImmediately(scenes::kMain);
    // Everything staked on the first game; a loss leaves a video as the only way to play on.
    bot::MenuDriver driver(bot::StyleOfLevel(0, game), {}, {3, 1000000});
    driver.Run(*launch.app);
    const bot::MenuGame& g = driver.result();
    ASSERT_TRUE(g.started) << g.why;
    ASSERT_EQ(g.game.end, bot::GameEnd::Finished) << g.game.where;
    EXPECT_TRUE(g.backAtMenu);
    EXPECT_FALSE(launch.ads.showing());
    if (g.coinsBefore < 100) {
      ++afterVideo;
      EXPECT_EQ(g.stake, 100);
      EXPECT_EQ(persist::Get(prefs, persist::kStartGameRewardedAd), 0);
    }
  }
  EXPECT_GT(afterVideo, 0);
  EXPECT_EQ(persist::Get(prefs, persist::kFirstInterstitial), 1);
  EXPECT_EQ(persist::Get(prefs, persist::kTotalWin) + persist::Get(prefs, persist::kTotalLose), 3);
}

// An interstitial over the cut's fan: a touch on a card beneath it cuts nothing until it closes.
TEST(FirstLaunchTest, AnAdOverTheTableKeepsItsTouchesFromTheCards) {
  engine::MemoryPreferenceStore prefs;
  Launch launch(prefs);
  engine::App& app = *launch.app;
  persist::InitialiseFirstRun(prefs, app.wallClock());
  scenes::CreateRunObjects(app);
  app.scenes().LoadSceneImmediately(scenes::kIngame);
  engine::HeadlessRunner run(app);
  run.RunFrames(1);
  services::Ads::Initialize(app);
  auto* gm = app.scenes().Find("GameManager")->GetComponent<match::GameManager>();
  ASSERT_TRUE(run.RunUntil([gm] { return gm->phase == match::phases::START; }, 1200));
  run.RunFrames(300);  // the fan has long settled
  services::Ads::ShowInterstitialAd(app);
  ASSERT_TRUE(launch.ads.showing());
  run.RunFrames(1);
  const engine::Vec2 card = gm->CardOf(gm->startCards[51])->object().WorldPosition().xy();
  run.TapWorld(card);
  run.RunFrames(30);
  EXPECT_EQ(gm->phase, match::phases::START);
  ASSERT_TRUE(bot::ClearAdPanels(run));
  run.TapWorld(card);
  EXPECT_TRUE(run.RunUntil([gm] { return gm->phase != match::phases::START; }, 60));
}

}  // namespace
