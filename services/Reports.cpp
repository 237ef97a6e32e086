// The shared forms of the analytics reports.
#include "services/Reports.h"

#include "platform/Services.h"

namespace services {

std::string EventPath(std::initializer_list<std::string_view> parts) {
  std::string path = "LogEvent";
  for (std::string_view part : parts) {
    path += ':';
    path += part;
  }
  return path;
}

void ReportEverywhere(engine::Services& services, const std::string& path, std::string_view name,
                      std::optional<float> value) {
  services.pathAnalytics().LogPath(path, value);
  services.primaryAnalytics().LogEvent(name, {});
  services.eventAnalytics().LogEvent(name);
}

}  // namespace services
