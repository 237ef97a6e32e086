// The main menu's scene start, its panels, feedback, tutorial, exit dialog, focus and rewards,
// through the real scene and taps on its buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "look/Pictures.h"
#include "platform/Log.h"
#include "tests/ui/MainMenuScene.h"
#include "ui/MenuTips.h"
#include "ui/ScrollSnap.h"

namespace {

using menutest::MainMenuScene;

// No store setup is passed to the scene here, so the numbers below are what a player gets on the
// very first start. Several later tests count on them: the 500 coins become 400 after a bet and
// 600 after the daily reward.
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
  // The 500 starting coins lie above the low-coin limit of 100, so a new player must not set off
  // this event.
  EXPECT_EQ(scene.ReportCount("path LogEvent:General:LowCoin"), 0);
  EXPECT_TRUE(scene.Reported("path LogScreen:Main Menu"));
  EXPECT_TRUE(scene.Reported("primary main_menu"));
  EXPECT_TRUE(scene.Reported("second main_menu"));
  // The panels set up behind the menu and went once the setup was done.
  EXPECT_FALSE(scene.Shown("SettingsCanvas"));
  EXPECT_FALSE(scene.Shown("ProfileCanvas"));
  EXPECT_EQ(scene.menu().oldDate, engine::DateTime::FromCivil({2022, 1, 1, 0, 0, 0}));
}

struct CoinCase {
  int coins;
  bool lowCoin;
};

// The limit is strict: an event goes out for fewer than 100 coins and none at exactly 100.
class LowCoinTest : public testing::TestWithParam<CoinCase> {};

TEST_P(LowCoinTest, TheLowCoinEventsGoOutBelowOneHundred) {
  const CoinCase c = GetParam();
  MainMenuScene scene([&](engine::PreferenceStore& prefs) {
    // The level is seeded because the first report carries it after the event name, hence the 4 in
    // the text checked below.
    persist::Set(prefs, persist::kLevel, 4);
    persist::Set(prefs, persist::kCoin, c.coins);
  });
  scene.Open();
  EXPECT_EQ(scene.Text("MenuCanvas/Menu/TopBar/CoinBar/Coin"), std::to_string(c.coins));
  // Comparing with the flag, rather than expecting true, makes each case check the absence of the
  // event as well: at 100 coins a report that does go out fails the test.
  EXPECT_EQ(scene.Reported("path LogEvent:General:LowCoin 4"), c.lowCoin);
  EXPECT_EQ(scene.Reported("primary low_on_coins"), c.lowCoin);
  EXPECT_EQ(scene.Reported("second low_on_coins"), c.lowCoin);
}

// 99 and 100 sit on either side of the limit, and 0 makes sure that an empty purse still counts as
// low.
INSTANTIATE_TEST_SUITE_P(Coins, LowCoinTest,
                         testing::Values(CoinCase{99, true}, CoinCase{100, false},
                                         CoinCase{0, true}, CoinCase{101, false}),
                         [](const testing::TestParamInfo<CoinCase>& info) {
                           // The case name may hold only letters, digits and underscores and must
                           // be unique in the suite, so the coin count follows a plain word, as in
                           // coins99.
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
  // 100 of 400 points is a share of 0.25. The bar shows it by its horizontal scale alone; the
  // vertical scale has to stay at 1 or the bar would grow thinner as well as shorter.
  EXPECT_FLOAT_EQ(scene.menu().expBar->localScale.x, 0.25f);
  EXPECT_FLOAT_EQ(scene.menu().expBar->localScale.y, 1.0f);
}

// The test does not settle which tip comes up, so it accepts whichever one is shown, but compares
// the whole label, prefix included. A tip cut short or shown without its prefix fails.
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
  // Nothing has been typed yet. Send must leave the panel open and report nothing, so that a stray
  // tap does not send an empty message.
  scene.Tap("ReportCanvas/Report/Send");
  EXPECT_TRUE(scene.Shown("ReportCanvas"));
  EXPECT_EQ(scene.ReportCount("second feedback"), 0);

  // The field has to be tapped first so that it has the focus when the text arrives. The frame run
  // after typing comes before Send is tapped.
  scene.Tap("ReportCanvas/Report/Input");
  // The text holds a double quote and a backslash because a JSON string has to escape both of
  // them, and an unescaped one would break the report checked last.
  scene.app.input().TextTyped("The \"go\" came late\\");
  scene.run.RunFrames(1);
  scene.Tap("ReportCanvas/Report/Send");
  EXPECT_FALSE(scene.Shown("ReportCanvas"));
  EXPECT_EQ(scene.menu().reportInputField->text, "");
  EXPECT_TRUE(scene.Reported("path LogEvent:Feedback:The \"go\" came late\\"));
  EXPECT_TRUE(scene.Reported("primary feedback feedback_text=The \"go\" came late\\"));
  // The two reports above carry the text as typed, while this one wraps it in JSON: each quote
  // gains a backslash and the closing backslash is doubled. The raw string literal shows these
  // characters exactly as they are sent.
  EXPECT_TRUE(scene.Reported(R"(second feedback {"feedback_text":"The \"go\" came late\\"})"));
}

TEST(MainMenuTest, TheTutorialStartsAtItsFirstPageEachTimeItOpens) {
  MainMenuScene scene;
  scene.Open();
  scene.Tap("MenuCanvas/Menu/Row/TutorialButton");
  ASSERT_TRUE(scene.Shown("TutorialCanvas"));
  EXPECT_TRUE(scene.Reported("primary tutorial_begin"));
  EXPECT_TRUE(scene.Reported("second tutorial_start"));
  scene.Tap("TutorialCanvas/ArrowRight");
  scene.Tap("TutorialCanvas/ArrowRight");
  // The pages glide, so the current page is read only after the movement has ended. Two taps from
  // page 0 lead to index 2, which the label, counting from one, shows as 3 / 7.
  scene.RunUntil([&] { return !scene.menu().tutorialManager->gliding(); });
  EXPECT_EQ(scene.menu().tutorialManager->currentScreen(), 2);
  EXPECT_EQ(scene.Text("TutorialCanvas/PageCount"), "3 / 7");
  scene.Tap("TutorialCanvas/Close");
  EXPECT_FALSE(scene.Shown("TutorialCanvas"));
  EXPECT_TRUE(scene.Reported("second tutorial_end"));
  // The tutorial was closed on its third page. Opening it again must go back to index 0 instead of
  // resuming there.
  scene.Tap("MenuCanvas/Menu/Row/TutorialButton");
  scene.RunUntil([&] { return !scene.menu().tutorialManager->gliding(); });
  EXPECT_EQ(scene.menu().tutorialManager->currentScreen(), 0);
  EXPECT_EQ(scene.Text("TutorialCanvas/PageCount"), "1 / 7");
}

TEST(MainMenuTest, TheBackKeyOpensAndClosesTheExitDialog) {
  MainMenuScene scene;
  scene.Open();
  // The back key toggles the dialog, so its starting state matters: were it already open, the
  // first press would close it and the checks below would all be reversed.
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
  // Checked beforehand so that the 0 found after leaving is known to come from the Leave button
  // and not from a flag that was never set.
  ASSERT_EQ(scene.Int(persist::kFirstSession), 1);
  scene.Tap("MenuCanvas/Menu/TopBar/ExitButton");
  scene.Tap("ExitCanvas/Exit/Leave");
  EXPECT_EQ(scene.Int(persist::kFirstSession), 0);
  EXPECT_TRUE(scene.app.quitRequested());
}

// Losing the focus stores 0 and regaining it puts the 1 back, so a new player who only switches
// away for a moment is still in the first session. The next test covers the other side.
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
    // The flag is already 0 when the menu opens, as for a returning player. Gaining the focus must
    // not turn it to 1, which a handler that set it on each focus gain would do.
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
  // Reports stay on record, so the ones for opening can still be checked here, after the panel has
  // closed.
  EXPECT_TRUE(scene.Reported("primary open_profile"));
  EXPECT_TRUE(scene.Reported("second open_profile"));
  EXPECT_TRUE(scene.Reported("primary close_profile"));
  EXPECT_TRUE(scene.Reported("second close_profile"));
}

TEST(MainMenuTest, TheShopButtonOpensTheShopOnItsCardBacks) {
  MainMenuScene scene;
  scene.Open();
  EXPECT_FALSE(scene.Shown("ShopCanvas"));
  scene.Tap("MenuCanvas/Menu/Row/ShopButton");
  // The three tabs are separate objects of which just one may be visible. Checking the other two
  // catches a shop that opens with its pages on top of each other.
  EXPECT_TRUE(scene.Shown("ShopCanvas/Shop/CardBacks"));
  EXPECT_FALSE(scene.Shown("ShopCanvas/Shop/CardTypes"));
  EXPECT_FALSE(scene.Shown("ShopCanvas/Shop/Backgrounds"));
  scene.Tap("ShopCanvas/Shop/Close");
  EXPECT_FALSE(scene.Shown("ShopCanvas"));
}

// A player with 1000 coins whose return reminder, notification 7, has not paid yet.
void ReminderPending(engine::PreferenceStore& prefs) {
  persist::Set(prefs, persist::kLevel, 5);
  persist::Set(prefs, persist::kCoin, 1000);
  // This id has to equal the one in the notification the tests launch from; the pair says which
  // reminder the reward belongs to.
  persist::Set(prefs, persist::kMissedYouNotificationId, 7);
  persist::Set(prefs, persist::kRewardGotten, 0);
}

TEST(MainMenuTest, TheMissedYouRewardIsCollectedOnce) {
  MainMenuScene scene(ReminderPending);
  // The launch notification is set before the scene opens, since the menu looks at it while
  // starting. Its text is the amount: 1000 coins plus 250 gives 1250.
  scene.notifications.SetLaunchedFrom(engine::OpenedNotification{7, "250"});
  scene.Open();
  EXPECT_EQ(scene.Int(persist::kCoin), 1250);
  EXPECT_EQ(scene.Text("MenuCanvas/Menu/TopBar/CoinBar/Coin"), "1250");
  EXPECT_EQ(scene.Int(persist::kRewardGotten), 1);
  EXPECT_EQ(scene.Int(persist::kMissedYouNotificationId), -1);
  EXPECT_TRUE(scene.Reported("second missed_you_notification_collected"));
  // The app opened from the same notification again: the menu loads anew and pays nothing.
  persist::Set(scene.app.prefs(), persist::kRewardGotten, 0);
  // With the gotten flag put back to 0, that flag cannot be what holds back a second payment. The
  // stored id is -1 by now and no longer matches the 7 of the notification.
  scene.Open();
  EXPECT_EQ(scene.Int(persist::kCoin), 1250);
  EXPECT_EQ(scene.ReportCount("second missed_you_notification_collected"), 1);
}

TEST(MainMenuTest, AReminderWithoutANumberPaysNothing) {
  MainMenuScene scene(ReminderPending);
  // The id matches and the reward is unpaid, so the text alone, which is no number, prevents the
  // payment. The flag must stay 0 too: nothing was paid, so nothing is marked as collected.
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
  // The log is shared by the whole test process, so lines left by earlier tests are dropped first;
  // an old "no picture" entry would fail this test.
  engine::Log::ClearRecent();
  MainMenuScene scene;
  scene.Open();
  std::vector<engine::SpriteRenderer*> sprites;
  for (engine::SceneObject* root : scene.app.scenes().AllRoots())
    root->GetComponentsInChildren(sprites);
  // A scene that built almost nothing would log no missing picture either. The lower bound on
  // sprites keeps the log check from passing for that reason.
  EXPECT_GT(sprites.size(), 60u);
  EXPECT_EQ(engine::Log::Recent().find("no picture"), std::string::npos) << engine::Log::Recent();
}

}  // namespace

namespace {

// The panels of the bet screen and the free coins, reached through the real menu's buttons.
TEST(MainMenuTest, PlayOpensTheBetPanelAndItsStartLoadsTheGame) {
  MainMenuScene scene;
  scene.Open();
  scene.Tap("MenuCanvas/Menu/PlayButton");
  ASSERT_TRUE(scene.Shown("BetCanvas"));
  scene.Tap("BetCanvas/Panel/PlayButton");
  // The game scene does not have to be active right after the tap, so frames are run until it is.
  scene.RunUntil([&] { return scene.app.scenes().active().name() == scenes::kIngame; });
  // The stake leaves the purse when the game starts: 500 starting coins less the bet of 100 leave
  // 400.
  EXPECT_EQ(scene.Int(persist::kCoin), 400);
  EXPECT_EQ(scene.Int(persist::kBet), 100);
}

TEST(MainMenuTest, TheDailyRewardPaysIntoTheMenusCoinLabelAndAnnouncesTheGift) {
  MainMenuScene scene;
  scene.Open();
  scene.run.RunFrames(60);  // the daily button's first check
  scene.Tap("MenuCanvas/Menu/Rewards/DailyButton");
  // The reward of 100 goes on top of the 500 starting coins. The store and the label are checked
  // separately because a payment could reach one without the other.
  EXPECT_EQ(scene.Int(persist::kCoin), 600);
  EXPECT_EQ(scene.Text("MenuCanvas/Menu/TopBar/CoinBar/Coin"), "600");
  ASSERT_TRUE(scene.Shown("GiftCanvas"));
  // The gift's children are found by position, so adding or reordering children in that canvas
  // changes what this line and the ones below look at.
  EXPECT_EQ(scene.menu().giftCanvas->Child(3).GetComponent<engine::TextLabel>()->text, "+100");
  // The gift's second child turns and its third bobs from the menu's start on.
  const float turned = scene.menu().giftCanvas->Child(1).localEulerAngles.z;
  const float raised = scene.menu().giftCanvas->Child(2).localPosition.y;
  scene.run.RunFrames(5);
  EXPECT_NE(scene.menu().giftCanvas->Child(1).localEulerAngles.z, turned);
  EXPECT_NE(scene.menu().giftCanvas->Child(2).localPosition.y, raised);
}

}  // namespace

namespace {

struct PortraitCase {
  int stored;
  int shown;  // the portrait shown and the picker's item
};

class PortraitTest : public testing::TestWithParam<PortraitCase> {};

// The picker starts on the stored portrait; an index without a picture, which only a damaged
// store holds, shows the nearest one and is stored as that once the picker reports it.
TEST_P(PortraitTest, ThePickerStartsOnTheStoredPortraitAndAnArrowChoosesTheNext) {
  const PortraitCase c = GetParam();
  MainMenuScene scene([&](engine::PreferenceStore& prefs) {
    persist::Set(prefs, persist::kLevel, 2);
    persist::Set(prefs, persist::kChanges107, 1);  // past the migration, which renumbers some
    persist::Set(prefs, persist::kChosenPortrait, c.stored);
  });
  scene.Open();
  // Valid portraits run from 0 to 20, and a stored index outside that range is pulled to the
  // nearer end: 99 becomes 20 and -3 becomes 0. Picker, picture and store must all agree on the
  // result.
  EXPECT_EQ(scene.menu().portraitSetter->currentScreen(), c.shown);
  EXPECT_EQ(scene.menu().portraitImage->sprite->path, look::AvatarPicture(c.shown));
  EXPECT_EQ(scene.Int(persist::kChosenPortrait), c.shown);
  scene.Tap("MenuCanvas/Menu/Row/ProfileButton");
  scene.Tap("ProfileCanvas/Profile/ArrowLeft");
  // The left arrow goes one portrait down and stops at the first: 20 leads to 19, while 0 stays 0
  // instead of going round to the other end.
  const int chosen = std::max(c.shown - 1, 0);
  EXPECT_EQ(scene.Int(persist::kChosenPortrait), chosen);
  EXPECT_EQ(scene.menu().portraitImage->sprite->path, look::AvatarPicture(chosen));
}

INSTANTIATE_TEST_SUITE_P(Stored, PortraitTest,
                         testing::Values(PortraitCase{0, 0}, PortraitCase{7, 7},
                                         PortraitCase{20, 20}, PortraitCase{21, 20},
                                         PortraitCase{99, 20}, PortraitCase{-3, 0}),
                         [](const testing::TestParamInfo<PortraitCase>& info) {
                           // A minus sign is not allowed in a test name, so 100 is added to keep
                           // the number positive: -3 becomes stored97 and 21 becomes stored121.
                           return "stored" + std::to_string(info.param.stored + 100);
                         });

}  // namespace
