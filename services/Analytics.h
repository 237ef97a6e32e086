// The static front of the third analytics service: screens and event paths.
#pragma once

#include <string_view>

namespace engine {
class App;
}

namespace services {

// Paths are "LogScreen:" and a screen name, or "LogEvent:" and the parts joined by ':'.
class Analytics {
 public:
  static void Initialize(engine::App& app);
  static void LogScreen(engine::App& app, std::string_view screenName);
  static void LogEvent(engine::App& app, std::string_view parameter0, std::string_view parameter1);
  static void LogEvent(engine::App& app, std::string_view parameter0, std::string_view parameter1,
                       std::string_view parameter2);
  static void LogEvent(engine::App& app, std::string_view parameter0, std::string_view parameter1,
                       float val);
  static void LogEvent(engine::App& app, std::string_view parameter0, std::string_view parameter1,
                       std::string_view parameter2, float val);
};

}  // namespace services
