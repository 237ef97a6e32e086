// The in-memory notification schedule.
#include "platform/Notifications.h"

#include <algorithm>

namespace engine {

// Keeps channels in a list and scheduled notifications in a map by id. Send hands out the ids that
// Replace looks up later; a channel is matched by its id and keeps its place when updated.
void MemoryNotifications::RegisterChannel(const NotificationChannel& channel) {
  auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
  auto it = std::find_if(channels_.begin(), channels_.end(), same);
  if (it == channels_.end()) {
    channels_.push_back(channel);
  } else {
    *it = channel;  // registering again updates the channel, as the platforms do
  }
}

int MemoryNotifications::Send(const LocalNotification& notification) {
  // Ids count up from 1 and aren't reused.
  const int id = nextId_++;
  scheduled_[id] = notification;
  return id;
}

bool MemoryNotifications::Replace(int id, const LocalNotification& notification) {
  auto it = scheduled_.find(id);
  if (it == scheduled_.end()) return false;
  it->second = notification;
  return true;
}

}  // namespace engine
