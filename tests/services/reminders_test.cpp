// The daily-reward and missed-you reminders: permission, times, texts, one reminder moved.
#include "services/Reminders.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Notifications.h"
#include "tests/services/ServiceFakes.h"

namespace {

namespace pk = persist;
using engine::DateTime;
using fake::At;

// The paths the third service heard; the other two hear the same names.
struct Paths final : engine::PathAnalytics {
  std::vector<std::string> heard;
  void Start() override {}
  // The view is copied into a string, since the text behind it need not outlive the call.
  void LogPath(std::string_view path, std::optional<float>) override { heard.emplace_back(path); }
  void LogAdShown(engine::AdFormat, std::string_view, std::string_view) override {}
};

struct RemindersTest : testing::Test {
  // Permission is granted for every test here, because without it scheduling does nothing. The
  // test about refusal overwrites the value.
  RemindersTest() {
    app.SetPreferenceStore(&prefs);
    app.SetWallClock(&clock);
    app.services().SetNotifications(&reminders);
    app.services().SetPathAnalytics(&paths);
    pk::Set(prefs, pk::kNotificationPermission, services::kNotificationsAllowed);
  }
  engine::App app;
  engine::MemoryPreferenceStore prefs;
  // The clock moves only when a test advances it, so fire times can be compared exactly.
  engine::ManualClock clock{At(2024, 3, 10, 10, 0, 0)};
  engine::MemoryNotifications reminders;
  Paths paths;
};

TEST_F(RemindersTest, WithoutPermissionNothingIsScheduledOrReported) {
  // An answer never given and a refusal must behave alike: only the allowed value lets a reminder
  // through.
  for (const char* answer : {"", "Denied"}) {
    pk::Set(prefs, pk::kNotificationPermission, answer);
    services::ScheduleDailyRewardNotification(app);
    services::ScheduleWeMissedYouNotification(app, "200");
  }
  EXPECT_TRUE(reminders.scheduled().empty());
  EXPECT_TRUE(paths.heard.empty());
  // Zero is what an id reads as when none was stored, unlike the -1 left after a reminder has been
  // opened.
  EXPECT_EQ(pk::Get(prefs, pk::kMissedYouNotificationId), 0);
}

TEST_F(RemindersTest, TheDailyReminderComesADayLaterOnTheGameChannel) {
  std::set<std::string> titles;
  // The title varies from call to call. If the five were equally likely, one given title would be
  // missed in all 40 calls with a chance of 0.8 to the power 40, about 1 in 7,500, so finding all
  // five is a fair demand.
  for (int i = 0; i < 40; ++i)
    services::ScheduleDailyRewardNotification(app);
  for (const auto& [id, n] : reminders.scheduled()) {
    titles.insert(n.title);
    EXPECT_EQ(n.text, "Your daily reward has been replenished!");
    EXPECT_EQ(n.smallIcon, "icon_0");
    EXPECT_EQ(n.channel, "default_channel");
    // One day after the fixture's 10 March, 10:00. The clock stands still during the loop, so all
    // 40 share this time.
    EXPECT_EQ(n.fireTime, At(2024, 3, 11, 10, 0, 0));
  }
  EXPECT_EQ(reminders.scheduled().size(), 40u);  // each claim schedules its own
  EXPECT_EQ(titles.size(), 5u);
  EXPECT_TRUE(titles.count("👑 Daily Reward is Ready for Claim! 👑"));
  EXPECT_EQ(paths.heard.back(), "LogEvent:Notification:DailyRewardNotificationSet");
}

TEST_F(RemindersTest, TheMissedYouReminderIsMovedNotDoubledAndCarriesItsReward) {
  // Set to 1 first so that the reset to 0 by the scheduling call can be seen.
  pk::Set(prefs, pk::kRewardGotten, 1);
  services::ScheduleWeMissedYouNotification(app, "250");
  ASSERT_EQ(reminders.scheduled().size(), 1u);
  const int id = pk::Get(prefs, pk::kMissedYouNotificationId);
  EXPECT_GT(id, 0);
  EXPECT_EQ(pk::Get(prefs, pk::kRewardGotten), 0);
  // This reference is read only before the next scheduling call, which changes the entry. After
  // that the entry is looked up again by its id.
  const engine::LocalNotification& first = reminders.scheduled().at(id);
  EXPECT_EQ(first.intentData, "250");
  EXPECT_EQ(first.text, "Click the notification to receive your reward!");
  EXPECT_EQ(first.fireTime, At(2024, 3, 13, 10, 0, 0));
  EXPECT_NE(first.title.find("Get 250💰 coins on us!"), std::string::npos) << first.title;
  EXPECT_EQ(paths.heard.back(), "LogEvent:Notification:MissedYouNotificationSet");

  // An hour later the fire time is counted again from now, so 13 March 10:00 becomes 11:00. The id
  // and the single entry stay, the reward becomes "300", and the event heard is Postponed instead
  // of Set.
  clock.Advance(60 * 60);
  services::ScheduleWeMissedYouNotification(app, "300");
  ASSERT_EQ(reminders.scheduled().size(), 1u);
  EXPECT_EQ(pk::Get(prefs, pk::kMissedYouNotificationId), id);
  EXPECT_EQ(reminders.scheduled().at(id).fireTime, At(2024, 3, 13, 11, 0, 0));
  EXPECT_EQ(reminders.scheduled().at(id).intentData, "300");
  EXPECT_EQ(paths.heard.back(), "LogEvent:Notification:MissedYouNotificationPostponed");
}

TEST_F(RemindersTest, AReminderThatAlreadyFiredIsScheduledAfresh) {
  pk::Set(prefs, pk::kMissedYouNotificationId, -1);  // opened from it
  services::ScheduleWeMissedYouNotification(app, "200");
  EXPECT_GT(pk::Get(prefs, pk::kMissedYouNotificationId), 0);
  // A positive id is not enough to move a reminder: 77 is not among the scheduled ones, so a new
  // one is made and its id replaces 77. The reminder from the first call is still there, which
  // gives two in all.
  pk::Set(prefs, pk::kMissedYouNotificationId, 77);  // no longer scheduled
  services::ScheduleWeMissedYouNotification(app, "200");
  EXPECT_NE(pk::Get(prefs, pk::kMissedYouNotificationId), 77);
  EXPECT_EQ(reminders.scheduled().size(), 2u);
}

}  // namespace
