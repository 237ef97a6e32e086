// Appending, bounding and rotating the analytics log.
#include "platform/analytics/AnalyticsLog.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/JsonText.h"
#include "platform/Log.h"

namespace engine {

AnalyticsLog::AnalyticsLog(std::filesystem::path path, uintmax_t bound)
    : path_(std::move(path)), bound_(bound) {}

AnalyticsLog::~AnalyticsLog() {
  if (file_) std::fclose(file_);
}

std::filesystem::path AnalyticsLog::previousPath() const {
  return path_.string() + kPreviousSuffix;
}

std::string AnalyticsLog::Open() {
  std::lock_guard<std::mutex> lock(mutex_);
  return OpenLocked();
}

std::string AnalyticsLog::OpenLocked() {
  if (file_) return {};
  file_ = std::fopen(path_.c_str(), "ab");
  if (!file_) return "cannot open " + path_.string() + " for appending";
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(path_, ec);
  size_ = ec ? 0 : size;
  return {};
}

// The rename replaces the previous file in one step, so the current lines are always in one of
// the two files. When it fails the current file goes on growing rather than lose anything.
void AnalyticsLog::RotateLocked() {
  std::fclose(file_);
  file_ = nullptr;
  std::error_code ec;
  std::filesystem::rename(path_, previousPath(), ec);
  if (ec) ComplainOnce("cannot rotate " + path_.string() + " (" + ec.message() + ")");
}

bool AnalyticsLog::Append(std::string_view service, std::string_view members) {
  std::string line = "{\"time\":" + JsonString(UtcTimestamp()) +
                     ",\"service\":" + JsonString(service) + (members.empty() ? "" : ",") +
                     std::string(members) + "}\n";
  std::lock_guard<std::mutex> lock(mutex_);
  if (file_ && size_ > 0 && size_ + line.size() > bound_) RotateLocked();
  if (std::string error = OpenLocked(); !error.empty()) {
    ComplainOnce(error);
    return false;
  }
  const bool written =
      std::fwrite(line.data(), 1, line.size(), file_) == line.size() && std::fflush(file_) == 0;
  if (!written) {
    ComplainOnce("cannot write to " + path_.string());
    return false;
  }
  size_ += line.size();
  return true;
}

void AnalyticsLog::ComplainOnce(const std::string& why) {
  if (complained_) return;
  complained_ = true;
  Log::Warning("analytics log: " + why + "; later failures are not repeated");
}

std::string UtcTimestamp() {
  using namespace std::chrono;
  const system_clock::time_point now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];  // room for any field the formats allow, not only the real ones
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                static_cast<int>(millis));
  return text;
}

}  // namespace engine
