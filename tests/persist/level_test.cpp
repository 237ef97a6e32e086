// The level curve that first run, the profile and the experience bar share.
#include "economy/Level.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Pins the experience threshold of a level by a table for levels 0 to 10, then by the step between
// neighbours up to 1000, then at both ends of the int range.
TEST(LevelTest, ThresholdsOfTheFirstLevels) {
  const int expected[] = {0, 300, 600, 1000, 1500, 2100, 2800, 3600, 4500, 5500, 6600};
  for (int level = 0; level <= 10; ++level) {
    EXPECT_EQ(economy::NeededExp(level), expected[level]) << "level " << level;
  }
}

// Level 2 spans 600 - 300 = 300, which is 100 * 2 + 100. The loop starts at 2 because level 1
// spans 300 and does not fit the rule.
TEST(LevelTest, EachLevelAfterTheFirstSpansOneHundredTimesItsNumberPlusOneHundred) {
  for (int n = 2; n <= 1000; ++n) {
    EXPECT_EQ(economy::NeededExp(n) - economy::NeededExp(n - 1), 100 * n + 100) << "level " << n;
  }
}

// Below zero the threshold stays 0; at the top it stops at the largest int instead of wrapping.
TEST(LevelTest, OutOfRangeLevelsNeitherGoNegativeNorOverflow) {
  EXPECT_EQ(economy::NeededExp(-5), 0);
  EXPECT_EQ(economy::NeededExp(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

}  // namespace
