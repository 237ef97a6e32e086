// The missed-you reminder on the notification file: moved by every game start, paid once by the
// main menu opened from it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/GameStart.h"
#include "persist/PrefKeys.h"
#include "platform/Log.h"
#include "platform/notifications/LocalNotifications.h"
#include "tests/store/TempFolder.h"
#include "tests/ui/MainMenuScene.h"

namespace {

using engine::LocalNotifications;
using fake::At;

// A level-5 player (a 250-coin reward) with 1000 coins, who has not opened a reminder yet.
void Player(engine::PreferenceStore& prefs) {
  persist::Set(prefs, persist::kLevel, 5);
  persist::Set(prefs, persist::kCoin, 1000);
}

struct MenuReminderTest : testing::Test {
  MenuReminderTest() { engine::Log::SetConsoleLevel(engine::LogLevel::Error); }
  ~MenuReminderTest() override { engine::Log::SetConsoleLevel(engine::LogLevel::Warning); }

  // A new run of the game on the same data folder, opened from notification `id` if given.
  void Launch(std::optional<int> id = std::nullopt) {
    scene.app.services().SetNotifications(nullptr);
    file = std::make_unique<LocalNotifications>(folder.path(), scene.clock);
    if (id) opened = file->OpenFrom(*id);
    scene.app.services().SetNotifications(file.get());
    scene.Open();
  }

  testing_support::TempFolder folder;
  menutest::MainMenuScene scene{Player};
  std::unique_ptr<LocalNotifications> file;
  bool opened = false;
};

TEST_F(MenuReminderTest, TwoGameStartsMoveTheOneReminderAndOpeningItPaysOnce) {
  Launch();
  EXPECT_EQ(scene.Int(persist::kCoin), 1000);
  EXPECT_EQ(persist::Get(scene.app.prefs(), persist::kNotificationPermission), "Allowed");
  economy::BeginGame(scene.app, 100, 1);
  const int id = scene.Int(persist::kMissedYouNotificationId);
  scene.clock.Advance(2 * 3600);
  economy::BeginGame(scene.app, 100, 1);
  EXPECT_EQ(scene.Int(persist::kMissedYouNotificationId), id);
  EXPECT_EQ(scene.ReportCount("second missed_you_notification_set"), 1);
  EXPECT_EQ(scene.ReportCount("second missed_you_notification_postponed"), 1);
  const std::vector<engine::StoredNotification> kept =
      LocalNotifications(folder.path(), scene.clock).All();
  ASSERT_EQ(kept.size(), 1u) << "one reminder, replaced by id";
  EXPECT_EQ(kept[0].id, id);
  EXPECT_EQ(kept[0].notification.fireTime, At(2025, 3, 13, 12, 0, 0));
  EXPECT_EQ(kept[0].notification.intentData, "250");

  Launch(id);
  ASSERT_TRUE(opened);
  EXPECT_EQ(scene.Int(persist::kCoin), 800 + 250);
  EXPECT_TRUE(scene.Shown("GiftCanvas"));
  EXPECT_EQ(scene.Int(persist::kRewardGotten), 1);
  EXPECT_EQ(scene.Int(persist::kMissedYouNotificationId), -1);
  EXPECT_TRUE(file->All().empty());

  // The menu opens again in the same run, which was launched from the reminder.
  persist::Set(scene.app.prefs(), persist::kRewardGotten, 0);
  scene.Open();
  EXPECT_EQ(scene.Int(persist::kCoin), 1050);
  EXPECT_EQ(scene.ReportCount("second missed_you_notification_collected"), 1);
  EXPECT_EQ(scene.ReportCount("second daily_reward_notification_clicked"), 0);
  Launch(id);
  EXPECT_FALSE(opened) << "the opened reminder is gone from the file";
  EXPECT_EQ(scene.Int(persist::kCoin), 1050);
}

}  // namespace
