// The main menu's local-notification handler: permission, the channel, and the reminder that
// opened the app.
#pragma once

#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace services {

// The two reminders are scheduled by services/Reminders.h, which the bet screen and the daily
// button call without reaching this component.
class NotificationHandler : public engine::Component {
 public:
  // Platforms from this API level on ask the player before the game may post.
  static constexpr int kAskingApiLevel = 33;

  // Settles "NotificationPermission" (asking only where the platform requires it) and registers
  // the game's channel once notifications are allowed.
  void Start() override;
  // The platform's API level; a desktop reports 0.
  int GetSDKLevel() const;
  // The reward text of the return reminder when it opened the app, once: its stored id is then
  // set to -1. A daily-reward reminder that opened the app is reported once and gives nothing.
  std::optional<std::string> CheckNotificationIntent();
  // Removes the notifications shown in the tray; scheduled ones stay.
  void ClearAllNotifications();

 private:
  // Asks, then reads the answer every frame until the player has given one.
  engine::Sequence AskPermission();
};

}  // namespace services
