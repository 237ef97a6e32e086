// Reporting one happening to the analytics services, in the forms each of them takes.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Services;
}

namespace services {

// The third service's event path: "LogEvent:" and the parts joined by ':'.
std::string EventPath(std::initializer_list<std::string_view> parts);

// The path (with its number, if any) to the third service, and the event `name` without
// parameters to the primary and the second service.
void ReportEverywhere(engine::Services& services, const std::string& path, std::string_view name,
                      std::optional<float> value = std::nullopt);

}  // namespace services
