// The version holder hands the migration the app's own preference store.
#include "ui/VersionHandler.h"

#include "persist/VersionHandler.h"
#include "platform/App.h"

namespace DLW::UI {

std::string_view VersionHandler::GetCurrentVersion() const {
  return persist::kAppVersion;
}

void VersionHandler::HandleVersions() {
  persist::VersionHandler(app().prefs()).HandleVersions();
}

}  // namespace DLW::UI
