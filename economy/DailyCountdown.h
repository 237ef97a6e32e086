// When the daily reward can be taken again, and the countdown its button shows until then.
#pragma once

#include <optional>
#include <string>

#include "platform/DateTime.h"

namespace economy {

inline constexpr int64_t kDailyRewardSeconds = 24 * 60 * 60;
// What the button reads while the reward can be taken, and right after it was taken.
inline constexpr const char* kDailyRewardText = "DAILY REWARD";
inline constexpr const char* kDailyJustTakenText = "23 : 59 : 59";
inline constexpr const char* kDailyRunOutText = "00 : 00 : 00";

// The countdown "hh : mm : ss" while less than a whole day has passed since `taken`, or none once
// the reward can be taken again. It counts down from 23 : 59 : 59 at the moment of taking to
// 00 : 00 : 00 a second before the day is full. A claim later than now (the clock was set back)
// keeps the reward locked until a day after the claim, with the hours counting past 23.
std::optional<std::string> DailyCountdown(engine::DateTime now, engine::DateTime taken);

}  // namespace economy
