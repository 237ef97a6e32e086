// Platform services that remember what the game asked of them, installed in a test's app.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Advertising.h"
#include "platform/Analytics.h"
#include "platform/App.h"
#include "platform/ReviewPrompt.h"

namespace ingame_test {

// Stands in for the app's analytics, advertising and review services, and keeps what the game
// sends so that a test can read it back. Install hands the app pointers to the members of one
// RecordingServices, which must therefore outlive the app. A single analytics object fills three
// roles, and the events of each role land in a list of their own. Replies are ready at once, so
// nothing here makes the game wait.
struct PathEvent {
  std::string path;
  // Empty when the path was logged without a value, which compares as different from a logged 0.
  std::optional<float> value;
  bool operator==(const PathEvent&) const = default;
};

// Has no equality operator, unlike the other two events, so tests compare its name and parameters
// separately.
struct PrimaryEvent {
  std::string name;
  std::vector<engine::AnalyticsParameter> parameters;
};

struct NamedEvent {
  std::string name;
  std::string payload;
  bool operator==(const NamedEvent&) const = default;
};

class RecordingAnalytics final : public engine::PrimaryAnalytics,
                                 public engine::EventAnalytics,
                                 public engine::PathAnalytics {
 public:
  std::vector<PathEvent> paths;
  std::vector<PrimaryEvent> primary;
  std::vector<NamedEvent> named;

  // Forgets what was heard so far: the game scene's own reports before what a test is about.
  void Clear() {
    paths.clear();
    primary.clear();
    named.clear();
  }

  std::shared_ptr<const engine::ServiceReply> CheckReady() override {
    return engine::ServiceReply::Answered();
  }
  void LogEvent(std::string_view name,
                const std::vector<engine::AnalyticsParameter>& parameters) override {
    // The name is copied into a string because a view may point at text that is gone once the call
    // returns.
    primary.push_back({std::string(name), parameters});
  }
  void LogEvent(std::string_view name, std::string_view payload) override {
    named.push_back({std::string(name), std::string(payload)});
  }
  void LogAdRevenue(double, std::string_view, engine::AdFormat, std::string_view) override {}
  void Start() override {}
  void LogPath(std::string_view path, std::optional<float> value) override {
    paths.push_back({std::string(path), value});
  }
  void LogAdShown(engine::AdFormat, std::string_view, std::string_view) override {}
};

// An interstitial is always ready; every request to show one is counted.
class RecordingAds final : public engine::Advertising {
 public:
  int interstitialsShown = 0;

  // The listener is dropped, so the game gets no callback from here after an ad; the result of
  // Show is all it learns.
  void SetListener(engine::AdListener*) override {}
  void Start(const engine::AdSettings&) override {}
  void SetCanRequestAds(bool) override {}
  void Load(engine::AdFormat) override {}
  bool IsReady(engine::AdFormat) const override { return true; }
  bool Show(engine::AdFormat format) override {
    // Other formats also report success but leave the count alone.
    if (format == engine::AdFormat::Interstitial) ++interstitialsShown;
    return true;
  }
};

// Answers both steps at once, with `error` (empty: success).
class RecordingReview final : public engine::ReviewPrompt {
 public:
  // Read when RequestFlow is called, so a test sets it beforehand. LaunchFlow does not use it and
  // answers without an error.
  std::string error;
  int requests = 0;
  int launches = 0;

  std::shared_ptr<const engine::ServiceReply> RequestFlow() override {
    ++requests;
    return engine::ServiceReply::Answered(error);
  }
  std::shared_ptr<const engine::ServiceReply> LaunchFlow() override {
    ++launches;
    return engine::ServiceReply::Answered();
  }
};

struct RecordingServices {
  RecordingAnalytics analytics;
  RecordingAds ads;
  RecordingReview review;

  void Install(engine::App& app) {
    engine::Services& s = app.services();
    s.SetPrimaryAnalytics(&analytics);
    s.SetEventAnalytics(&analytics);
    s.SetPathAnalytics(&analytics);
    s.SetAds(&ads);
    s.SetReviewPrompt(&review);
  }
};

}  // namespace ingame_test
