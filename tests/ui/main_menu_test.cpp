// The main menu's scene start, its panels, feedback, tutorial, exit dialog, focus and rewards,
// through the real scene and taps on its buttons.
#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"
#include "tests/ui/MainMenuScene.h"
#include "ui/MenuTips.h"
#include "ui/ScrollSnap.h"

namespace {

using menutest::MainMenuScene;

TEST(MainMenuTest, AFreshInstallShowsTheFirstRunProfileAndSettings) {
  MainMenuScene scene;
  scene.Open();
  EXPECT_EQ(scene.Text("MenuCanvas/Menu/TopBar/CoinBar/Coin"), "500");
  EXPECT_EQ(scene.Text("MenuCanvas/Menu/TopBar/PlayerCard/Level/Text"), "1");
  EXPECT_EQ(scene.Text("MenuCanvas/Menu/TopBar/PlayerCard/Name"), "Player");
  EXPECT_EQ(scene.Text("MenuCanvas/Menu/TopBar/PlayerCard/ExpBack/Text"), "0/300");
  EXPECT_EQ(scene.menu().portraitImage->sprite->path, "Avatars/avatar_0");
  EXPECT_EQ(scene.Int(persist::kVolume), 1);
  EXPECT_EQ(scene.Int(persist::kAutoCount), 1);
  EXPECT_EQ(scene.Int(persist::kMuggins), 0);
  EXPECT_EQ(scene.Int(persist::kFastCount), 0);
  EXPECT_EQ(scene.Int(persist::kChanges107), 1);
  EXPECT_EQ(scene.Int(persist::kChanges104), 1);
  EXPECT_TRUE(scene.menu().firstSession);
  EXPECT_EQ(scene.analytics.Count("path:LogEvent:General:LowCoin"), 0);
  EXPECT_TRUE(scene.analytics.Has("path:LogScreen:Main Menu"));
  EXPECT_TRUE(scene.analytics.Has("primary:main_menu"));
  EXPECT_TRUE(scene.analytics.Has("event:main_menu"));
  // The panels set up behind the menu and went once the setup was done.
  EXPECT_FALSE(scene.Shown("SettingsCanvas"));
  EXPECT_FALSE(scene.Shown("ProfileCanvas"));
  EXPECT_EQ(scene.menu().oldDate, engine::DateTime::FromCivil({2022, 1, 1, 0, 0, 0}));
}

struct CoinCase {
  int coins;
  bool lowCoin;
};

class LowCoinTest : public testing::TestWithParam<CoinCase> {};

TEST_P(LowCoinTest, TheLowCoinEventsGoOutBelowOneHundred) {
  const CoinCase c = GetParam();
  MainMenuScene scene([&](engine::PreferenceStore& prefs) {
    persist::Set(prefs, persist::kLevel, 4);
    persist::Set(prefs, persist::kCoin, c.coins);
  });
  scene.Open();
  EXPECT_EQ(scene.Text("MenuCanvas/Menu/TopBar/CoinBar/Coin"), std::to_string(c.coins));
  EXPECT_EQ(scene.analytics.Has("path:LogEvent:General:LowCoin=4"), c.lowCoin);
  EXPECT_EQ(scene.analytics.Has("primary:low_on_coins"), c.lowCoin);
  EXPECT_EQ(scene.analytics.Has("event:low_on_coins"), c.lowCoin);
}

INSTANTIATE_TEST_SUITE_P(Coins, LowCoinTest,
                         testing::Values(CoinCase{99, true}, CoinCase{100, false},
                                         CoinCase{0, true}, CoinCase{101, false}),
                         [](const testing::TestParamInfo<CoinCase>& info) {
                           return "coins" + std::to_string(info.param.coins);
                         });

TEST(MainMenuTest, TheExperienceBarShowsTheShareOfTheLevel) {
  MainMenuScene scene([](engine::PreferenceStore& prefs) {
    persist::Set(prefs, persist::kLevel, 3);
    persist::Set(prefs, persist::kCurrentExp, 100);
    persist::Set(prefs, persist::kNeededExp, 400);
  });
  scene.Open();
  EXPECT_EQ(scene.Text("MenuCanvas/Menu/TopBar/PlayerCard/Level/Text"), "3");
  EXPECT_EQ(scene.Text("MenuCanvas/Menu/TopBar/PlayerCard/ExpBack/Text"), "100/400");
  EXPECT_FLOAT_EQ(scene.menu().expBar->localScale.x, 0.25f);
  EXPECT_FLOAT_EQ(scene.menu().expBar->localScale.y, 1.0f);
}

TEST(MainMenuTest, TheTipLineShowsOneOfTheSixTips) {
  MainMenuScene scene;
  scene.Open();
  const std::string tip = scene.menu().tipText->text;
  bool known = false;
  for (std::string_view t : ui::kTips)
    known = known || tip == std::string(ui::kTipPrefix) + std::string(t);
  EXPECT_TRUE(known) << tip;
}

TEST(MainMenuTest, EmptyFeedbackDoesNothingAndTextIsSentClosedAndCleared) {
  MainMenuScene scene;
  scene.Open();
  scene.Tap("MenuCanvas/Menu/TopBar/FeedbackButton");
  ASSERT_TRUE(scene.Shown("ReportCanvas"));
  scene.Tap("ReportCanvas/Report/Send");
  EXPECT_TRUE(scene.Shown("ReportCanvas"));
  EXPECT_EQ(scene.analytics.Count("event:feedback"), 0);

  scene.Tap("ReportCanvas/Report/Input");
  scene.app.input().TextTyped("The \"go\" came late\\");
  scene.run.RunFrames(1);
  scene.Tap("ReportCanvas/Report/Send");
  EXPECT_FALSE(scene.Shown("ReportCanvas"));
  EXPECT_EQ(scene.menu().reportInputField->text, "");
  EXPECT_TRUE(scene.analytics.Has("path:LogEvent:Feedback:The \"go\" came late\\"));
  EXPECT_TRUE(scene.analytics.Has("primary:feedback feedback_text=The \"go\" came late\\"));
  EXPECT_TRUE(scene.analytics.Has(R"(event:feedback {"feedback_text":"The \"go\" came late\\"})"));
}

TEST(MainMenuTest, TheTutorialStartsAtItsFirstPageEachTimeItOpens) {
  MainMenuScene scene;
  scene.Open();
  scene.Tap("MenuCanvas/Menu/Row/TutorialButton");
  ASSERT_TRUE(scene.Shown("TutorialCanvas"));
  EXPECT_TRUE(scene.analytics.Has("primary:tutorial_begin"));
  EXPECT_TRUE(scene.analytics.Has("event:tutorial_start"));
  scene.Tap("TutorialCanvas/ArrowRight");
  scene.Tap("TutorialCanvas/ArrowRight");
  scene.RunUntil([&] { return !scene.menu().tutorialManager->gliding(); });
  EXPECT_EQ(scene.menu().tutorialManager->currentScreen(), 2);
  EXPECT_EQ(scene.Text("TutorialCanvas/PageCount"), "3 / 7");
  scene.Tap("TutorialCanvas/Close");
  EXPECT_FALSE(scene.Shown("TutorialCanvas"));
  EXPECT_TRUE(scene.analytics.Has("event:tutorial_end"));
  scene.Tap("MenuCanvas/Menu/Row/TutorialButton");
  scene.RunUntil([&] { return !scene.menu().tutorialManager->gliding(); });
  EXPECT_EQ(scene.menu().tutorialManager->currentScreen(), 0);
  EXPECT_EQ(scene.Text("TutorialCanvas/PageCount"), "1 / 7");
}

TEST(MainMenuTest, TheBackKeyOpensAndClosesTheExitDialog) {
  MainMenuScene scene;
  scene.Open();
  ASSERT_FALSE(scene.Shown("ExitCanvas"));
  scene.run.PressBack();
  EXPECT_TRUE(scene.Shown("ExitCanvas"));
  scene.run.PressBack();
  EXPECT_FALSE(scene.Shown("ExitCanvas"));
  scene.Tap("MenuCanvas/Menu/TopBar/ExitButton");
  EXPECT_TRUE(scene.Shown("ExitCanvas"));
  scene.Tap("ExitCanvas/Exit/Stay");
  EXPECT_FALSE(scene.Shown("ExitCanvas"));
}

TEST(MainMenuTest, LeavingInTheFirstSessionEndsItAndQuits) {
  MainMenuScene scene;
  scene.Open();
  ASSERT_EQ(scene.Int(persist::kFirstSession), 1);
  scene.Tap("MenuCanvas/Menu/TopBar/ExitButton");
  scene.Tap("ExitCanvas/Exit/Leave");
  EXPECT_EQ(scene.Int(persist::kFirstSession), 0);
  EXPECT_TRUE(scene.app.quitRequested());
}

TEST(MainMenuTest, FocusEndsAndResumesTheFirstSession) {
  MainMenuScene scene;
  scene.Open();
  scene.app.NotifyFocus(false);
  EXPECT_EQ(scene.Int(persist::kFirstSession), 0);
  scene.app.NotifyFocus(true);
  EXPECT_EQ(scene.Int(persist::kFirstSession), 1);
}

TEST(MainMenuTest, FocusOutsideTheFirstSessionLeavesItAlone) {
  MainMenuScene scene([](engine::PreferenceStore& prefs) {
    persist::Set(prefs, persist::kLevel, 2);
    persist::Set(prefs, persist::kFirstSession, 0);
  });
  scene.Open();
  scene.app.NotifyFocus(true);
  EXPECT_EQ(scene.Int(persist::kFirstSession), 0);
}

TEST(MainMenuTest, TheProfileReportsOpeningAndClosing) {
  MainMenuScene scene;
  scene.Open();
  scene.Tap("MenuCanvas/Menu/Row/ProfileButton");
  ASSERT_TRUE(scene.Shown("ProfileCanvas"));
  EXPECT_EQ(scene.Get<engine::Canvas>("ProfileCanvas")->sortingOrder, 100);
  scene.Tap("ProfileCanvas/Profile/Close");
  EXPECT_FALSE(scene.Shown("ProfileCanvas"));
  EXPECT_TRUE(scene.analytics.Has("primary:open_profile"));
  EXPECT_TRUE(scene.analytics.Has("event:open_profile"));
  EXPECT_TRUE(scene.analytics.Has("primary:close_profile"));
  EXPECT_TRUE(scene.analytics.Has("event:close_profile"));
}

TEST(MainMenuTest, TheShopSaysItIsComingAndDoesNotOpen) {
  MainMenuScene scene;
  scene.Open();
  EXPECT_TRUE(scene.Shown("MenuCanvas/Menu/Row/ShopButton/ComingSoon"));
  EXPECT_FALSE(scene.Get<engine::Button>("MenuCanvas/Menu/Row/ShopButton")->interactable);
}

TEST(MainMenuTest, TheMissedYouRewardIsCollectedOnce) {
  MainMenuScene scene([](engine::PreferenceStore& prefs) {
    persist::Set(prefs, persist::kLevel, 5);
    persist::Set(prefs, persist::kCoin, 1000);
    persist::Set(prefs, persist::kMissedYouNotificationId, 7);
    persist::Set(prefs, persist::kRewardGotten, 0);
  });
  scene.notifications.SetLaunchedFrom(engine::OpenedNotification{7, "250"});
  scene.Open();
  EXPECT_EQ(scene.Int(persist::kCoin), 1250);
  EXPECT_EQ(scene.Text("MenuCanvas/Menu/TopBar/CoinBar/Coin"), "1250");
  EXPECT_EQ(scene.Int(persist::kRewardGotten), 1);
  EXPECT_EQ(scene.Int(persist::kMissedYouNotificationId), -1);
  EXPECT_TRUE(scene.analytics.Has("event:missed_you_notification_collected"));
  // The app opened from the same notification again: the menu loads anew and pays nothing.
  persist::Set(scene.app.prefs(), persist::kRewardGotten, 0);
  scene.Open();
  EXPECT_EQ(scene.Int(persist::kCoin), 1250);
  EXPECT_EQ(scene.analytics.Count("event:missed_you_notification_collected"), 1);
}

TEST(MainMenuTest, AReminderWithoutANumberPaysNothing) {
  MainMenuScene scene([](engine::PreferenceStore& prefs) {
    persist::Set(prefs, persist::kLevel, 5);
    persist::Set(prefs, persist::kCoin, 1000);
    persist::Set(prefs, persist::kMissedYouNotificationId, 7);
  });
  scene.notifications.SetLaunchedFrom(engine::OpenedNotification{7, "lots"});
  scene.Open();
  EXPECT_EQ(scene.Int(persist::kCoin), 1000);
  EXPECT_EQ(scene.Int(persist::kRewardGotten), 0);
}

TEST(MainMenuTest, TheCreditsOpenAndClose) {
  MainMenuScene scene;
  scene.Open();
  scene.Tap("MenuCanvas/Menu/Row/CreditsButton");
  EXPECT_TRUE(scene.Shown("CreditsCanvas"));
  scene.Tap("CreditsCanvas/Credits/Close");
  EXPECT_FALSE(scene.Shown("CreditsCanvas"));
}

TEST(MainMenuTest, TheSceneBuildsWithEveryPictureInPlace) {
  engine::Log::ClearRecent();
  MainMenuScene scene;
  scene.Open();
  std::vector<engine::SpriteRenderer*> sprites;
  for (engine::SceneObject* root : scene.app.scenes().AllRoots())
    root->GetComponentsInChildren(sprites);
  EXPECT_GT(sprites.size(), 60u);
  EXPECT_EQ(engine::Log::Recent().find("no picture"), std::string::npos) << engine::Log::Recent();
}

}  // namespace
