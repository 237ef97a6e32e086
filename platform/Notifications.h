// Local notifications: a channel, the permission to post, scheduling, and the one that opened us.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace engine {

enum class NotificationPermission {
  NotRequested,
  Allowed,
  Denied,
  DeniedDontAskAgain,
  RequestPending,
  Blocked,  // the player turned the app's notifications off in the system
};

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // the platform's default
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;  // empty: the platform's default
  DateTime fireTime;      // local time
  std::string intentData;
  std::string channel;
};

// The notification through which the app was opened.
struct OpenedNotification {
  int id = 0;
  std::string intentData;
};

class Notifications {
 public:
  virtual ~Notifications() = default;

  // The platform's API level, which decides whether the game must ask; 0 where there is none.
  virtual int ApiLevel() const = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Asks the player; permission() reads RequestPending until they answer.
  virtual void RequestPermission() = 0;
  virtual NotificationPermission permission() const = 0;
  // Schedules a notification and gives its id (above 0).
  virtual int Send(const LocalNotification& notification) = 0;
  // Puts a new notification in the place of a scheduled one; false when none has that id.
  virtual bool Replace(int id, const LocalNotification& notification) = 0;
  virtual bool IsScheduled(int id) const = 0;
  virtual std::optional<OpenedNotification> LaunchedFrom() const = 0;
  // Removes the notifications shown now; scheduled ones stay.
  virtual void ClearShown() = 0;
};

// Keeps the schedule in memory and delivers nothing, so whatever is scheduled stays scheduled.
// A desktop needs no permission: asking grants it at once.
class MemoryNotifications final : public Notifications {
 public:
  int ApiLevel() const override { return 0; }
  void RegisterChannel(const NotificationChannel& channel) override;
  void RequestPermission() override { permission_ = NotificationPermission::Allowed; }
  NotificationPermission permission() const override { return permission_; }
  int Send(const LocalNotification& notification) override;
  bool Replace(int id, const LocalNotification& notification) override;
  bool IsScheduled(int id) const override { return scheduled_.count(id) > 0; }
  std::optional<OpenedNotification> LaunchedFrom() const override { return launchedFrom_; }
  void ClearShown() override {}

  // What a launcher (or a test) knows about how the app was opened.
  void SetLaunchedFrom(std::optional<OpenedNotification> opened) {
    launchedFrom_ = std::move(opened);
  }
  const std::map<int, LocalNotification>& scheduled() const { return scheduled_; }
  const std::vector<NotificationChannel>& channels() const { return channels_; }

 private:
  NotificationPermission permission_ = NotificationPermission::NotRequested;
  std::vector<NotificationChannel> channels_;
  std::map<int, LocalNotification> scheduled_;
  std::optional<OpenedNotification> launchedFrom_;
  int nextId_ = 1;
};

}  // namespace engine
