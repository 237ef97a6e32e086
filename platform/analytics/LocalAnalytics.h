// The three analytics services and the crash reporter on the desktop: every report becomes a
// line of the local analytics log, and nothing leaves the machine.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/Analytics.h"
#include "platform/analytics/AnalyticsLog.h"

namespace engine {

class App;

// The primary service's readiness check opens the log on a worker thread and answers from
// there, as a real service's dependency check would.
class LocalAnalytics final : public PrimaryAnalytics,
                             public CrashReporter,
                             public EventAnalytics,
                             public PathAnalytics {
 public:
  // The "service" member of each line.
  static constexpr const char* kPrimary = "primary";
  static constexpr const char* kCrash = "crash";
  static constexpr const char* kSecond = "second";
  static constexpr const char* kThird = "third";

  explicit LocalAnalytics(const std::filesystem::path& logPath,
                          uintmax_t bound = AnalyticsLog::kDefaultBound);
  ~LocalAnalytics() override;  // waits for a readiness check still running

  std::shared_ptr<const ServiceReply> CheckReady() override;
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
  void ReportNonFatal(std::string_view description) override;
  void SetBreadcrumb(std::string_view line) override;
  void LogEvent(std::string_view name, std::string_view jsonPayload) override;
  void LogAdRevenue(double revenue, std::string_view currency, AdFormat format,
                    std::string_view network) override;
  void Start() override;
  void LogPath(std::string_view path, std::optional<float> value) override;
  void LogAdShown(AdFormat format, std::string_view network, std::string_view adSpace) override;

  AnalyticsLog& log() { return log_; }

 private:
  AnalyticsLog log_;
  std::mutex checkMutex_;
  std::thread check_;
};

// The services installed in an app for as long as this lives; null when there is no folder.
std::unique_ptr<LocalAnalytics> InstallLocalAnalytics(App& app);

}  // namespace engine
