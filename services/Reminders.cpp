// Scheduling the daily-reward and missed-you reminders through the platform's notifications.
#include "services/Reminders.h"

#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "services/AnalyticsEvents.h"

namespace services {
namespace {

// Builds the two local reminders, one due a day from now and one after three days, and hands them
// to the platform if the stored permission allows it. The daily one is simply sent, while the
// missed-you one is moved to a later time as long as its stored id is still scheduled. That id and
// the reward text are what NotificationHandler later reads to recognise the reminder that opened
// the app.
constexpr int64_t kDaySeconds = 24 * 60 * 60;
constexpr int64_t kDailyDelaySeconds = kDaySeconds;
constexpr int64_t kMissedYouDelaySeconds = 3 * kDaySeconds;

constexpr const char* kDailyTitles[] = {
    "💰 Claim Your Daily Reward! 💰", "💰 Your Daily Reward is Waiting! 💰",
    "💎 Claim Your Daily Reward! 💎", "💎 Your Daily Reward is Ready! 💎",
    "👑 Daily Reward is Ready for Claim! 👑"};
constexpr const char* kDailyText = "Your daily reward has been replenished!";
constexpr const char* kDailyIcon = "icon_0";

constexpr const char* kMissedYouOpenings[] = {"We missed you! ", "Haven't seen you in a while! ",
                                              "Play a round of Cribbage! "};
constexpr const char* kMissedYouText = "Click the notification to receive your reward!";

// The array's length comes from its type, so a line added to a list joins the draw without a count
// to update.
template <size_t N>
const char* Draw(engine::App& app, const char* const (&choices)[N]) {
  return choices[app.random().Range(0, static_cast<int>(N))];
}

engine::DateTime In(const engine::App& app, int64_t seconds) {
  return app.wallClock().LocalNow().AddSeconds(seconds);
}

}  // namespace

// Anything but the stored allowed text, a denial included, means no reminder.
bool NotificationsAllowed(const engine::PreferenceStore& prefs) {
  return persist::Get(prefs, persist::kNotificationPermission) == kNotificationsAllowed;
}

void ScheduleDailyRewardNotification(engine::App& app) {
  if (!NotificationsAllowed(app.prefs())) return;
  engine::LocalNotification daily;
  daily.title = Draw(app, kDailyTitles);
  daily.text = kDailyText;
  daily.smallIcon = kDailyIcon;
  daily.fireTime = In(app, kDailyDelaySeconds);
  daily.channel = kNotificationChannel;
  ReportDailyNotificationSet(app);
  // The id is not stored: CheckNotificationIntent takes an opened notification whose id is not the
  // missed-you one for a daily reminder.
  app.services().notifications().Send(daily);
}

void ScheduleWeMissedYouNotification(engine::App& app, const std::string& reward) {
  engine::PreferenceStore& prefs = app.prefs();
  if (!NotificationsAllowed(prefs)) return;
  engine::Notifications& notifications = app.services().notifications();
  const int id = persist::Get(prefs, persist::kMissedYouNotificationId);
  // The id must be above 0 because a used reminder leaves -1 behind; one that has already fired is
  // no longer scheduled and cannot be moved.
  const bool pending = id > 0 && notifications.IsScheduled(id);
  engine::LocalNotification missed;
  // A reward of "50" may give "We missed you! Get 50💰 coins on us!".
  missed.title = std::string(Draw(app, kMissedYouOpenings)) + "Get " + reward + "💰 coins on us!";
  missed.text = kMissedYouText;
  missed.fireTime = In(app, kMissedYouDelaySeconds);
  missed.intentData = reward;
  missed.channel = kNotificationChannel;
  // Reset before the branch, so it applies to a postponed reminder as well as a new one.
  persist::Set(prefs, persist::kRewardGotten, 0);
  // A replaced reminder keeps its id, so the stored one stays valid. If the replacement fails, a
  // new one is sent below and its id stored.
  if (pending && notifications.Replace(id, missed)) {
    ReportMissedYouNotificationPostponed(app);
    return;
  }
  persist::Set(prefs, persist::kMissedYouNotificationId, notifications.Send(missed));
  ReportMissedYouNotificationSet(app);
}

}  // namespace services
