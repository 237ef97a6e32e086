// The third analytics service's paths.
#include "services/Analytics.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "platform/App.h"

namespace services {
namespace {

// The screen prefix carries its own colon because the name is appended directly. The event prefix
// has none, since EventPath puts one before each part.
constexpr std::string_view kScreenPath = "LogScreen:";
constexpr std::string_view kEventPath = "LogEvent";

// The parts "Shop" and "Open" give "LogEvent:Shop:Open". An empty part still adds its colon.
std::string EventPath(std::initializer_list<std::string_view> parts) {
  std::string path(kEventPath);
  for (std::string_view part : parts) {
    path += ':';
    path += part;
  }
  return path;
}

// Without a value the service receives nullopt, which is distinct from a value of 0.
void Log(engine::App& app, const std::string& path, std::optional<float> value = std::nullopt) {
  app.services().pathAnalytics().LogPath(path, value);
}

}  // namespace

void Analytics::Initialize(engine::App& app) {
  app.services().pathAnalytics().Start();
}

void Analytics::LogScreen(engine::App& app, std::string_view screenName) {
  Log(app, std::string(kScreenPath) + std::string(screenName));
}

void Analytics::LogEvent(engine::App& app, std::string_view parameter0,
                         std::string_view parameter1) {
  Log(app, EventPath({parameter0, parameter1}));
}

void Analytics::LogEvent(engine::App& app, std::string_view parameter0, std::string_view parameter1,
                         std::string_view parameter2) {
  Log(app, EventPath({parameter0, parameter1, parameter2}));
}

// The type of the last argument picks the overload: a number becomes the event's value, while a
// text becomes a third part of the path.
void Analytics::LogEvent(engine::App& app, std::string_view parameter0, std::string_view parameter1,
                         float val) {
  Log(app, EventPath({parameter0, parameter1}), val);
}

void Analytics::LogEvent(engine::App& app, std::string_view parameter0, std::string_view parameter1,
                         std::string_view parameter2, float val) {
  Log(app, EventPath({parameter0, parameter1, parameter2}), val);
}

}  // namespace services
