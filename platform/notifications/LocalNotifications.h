// Local notifications for a desktop: the schedule kept in a file in the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Notifications.h"

namespace engine {

// One notification of the file, its fire time in local time.
struct StoredNotification {
  int id = 0;
  LocalNotification notification;
  bool due = false;  // its time has come: it is shown, no longer scheduled
};

// Nothing pops up on the desktop: a notification waits in the file until its time, is then
// counted as shown until the tray is cleared, and `OpenFrom` plays the player tapping one. The
// file is read once, and every change writes it anew through a temporary file and a rename, so
// a crash leaves the old or the new schedule, never half of one. A line that cannot be read is
// logged once, left out of the schedule and written back as it was; a file that cannot be read
// at all is never written over. The desktop has no API level that asks, so asking for the
// permission grants it.
class LocalNotifications final : public Notifications {
 public:
  static constexpr const char* kFileName = "notifications.jsonl";

  // Reads `folder`/notifications.jsonl; a missing file is an empty schedule. Fire times are
  // kept in universal time, so a change of time zone or summer time moves none of them.
  LocalNotifications(const std::filesystem::path& folder, const WallClock& clock);

  int ApiLevel() const override { return 0; }
  void RegisterChannel(const NotificationChannel& channel) override;
  void RequestPermission() override { permission_ = NotificationPermission::Allowed; }
  NotificationPermission permission() const override { return permission_; }
  int Send(const LocalNotification& notification) override;
  bool Replace(int id, const LocalNotification& notification) override;
  bool IsScheduled(int id) const override;
  std::optional<OpenedNotification> LaunchedFrom() const override { return launchedFrom_; }
  void ClearShown() override;

  // The app opened from notification `id`: it leaves the file and becomes LaunchedFrom. False,
  // and nothing changes, when the file holds no such notification.
  bool OpenFrom(int id);
  // Every notification in the file, in the order of their ids.
  std::vector<StoredNotification> All() const;
  const std::filesystem::path& file() const { return file_; }
  // Problems met reading the file, one line each (also in the log).
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  struct Entry {
    LocalNotification notification;
    DateTime fireUtc;
  };

  void Load();
  void ReadLine(const std::string& line, int number);
  bool Due(const Entry& entry) const;
  int TakeId();
  void Save() const;

  std::filesystem::path file_;
  const WallClock& clock_;
  NotificationPermission permission_ = NotificationPermission::NotRequested;
  std::map<int, Entry> entries_;
  std::vector<std::string> unreadable_;  // written back untouched
  std::vector<std::string> problems_;
  std::optional<OpenedNotification> launchedFrom_;
  bool readable_ = true;  // false: the file was there but could not be read, so it is kept
  int64_t nextId_ = 1;    // wider than an id, so the last id cannot overflow it
};

}  // namespace engine
