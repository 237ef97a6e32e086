// The three analytics services and the crash reporter the game reports to; none answers back.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Advertising.h"
#include "platform/ServiceReply.h"

namespace engine {

// One parameter of an event: a name and a text, a real or a whole number.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double, int64_t> value;
};

// The primary service: named events with a few typed parameters; the game's predefined events
// (level start and end, spend, ad impression...) go through it under fixed names. It may be
// called once its readiness check has answered well.
class PrimaryAnalytics {
 public:
  virtual ~PrimaryAnalytics() = default;
  // Starts the readiness check; its reply may come later and from another thread.
  virtual std::shared_ptr<const ServiceReply> CheckReady() = 0;
  virtual void LogEvent(std::string_view name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
};

// Failures that did not stop the game, with the breadcrumb line said before them.
class CrashReporter {
 public:
  virtual ~CrashReporter() = default;
  virtual void ReportNonFatal(std::string_view description) = 0;
  virtual void SetBreadcrumb(std::string_view line) = 0;
};

// The second service: event names, each with an optional JSON object, and ad revenue.
class EventAnalytics {
 public:
  virtual ~EventAnalytics() = default;
  // An empty payload sends the name alone.
  virtual void LogEvent(std::string_view name, std::string_view jsonPayload = {}) = 0;
  virtual void LogAdRevenue(double revenue, std::string_view currency, AdFormat format,
                            std::string_view network) = 0;
};

// The third service: event paths of parts joined by ':', each with an optional number.
class PathAnalytics {
 public:
  virtual ~PathAnalytics() = default;
  virtual void Start() = 0;
  virtual void LogPath(std::string_view path, std::optional<float> value = std::nullopt) = 0;
  virtual void LogAdShown(AdFormat format, std::string_view network, std::string_view adSpace) = 0;
};

// Reports nowhere: the readiness check answers well at once and every event is dropped.
class NullAnalytics final : public PrimaryAnalytics,
                            public CrashReporter,
                            public EventAnalytics,
                            public PathAnalytics {
 public:
  std::shared_ptr<const ServiceReply> CheckReady() override { return ServiceReply::Answered(); }
  void LogEvent(std::string_view, const std::vector<AnalyticsParameter>&) override {}
  void ReportNonFatal(std::string_view) override {}
  void SetBreadcrumb(std::string_view) override {}
  void LogEvent(std::string_view, std::string_view) override {}
  void LogAdRevenue(double, std::string_view, AdFormat, std::string_view) override {}
  void Start() override {}
  void LogPath(std::string_view, std::optional<float>) override {}
  void LogAdShown(AdFormat, std::string_view, std::string_view) override {}
};

}  // namespace engine
