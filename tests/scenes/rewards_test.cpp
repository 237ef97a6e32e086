// The free coins on a running menu: the daily countdown by the wall clock, the daily gift, the
// watch button that follows the videos, the watch dialog and the gift pop-up's motion.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "platform/Notifications.h"
#include "tests/scenes/MenuTable.h"

namespace {

using engine::DateTime;
using menu_test::At;
using menu_test::kDailyPath;
using menu_test::kWatchPath;
using menu_test::MenuTable;

// Plays the menu's free-coin features against a clock, preferences and ad service that the test
// controls. A test seeds the profile, and where needed the saved date, the time or the video flag,
// then calls Open and reads the menu's labels and buttons. After a later change to the clock or
// the ads, Settle runs the menu before the next check. kTaken is the moment the cases count from,
// and also the time the fixture's clock shows when a test doesn't set it.
const DateTime kTaken = At(2024, 3, 10, 10, 0, 0);

// One saved date and one current time, with what the button must then show. playDate is the raw
// stored text rather than a DateTime, so that a case can hold text that doesn't parse.
struct DailyCase {
  const char* name;
  std::string playDate;
  DateTime now;
  std::string text;
  bool ready;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DailyCase. A failure then prints the case's name.
void PrintTo(const DailyCase& c, std::ostream* out) {
  *out << c.name;
}

class DailyTest : public MenuTable, public testing::WithParamInterface<DailyCase> {};

TEST_P(DailyTest, TheButtonShowsTheCountdownOrTheReward) {
  const DailyCase& c = GetParam();
  Profile(500);
  persist::Set(prefs, persist::kPlayDate, c.playDate);
  clock.Set(c.now);
  Open();
  EXPECT_EQ(menu->dailyText->text, c.text);
  EXPECT_EQ(menu->dailyButton->interactable, c.ready);
  // Only the alpha tells the two states apart; the tint is the same in both.
  EXPECT_FLOAT_EQ(menu->dailyImage->color.a, c.ready ? 1.0f : 0.5f);
  EXPECT_FLOAT_EQ(menu->dailyImage->color.b, 1.0f);
  EXPECT_NEAR(menu->dailyImage->color.r, 184 / 255.0f, 1e-6);
}

// The label shows one second less than the time left. One second after the claim 23:59:59 is left
// and it reads 23 : 59 : 58; with one second left it already reads zero, still locked. Setting the
// clock back lengthens the wait: an hour back leaves 25 hours, shown as 24 : 59 : 59. A date that
// can't be read counts as ready.
INSTANTIATE_TEST_SUITE_P(
    Days, DailyTest,
    testing::Values(DailyCase{"a_second_after", kTaken.ToText(), At(2024, 3, 10, 10, 0, 1),
                              "23 : 59 : 58", false},
                    DailyCase{"a_second_before_the_day_is_full", kTaken.ToText(),
                              At(2024, 3, 11, 9, 59, 59), "00 : 00 : 00", false},
                    DailyCase{"the_day_is_full", kTaken.ToText(), At(2024, 3, 11, 10, 0, 0),
                              "DAILY REWARD", true},
                    DailyCase{"later_that_day", kTaken.ToText(), At(2024, 3, 11, 18, 30, 0),
                              "DAILY REWARD", true},
                    DailyCase{"clock_set_back_an_hour", kTaken.ToText(), At(2024, 3, 10, 9, 0, 0),
                              "24 : 59 : 59", false},
                    DailyCase{"clock_set_back_a_day", kTaken.ToText(), At(2024, 3, 9, 10, 0, 0),
                              "47 : 59 : 59", false},
                    DailyCase{"first_run", "2022-01-01 00:00:00", kTaken, "DAILY REWARD", true},
                    DailyCase{"unreadable_date", "yesterday", kTaken, "DAILY REWARD", true}));

TEST_F(MenuTable, ACountdownTicksEverySecondAndADayEndingWhileOpenWaitsForTheNextVisit) {
  Profile(500);
  persist::Set(prefs, persist::kPlayDate, kTaken.ToText());
  clock.Set(At(2024, 3, 11, 9, 59, 57));
  Open();
  EXPECT_EQ(menu->dailyText->text, "00 : 00 : 02");
  clock.Advance(1);
  Settle();
  EXPECT_EQ(menu->dailyText->text, "00 : 00 : 01");
  // This moves the clock to 10:00:03, three seconds past the full day. The running countdown stops
  // at zero instead of going negative, and it doesn't unlock the button.
  clock.Advance(5);
  Settle();
  EXPECT_EQ(menu->dailyText->text, "00 : 00 : 00");
  EXPECT_FALSE(menu->dailyButton->interactable);
}

TEST_F(MenuTable, TakingTheDailyRewardPaysShowsTheGiftStartsTheCountdownAndRemindsTomorrow) {
  Profile(500);
  Open();
  ASSERT_TRUE(menu->dailyButton->interactable);
  // Forgets the reports made while opening, because the list below is compared whole and in order.
  reports.lines.clear();
  Tap(kDailyPath);
  EXPECT_EQ(Coin(), 600);
  EXPECT_TRUE(menu->giftCanvas->activeSelf());
  EXPECT_EQ(Object("GiftCanvas/Amount").GetComponent<engine::TextLabel>()->text, "+100");
  EXPECT_EQ(menu->coin->text, "600");
  EXPECT_EQ(menu->dailyText->text, "23 : 59 : 59");
  EXPECT_FALSE(menu->dailyButton->interactable);
  EXPECT_FLOAT_EQ(menu->dailyText->color.a, 0.5f);
  EXPECT_EQ(persist::Get(prefs, persist::kPlayDate), kTaken.ToText());
  // The cast to a reference throws if the app runs with another kind of notifications, so a wrong
  // set-up can't pass unnoticed.
  auto& reminders = dynamic_cast<engine::MemoryNotifications&>(app->services().notifications());
  ASSERT_EQ(reminders.scheduled().size(), 1u);
  // The reminder is due 24 hours after the claim, at the moment the reward is ready again.
  EXPECT_EQ(reminders.scheduled().begin()->second.fireTime, At(2024, 3, 11, 10, 0, 0));
  EXPECT_EQ(reports.lines,
            (std::vector<std::string>{"path LogEvent:Notification:DailyRewardNotificationSet",
                                      "primary daily_reward_notification_set",
                                      "second daily_reward_notification_set",
                                      "path LogEvent:General:DailyRewardTaken 1",
                                      "primary daily_reward_taken", "second daily_reward_taken"}));
  // The countdown keeps ticking behind the open gift pop-up.
  clock.Advance(1);
  Settle();
  EXPECT_EQ(menu->dailyText->text, "23 : 59 : 58");
  Tap("GiftCanvas/CollectButton");
  EXPECT_FALSE(menu->giftCanvas->activeSelf());
  // A second tap on the same day must leave the coins at 600.
  Tap(kDailyPath);
  EXPECT_EQ(Coin(), 600);
}

TEST_F(MenuTable, ADailyClaimOfAnyKindWaitsForAWholeDay) {
  Profile(500);
  persist::Set(prefs, persist::kPlayDate, kTaken.ToText());
  clock.Set(At(2024, 3, 11, 9, 0, 0));
  Open();
  // Calls the handler directly, past the disabled button, so the handler itself has to refuse.
  // Only 23 hours have gone by since the claim.
  menu->Daily();
  EXPECT_EQ(Coin(), 500);
  EXPECT_FALSE(menu->giftCanvas->activeSelf());
}

TEST_F(MenuTable, TheGiftSpinsOnceIn20SecondsAndBobs100UpAndBackInHalfASecond) {
  Profile(500);
  Open();
  menu->OpenGift(250);
  EXPECT_EQ(Object("GiftCanvas/Amount").GetComponent<engine::TextLabel>()->text, "+250");
  // The rays and the gift are found by their place among the canvas's children, so reordering
  // those breaks this test.
  engine::SceneObject& rays = menu->giftCanvas->Child(1);
  engine::SceneObject& gift = menu->giftCanvas->Child(2);
  float low = gift.localPosition.y, high = low;
  const float start = rays.localEulerAngles.z;
  for (int frame = 0; frame < 30; ++frame) {  // half a second
    run->RunFrames(1);
    low = std::min(low, gift.localPosition.y);
    high = std::max(high, gift.localPosition.y);
  }
  // The extremes are sampled once a frame and can miss the exact turning points, hence the
  // tolerance of 2.
  EXPECT_NEAR(high - low, 100, 2);
  run->RunFrames(270);  // five seconds in all
  // 30 and 270 frames make five seconds at 60 a second, a quarter of the 20-second turn, so 90
  // degrees.
  EXPECT_NEAR(rays.localEulerAngles.z - start, 360 * 5 / 20.0, 2);
}

TEST_F(MenuTable, TheWatchButtonFollowsTheVideoWithinASecond) {
  Profile(500);
  Open();
  EXPECT_FALSE(menu->waeButton->interactable);
  EXPECT_FALSE(menu->bloom->activeSelf());
  EXPECT_FALSE(menu->fakeButton->activeSelf());
  ads.rewardedReady = true;
  Settle();
  EXPECT_TRUE(menu->waeButton->interactable);
  EXPECT_TRUE(menu->bloom->activeSelf());
  EXPECT_TRUE(menu->fakeButton->activeSelf());
  // Losing the video must switch the button and its bloom off again, not just leave them as they
  // were.
  ads.rewardedReady = false;
  Settle();
  EXPECT_FALSE(menu->waeButton->interactable);
  EXPECT_FALSE(menu->bloom->activeSelf());
}

// The player's level and the whole dialog text expected for it, line break included.
struct WatchCase {
  int level;
  std::string text;
};

class WatchTest : public MenuTable, public testing::WithParamInterface<WatchCase> {};

TEST_P(WatchTest, TheDialogOffersTheLevelsCoinsAndWatchShowsTheVideo) {
  Profile(500, GetParam().level);
  // Set before Open, so that the watch button can be tapped as soon as the menu has settled.
  ads.rewardedReady = true;
  Open();
  Tap(kWatchPath);
  ASSERT_TRUE(menu->watchAdCanvas->activeSelf());
  EXPECT_EQ(menu->watchAdText->text, GetParam().text);
  Tap("WatchAdCanvas/Panel/OkButton");
  EXPECT_EQ(ads.rewardedShown, 1);
  EXPECT_FALSE(menu->watchAdCanvas->activeSelf());
  Tap(kWatchPath);
  Tap("WatchAdCanvas/Panel/CancelButton");
  // The count is still the one from OkButton: Cancel closes the dialog without showing a second
  // video.
  EXPECT_EQ(ads.rewardedShown, 1);
  EXPECT_FALSE(menu->watchAdCanvas->activeSelf());
}

// The offer depends on the level: 100 coins at level 3 and 200 at level 8.
INSTANTIATE_TEST_SUITE_P(
    Levels, WatchTest,
    testing::Values(WatchCase{3, "Would you like to see an ad\nand earn 100 coins?"},
                    WatchCase{8, "Would you like to see an ad\nand earn 200 coins?"}));

}  // namespace
