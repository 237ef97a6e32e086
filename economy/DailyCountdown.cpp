// The daily reward's countdown text.
#include "economy/DailyCountdown.h"

#include <cstdio>

namespace economy {
namespace {

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 60 * kSecondsPerMinute;

}  // namespace

std::optional<std::string> DailyCountdown(engine::DateTime now, engine::DateTime taken) {
  const int64_t span = now.SecondsSince(taken);
  if (span >= kDailyRewardSeconds) return std::nullopt;
  // The last second of the day shows as 00 : 00 : 00, so the count starts one below a full day.
  const int64_t left = kDailyRewardSeconds - 1 - span;
  char text[48];
  std::snprintf(text, sizeof text, "%02lld : %02lld : %02lld",
                static_cast<long long>(left / kSecondsPerHour),
                static_cast<long long>(left % kSecondsPerHour / kSecondsPerMinute),
                static_cast<long long>(left % kSecondsPerMinute));
  return std::string(text);
}

}  // namespace economy
