// The two local reminders: the daily reward refilled, and the missed-you gift after three days.
#pragma once

#include <string>

namespace engine {
class App;
class PreferenceStore;
}  // namespace engine

namespace services {

inline constexpr const char* kNotificationChannel = "default_channel";
inline constexpr const char* kNotificationsAllowed = "Allowed";  // "NotificationPermission"

// Whether the player allowed the game's notifications.
bool NotificationsAllowed(const engine::PreferenceStore& prefs);

// A day from now, tells the player the daily reward is back. Nothing happens unless the
// player allowed notifications.
void ScheduleDailyRewardNotification(engine::App& app);

// Three days from now, offers `reward` coins (decimal text, handed back when the player opens
// the app from it). A reminder still scheduled is moved rather than doubled, so it only fires
// after three days without a game. Nothing happens unless notifications are allowed.
void ScheduleWeMissedYouNotification(engine::App& app, const std::string& reward);

}  // namespace services
