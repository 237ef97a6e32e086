// The main menu's local-notification handler: the reminder that opened the app, and the tray.
#pragma once

#include <optional>
#include <string>

#include "platform/Component.h"

namespace services {

// The two reminders are scheduled by services/Reminders.h.
// FIXME: the permission request and the channel's registration at scene start join this
// component with the notification work; the menu needs only the launch check and the tray yet.
class NotificationHandler : public engine::Component {
 public:
  // The reward text of the return reminder when it opened the app, once: its stored id is then
  // set to -1. A daily-reward reminder that opened the app is reported once and gives nothing.
  std::optional<std::string> CheckNotificationIntent();
  // Removes the notifications shown in the tray; scheduled ones stay.
  void ClearAllNotifications();
};

}  // namespace services
