// Every call the game makes on the analytics services and the crash reporter, one line each,
// and a primary service whose readiness the test answers when it likes.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Analytics.h"
#include "platform/App.h"

namespace fake {

// "third PATH[ =VALUE]", "third ad FORMAT NETWORK SPACE", "primary NAME[ p=v ...]",
// "second NAME[ PAYLOAD]", "second revenue R CURRENCY FORMAT NETWORK", "crash ...".
struct AnalyticsRecorder final : engine::PrimaryAnalytics,
                                 engine::CrashReporter,
                                 engine::EventAnalytics,
                                 engine::PathAnalytics {
  std::vector<std::string> lines;
  // Answered by the test (from any thread); null answers at once.
  std::shared_ptr<engine::ServiceReply> pending;

  static std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
  }
  static const char* FormatName(engine::AdFormat format) {
    return format == engine::AdFormat::Rewarded ? "rewarded" : "interstitial";
  }

  std::shared_ptr<const engine::ServiceReply> CheckReady() override {
    if (pending) return pending;
    return engine::ServiceReply::Answered();
  }
  void LogEvent(std::string_view name, const std::vector<engine::AnalyticsParameter>& p) override {
    std::string line = "primary " + std::string(name);
    for (const auto& parameter : p) {
      line += " " + parameter.name + "=";
      if (auto* text = std::get_if<std::string>(&parameter.value)) line += '"' + *text + '"';
      if (auto* real = std::get_if<double>(&parameter.value)) line += Number(*real);
      if (auto* whole = std::get_if<int64_t>(&parameter.value)) line += std::to_string(*whole);
    }
    lines.push_back(line);
  }
  void ReportNonFatal(std::string_view description) override {
    lines.push_back("crash " + std::string(description));
  }
  void SetBreadcrumb(std::string_view line) override {
    lines.push_back("crash breadcrumb " + std::string(line));
  }
  void LogEvent(std::string_view name, std::string_view payload) override {
    lines.push_back("second " + std::string(name) + (payload.empty() ? "" : " ") +
                    std::string(payload));
  }
  void LogAdRevenue(double revenue, std::string_view currency, engine::AdFormat format,
                    std::string_view network) override {
    lines.push_back("second revenue " + Number(revenue) + " " + std::string(currency) + " " +
                    FormatName(format) + " " + std::string(network));
  }
  void Start() override { lines.push_back("third start"); }
  void LogPath(std::string_view path, std::optional<float> value) override {
    lines.push_back("third " + std::string(path) + (value ? " =" + Number(*value) : ""));
  }
  void LogAdShown(engine::AdFormat format, std::string_view network,
                  std::string_view adSpace) override {
    lines.push_back("third ad " + std::string(FormatName(format)) + " " + std::string(network) +
                    " " + std::string(adSpace));
  }

  void Install(engine::App& app) {
    app.services().SetPrimaryAnalytics(this);
    app.services().SetCrashReporter(this);
    app.services().SetEventAnalytics(this);
    app.services().SetPathAnalytics(this);
  }
};

}  // namespace fake
