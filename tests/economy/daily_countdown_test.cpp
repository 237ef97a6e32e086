// The daily reward's countdown: from a claim to a whole day later, and with the clock set back.
#include "economy/DailyCountdown.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include "tests/services/ServiceFakes.h"

namespace {

using engine::DateTime;
using fake::At;

const DateTime kTaken = At(2024, 3, 10, 10, 0, 0);

struct CountdownCase {
  DateTime now;
  std::optional<std::string> shown;
};

class DailyCountdownTest : public testing::TestWithParam<CountdownCase> {};

TEST_P(DailyCountdownTest, CountsTheDayDownOrFreesTheReward) {
  EXPECT_EQ(economy::DailyCountdown(GetParam().now, kTaken), GetParam().shown)
      << GetParam().now.ToText();
}

INSTANTIATE_TEST_SUITE_P(Moments, DailyCountdownTest,
                         testing::Values(CountdownCase{kTaken, "23 : 59 : 59"},
                                         CountdownCase{At(2024, 3, 10, 10, 0, 1), "23 : 59 : 58"},
                                         CountdownCase{At(2024, 3, 10, 22, 30, 15), "11 : 29 : 44"},
                                         CountdownCase{At(2024, 3, 11, 9, 0, 0), "00 : 59 : 59"},
                                         CountdownCase{At(2024, 3, 11, 9, 59, 59), "00 : 00 : 00"},
                                         CountdownCase{At(2024, 3, 11, 10, 0, 0), std::nullopt},
                                         CountdownCase{At(2024, 3, 14, 8, 0, 0), std::nullopt},
                                         // The clock set back: locked until a day after the claim.
                                         CountdownCase{At(2024, 3, 10, 9, 59, 59), "24 : 00 : 00"},
                                         CountdownCase{At(2024, 3, 10, 9, 30, 0), "24 : 29 : 59"},
                                         CountdownCase{At(2024, 3, 9, 10, 0, 0), "47 : 59 : 59"},
                                         CountdownCase{At(2023, 3, 10, 10, 0, 0),
                                                       "8807 : 59 : 59"}));

TEST(DailyCountdownTest, TheEarliestDateLeavesTheRewardFree) {
  EXPECT_EQ(economy::DailyCountdown(kTaken, DateTime::Earliest()), std::nullopt);
  // A claim at the far end of the calendar, read from a damaged store, still counts.
  EXPECT_EQ(economy::DailyCountdown(DateTime::Earliest(), DateTime::Latest()),
            "87649439 : 59 : 58");
}

}  // namespace
