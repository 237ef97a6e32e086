// The launch check of the notification that opened the app, and clearing the tray.
#include "services/NotificationHandler.h"

#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "services/AnalyticsEvents.h"

namespace services {
namespace {

constexpr int kUsedNotification = -1;

}  // namespace

std::optional<std::string> NotificationHandler::CheckNotificationIntent() {
  engine::PreferenceStore& prefs = app().prefs();
  const std::optional<engine::OpenedNotification> opened =
      app().services().notifications().LaunchedFrom();
  if (!opened) return std::nullopt;
  if (opened->id == persist::Get(prefs, persist::kMissedYouNotificationId)) {
    persist::Set(prefs, persist::kMissedYouNotificationId, kUsedNotification);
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
