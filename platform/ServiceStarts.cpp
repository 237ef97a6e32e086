// The names of the telemetry's results, as the log writes them.
#include "platform/ServiceStarts.h"

namespace engine {

const char* TelemetryResultName(TelemetryResult result) {
  switch (result) {
    case TelemetryResult::Success:
      return "Success";
    case TelemetryResult::AlreadyStarted:
      return "AlreadyStarted";
    case TelemetryResult::NotSupported:
      return "NotSupported";
    case TelemetryResult::Failed:
      break;
  }
  return "Failed";
}

}  // namespace engine
