// The two start-up services: the online-services runtime and the frame-pacing telemetry.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ServiceReply.h"

namespace engine {

struct OnlineServicesOptions {
  std::string environment;
};

// The engine's online-services runtime: started once, its answer may come later.
class OnlineServices {
 public:
  virtual ~OnlineServices() = default;
  virtual std::shared_ptr<const ServiceReply> Start(const OnlineServicesOptions& options) = 0;
};

// Nothing to reach on a desktop: the runtime is ready as soon as it is asked.
class LocalOnlineServices final : public OnlineServices {
 public:
  std::shared_ptr<const ServiceReply> Start(const OnlineServicesOptions&) override {
    return ServiceReply::Answered();
  }
};

enum class TelemetryResult { Success, AlreadyStarted, NotSupported, Failed };

// "Success", "AlreadyStarted", ... as the log names a result.
const char* TelemetryResultName(TelemetryResult result);

// Frame-pacing telemetry: measures how evenly frames come and uploads its reports.
class FrameTelemetry {
 public:
  using UploadListener = std::function<void(const std::string& requestName)>;
  virtual ~FrameTelemetry() = default;
  virtual TelemetryResult Start() = 0;
  // Told the request name of every upload; a new listener replaces the one before.
  virtual void SetUploadListener(UploadListener listener) = 0;
};

// Keeps the reports on the machine: it starts, and there is never an upload to tell of.
class LocalFrameTelemetry final : public FrameTelemetry {
 public:
  TelemetryResult Start() override {
    if (started_) return TelemetryResult::AlreadyStarted;
    started_ = true;
    return TelemetryResult::Success;
  }
  void SetUploadListener(UploadListener listener) override { listener_ = std::move(listener); }

 private:
  bool started_ = false;
  UploadListener listener_;
};

}  // namespace engine
