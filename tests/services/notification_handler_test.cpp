// The notification handler: the permission asked only where the platform requires it, the
// channel, and the reminder that opened the app read once.
#include "services/NotificationHandler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Notifications.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessRunner.h"
#include "tests/services/ServiceFakes.h"

namespace {

using engine::NotificationPermission;
namespace pk = persist;

// A platform at an API level of the test's choice, whose player answers when the test says.
struct AskingPlatform final : engine::Notifications {
  int apiLevel = 0;
  // Counted rather than flagged, so that asking again on a later frame would show.
  int requests = 0;
  // permission() returns this as it stands at the moment of the call, so a test answers for the
  // player by assigning it. Until then the request looks pending.
  NotificationPermission answer = NotificationPermission::RequestPending;
  std::vector<engine::NotificationChannel> channels;

  int ApiLevel() const override { return apiLevel; }
  void RegisterChannel(const engine::NotificationChannel& c) override { channels.push_back(c); }
  void RequestPermission() override { ++requests; }
  NotificationPermission permission() const override { return answer; }
  // From here on the replies are fixed: nothing is ever scheduled or replaced, and the app was not
  // opened from a notification.
  int Send(const engine::LocalNotification&) override { return 1; }
  bool Replace(int, const engine::LocalNotification&) override { return false; }
  bool IsScheduled(int) const override { return false; }
  std::optional<engine::OpenedNotification> LaunchedFrom() const override { return {}; }
  void ClearShown() override {}
};

struct HandlerTest : testing::Test {
  // The platform is installed before any scene is loaded, because the handler meets it when it
  // starts. The scene is only registered here; each load builds a new handler, which lets one test
  // start the scene several times.
  HandlerTest() {
    app.services().SetNotifications(&platform);
    reports.Listen(app);
    app.scenes().Register("main", [](engine::Scene& scene) {
      scene.CreateObject("NotificationHandler").AddComponent<services::NotificationHandler>();
    });
  }
  // The pointers to the fakes are taken out while the app is still alive. The members then go in
  // reverse order, the app before the fakes it was given.
  ~HandlerTest() override {
    app.services().SetNotifications(nullptr);
    app.services().SetPrimaryAnalytics(nullptr);
    app.services().SetEventAnalytics(nullptr);
    app.services().SetPathAnalytics(nullptr);
  }
  void StartScene() {
    app.scenes().LoadSceneImmediately("main");
    run.RunFrames(2);
  }
  // Only valid after StartScene: the object and its component are dereferenced without a check,
  // and each load makes a new handler, so the reference should not be kept across loads.
  services::NotificationHandler& Handler() {
    return *app.scenes().Find("NotificationHandler")->GetComponent<services::NotificationHandler>();
  }
  std::string Permission() { return pk::Get(app.prefs(), pk::kNotificationPermission); }

  AskingPlatform platform;
  fake::Reports reports;
  engine::App app;
  engine::HeadlessRunner run{app};
};

TEST_F(HandlerTest, BelowApiLevel33NotificationsAreAllowedWithoutAskingAndTheChannelRegistered) {
  // Android asks for notification permission at run time from API level 33 on, so 32 is the last
  // level without a question. 0 is the fake's default level.
  for (int level : {0, 32}) {
    platform.apiLevel = level;
    // Cleared so that each pass counts only its own channel. The request count is not cleared, as
    // it must stay at zero throughout.
    platform.channels.clear();
    // A refusal is stored first, so finding "Allowed" afterwards proves the handler wrote it and
    // did not just leave an old value in place.
    pk::Set(app.prefs(), pk::kNotificationPermission, "Denied");
    StartScene();
    EXPECT_EQ(Handler().GetSDKLevel(), level);
    EXPECT_EQ(Permission(), "Allowed") << level;
    EXPECT_EQ(platform.requests, 0) << level;
    ASSERT_EQ(platform.channels.size(), 1u) << level;
    const engine::NotificationChannel& c = platform.channels[0];
    EXPECT_EQ(c.id, "default_channel");
    EXPECT_EQ(c.name, "Default Channel");
    EXPECT_EQ(c.description, "Generic notifications");
    EXPECT_EQ(c.importance, 3);
  }
}

struct AnswerCase {
  const char* name;
  NotificationPermission answer;
  // This also decides the channel count: the denied and blocked rows start from "Allowed" and
  // expect one channel, while the allowed row starts empty and expects none, even though the
  // player then says yes.
  const char* storedBefore;
  const char* storedAfter;
};

class PermissionAnswers : public HandlerTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(PermissionAnswers, FromApiLevel33ThePlayerIsAskedAndTheAnswerWaitedFor) {
  const AnswerCase& c = GetParam();
  platform.apiLevel = 33;
  pk::Set(app.prefs(), pk::kNotificationPermission, c.storedBefore);
  StartScene();
  // More frames pass with the answer still pending. One request in total means the handler waits
  // without asking again.
  run.RunFrames(5);
  EXPECT_EQ(platform.requests, 1);
  EXPECT_EQ(Permission(), c.storedBefore) << "nothing is stored while the answer is pending";
  // The player answers now, and the frames that follow give the handler time to notice and store
  // it.
  platform.answer = c.answer;
  run.RunFrames(2);
  EXPECT_EQ(Permission(), c.storedAfter);
  // The channel goes with what was allowed when the scene started.
  EXPECT_EQ(platform.channels.size(), std::string(c.storedBefore) == "Allowed" ? 1u : 0u);
}

// Allowed and Denied are stored under their own names, and DeniedDontAskAgain is stored as
// "Denied" too. NotRequested and Blocked write nothing, so the earlier value stays. In the first
// three rows the value before differs from the value after, so a missing write would fail.
INSTANTIATE_TEST_SUITE_P(
    Handler, PermissionAnswers,
    testing::Values(AnswerCase{"allowed", NotificationPermission::Allowed, "", "Allowed"},
                    AnswerCase{"denied", NotificationPermission::Denied, "Allowed", "Denied"},
                    AnswerCase{"dont_ask_again", NotificationPermission::DeniedDontAskAgain, "",
                               "Denied"},
                    AnswerCase{"not_requested", NotificationPermission::NotRequested, "", ""},
                    AnswerCase{"blocked", NotificationPermission::Blocked, "Allowed", "Allowed"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LaunchTest : testing::Test {
  // Here the handler goes straight into the active scene and no frames are run. The tests call
  // CheckNotificationIntent themselves, so each call is one they can count.
  LaunchTest() {
    app.services().SetNotifications(&notifications);
    reports.Listen(app);
    fake::AddVantageController(app);
    handler =
        &app.scenes().active().CreateObject("N").AddComponent<services::NotificationHandler>();
  }
  ~LaunchTest() override {
    app.services().SetNotifications(nullptr);
    app.services().SetPrimaryAnalytics(nullptr);
    app.services().SetEventAnalytics(nullptr);
    app.services().SetPathAnalytics(nullptr);
  }
  // Only the second service's line is counted, which gives one per reported click. Each comparison
  // adds 0 or 1.
  int Clicks() const {
    int clicks = 0;
    for (const std::string& line : reports.lines)
      clicks += line == "second daily_reward_notification_clicked";
    return clicks;
  }

  engine::MemoryNotifications notifications;
  fake::Reports reports;
  engine::App app;
  // The scene owns the handler; this pointer is good for as long as the app and its active scene
  // are.
  services::NotificationHandler* handler = nullptr;
};

// The opened id 4 equals the stored one, so the data "250" is handed over and the stored id
// becomes -1. From then on 4 no longer matches, and a second check could mistake the same opening
// for a daily reminder; the click count of zero rules that out.
TEST_F(LaunchTest, TheMissedYouReminderGivesItsRewardOnceAndIsNeverTakenForADailyOne) {
  pk::Set(app.prefs(), pk::kMissedYouNotificationId, 4);
  notifications.SetLaunchedFrom(engine::OpenedNotification{4, "250"});
  EXPECT_EQ(handler->CheckNotificationIntent(), "250");
  EXPECT_EQ(pk::Get(app.prefs(), pk::kMissedYouNotificationId), -1);
  EXPECT_EQ(handler->CheckNotificationIntent(), std::nullopt);
  EXPECT_EQ(Clicks(), 0);
}

// Id 9 is not the stored missed-you id 4, so this opening counts as a daily one. The id is
// remembered in kLastDailyIntent, and the second check adds no lines: three in all, one for each
// service. The missed-you id stays 4, so that reminder can still be recognised later.
TEST_F(LaunchTest, ADailyReminderIsReportedOnceToEachServiceAndGivesNothing) {
  pk::Set(app.prefs(), pk::kMissedYouNotificationId, 4);
  notifications.SetLaunchedFrom(engine::OpenedNotification{9, ""});
  EXPECT_EQ(handler->CheckNotificationIntent(), std::nullopt);
  EXPECT_EQ(handler->CheckNotificationIntent(), std::nullopt);
  EXPECT_EQ(reports.lines,
            (std::vector<std::string>{"path LogEvent:Notification:DailyRewardNotificationClicked",
                                      "primary daily_reward_notification_clicked",
                                      "second daily_reward_notification_clicked"}));
  EXPECT_EQ(pk::Get(app.prefs(), pk::kLastDailyIntent), 9);
  EXPECT_EQ(pk::Get(app.prefs(), pk::kMissedYouNotificationId), 4);
}

TEST_F(LaunchTest, NotOpenedFromANotificationNothingHappens) {
  EXPECT_EQ(handler->CheckNotificationIntent(), std::nullopt);
  EXPECT_TRUE(reports.lines.empty());
}

}  // namespace
