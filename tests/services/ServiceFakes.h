// Stand-ins for the platform services a test listens to: rewarded videos on demand, and every
// analytics report written down as one line.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Advertising.h"
#include "platform/Analytics.h"
#include "platform/App.h"
#include "platform/DateTime.h"
#include "platform/Scene.h"
#include "services/VantageController.h"

namespace fake {

// Rewarded videos that are ready when the test says so; counts the ones shown.
struct Ads final : engine::Advertising {
  bool rewardedReady = false;
  int rewardedShown = 0;
  void SetListener(engine::AdListener*) override {}
  void Start(const engine::AdSettings&) override {}
  void SetCanRequestAds(bool) override {}
  void Load(engine::AdFormat) override {}
  bool IsReady(engine::AdFormat f) const override {
    return f == engine::AdFormat::Rewarded && rewardedReady;
  }
  bool Show(engine::AdFormat f) override {
    if (!IsReady(f)) return false;
    ++rewardedShown;
    return true;
  }
};

// "primary NAME p=text", "second NAME PAYLOAD" or "path PATH VALUE", in the order heard.
struct Reports final : engine::PrimaryAnalytics, engine::EventAnalytics, engine::PathAnalytics {
  std::vector<std::string> lines;

  std::shared_ptr<const engine::ServiceReply> CheckReady() override {
    return engine::ServiceReply::Answered();
  }
  void LogEvent(std::string_view name, const std::vector<engine::AnalyticsParameter>& p) override {
    std::string line = "primary " + std::string(name);
    for (const auto& parameter : p) {
      line += " " + parameter.name + "=";
      if (auto* text = std::get_if<std::string>(&parameter.value)) line += *text;
      if (auto* whole = std::get_if<int64_t>(&parameter.value)) line += std::to_string(*whole);
    }
    lines.push_back(line);
  }
  void LogEvent(std::string_view name, std::string_view payload) override {
    lines.push_back("second " + std::string(name) + (payload.empty() ? "" : " ") +
                    std::string(payload));
  }
  void LogAdRevenue(double, std::string_view, engine::AdFormat, std::string_view) override {}
  void Start() override {}
  void LogPath(std::string_view path, std::optional<float> value) override {
    lines.push_back("path " + std::string(path) +
                    (value ? " " + std::to_string(static_cast<int>(*value)) : ""));
  }
  void LogAdShown(engine::AdFormat, std::string_view, std::string_view) override {}

  // Hears every analytics service of an app.
  template <class App>
  void Listen(App& app) {
    app.services().SetPrimaryAnalytics(this);
    app.services().SetEventAnalytics(this);
    app.services().SetPathAnalytics(this);
  }
};

// The run's front of the primary service, for a test that builds no scene: it takes the
// services the app has now.
inline services::VantageController& AddVantageController(engine::App& app) {
  return app.scenes()
      .persistent()
      .CreateObject("VantageController")
      .AddComponent<services::VantageController>();
}

inline engine::DateTime At(int year, int month, int day, int hour, int minute, int second) {
  return engine::DateTime::FromCivil({year, month, day, hour, minute, second}).value();
}

}  // namespace fake
