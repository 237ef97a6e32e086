// The notification permission and channel at scene start, the launch check, clearing the tray.
#include "services/NotificationHandler.h"

#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "services/AnalyticsEvents.h"
#include "services/Reminders.h"

namespace services {
namespace {

constexpr int kUsedNotification = -1;
constexpr const char* kNotificationsDenied = "Denied";
constexpr const char* kChannelName = "Default Channel";
constexpr const char* kChannelDescription = "Generic notifications";
constexpr int kDefaultImportance = 3;

}  // namespace

void NotificationHandler::Start() {
  engine::PreferenceStore& prefs = app().prefs();
  if (GetSDKLevel() >= kAskingApiLevel) {
    StartSequence(AskPermission());
  } else {
    persist::Set(prefs, persist::kNotificationPermission, kNotificationsAllowed);
  }
  // Where the player is asked, the answer usually comes later: the channel follows next time.
  if (NotificationsAllowed(prefs)) {
    app().services().notifications().RegisterChannel(
        {kNotificationChannel, kChannelName, kChannelDescription, kDefaultImportance});
  }
}

int NotificationHandler::GetSDKLevel() const {
  return app().services().notifications().ApiLevel();
}

engine::Sequence NotificationHandler::AskPermission() {
  using engine::NotificationPermission;
  app().services().notifications().RequestPermission();
  NotificationPermission answer = app().services().notifications().permission();
  while (answer == NotificationPermission::RequestPending) {
    co_await engine::NextFrame();
    answer = app().services().notifications().permission();
  }
  if (answer == NotificationPermission::Allowed) {
    persist::Set(app().prefs(), persist::kNotificationPermission, kNotificationsAllowed);
  } else if (answer == NotificationPermission::Denied ||
             answer == NotificationPermission::DeniedDontAskAgain) {
    persist::Set(app().prefs(), persist::kNotificationPermission, kNotificationsDenied);
  }
  // Not asked, or blocked in the system's settings: what was stored stays.
}

std::optional<std::string> NotificationHandler::CheckNotificationIntent() {
  engine::PreferenceStore& prefs = app().prefs();
  const std::optional<engine::OpenedNotification> opened =
      app().services().notifications().LaunchedFrom();
  if (!opened) return std::nullopt;
  if (opened->id == persist::Get(prefs, persist::kMissedYouNotificationId)) {
    persist::Set(prefs, persist::kMissedYouNotificationId, kUsedNotification);
    // The launch stays the same for the whole run: marked as seen, a later visit to the menu
    // does not take the spent reminder for a daily one.
    persist::Set(prefs, persist::kLastDailyIntent, opened->id);
    return opened->intentData;
  }
  if (opened->id != persist::Get(prefs, persist::kLastDailyIntent)) {
    ReportDailyNotificationClicked(app());
    persist::Set(prefs, persist::kLastDailyIntent, opened->id);
  }
  return std::nullopt;
}

void NotificationHandler::ClearAllNotifications() {
  app().services().notifications().ClearShown();
}

}  // namespace services
