// One bounded file of JSON lines in the data folder, shared by the local analytics services.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

// Appends whole lines from any thread. When a line would take the file past its bound, the
// file is renamed to the same name with ".1" (replacing the previous one, in one step) and a
// new file is begun, so the newest lines are always kept whole: at most the bound in the
// current file and the bound in the one before.
class AnalyticsLog {
 public:
  static constexpr uintmax_t kDefaultBound = 4u << 20;  // bytes
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr const char* kPreviousSuffix = ".1";

  explicit AnalyticsLog(std::filesystem::path path, uintmax_t bound = kDefaultBound);
  ~AnalyticsLog();
  AnalyticsLog(const AnalyticsLog&) = delete;
  AnalyticsLog& operator=(const AnalyticsLog&) = delete;

  // Opens the file for appending, creating it when missing. Empty on success, else why not.
  std::string Open();
  // Writes `{"time":NOW,"service":SERVICE,MEMBERS}` and a line end; `members` is the rest of a
  // JSON object's members, already written. False when the line could not be written (said
  // once in the log).
  bool Append(std::string_view service, std::string_view members);

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path previousPath() const;

 private:
  std::string OpenLocked();
  void RotateLocked();
  void ComplainOnce(const std::string& why);

  std::mutex mutex_;
  const std::filesystem::path path_;
  const uintmax_t bound_;
  std::FILE* file_ = nullptr;
  uintmax_t size_ = 0;
  bool complained_ = false;
};

// The time now in UTC as "YYYY-MM-DDThh:mm:ss.mmmZ".
std::string UtcTimestamp();

}  // namespace engine
