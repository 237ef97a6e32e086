// The main menu's version holder: the app's version text and the stored-data migration.
#pragma once

#include <string_view>

#include "platform/Component.h"

namespace DLW::UI {

class VersionHandler : public engine::Component {
 public:
  // "1.07".
  std::string_view GetCurrentVersion() const;
  // Brings the app's preference store up to date from earlier releases (persist::VersionHandler).
  void HandleVersions();
};

}  // namespace DLW::UI
