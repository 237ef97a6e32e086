// The distribution of show totals over every four cards and starter.
#include "scoring/HandDistribution.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// The published counts of cribbage hand totals 0..29 over all 12,994,800 hands and starters.
constexpr scoring::HandDistribution kPublishedHandCounts = {
    1009008, 99792, 2813796, 505008, 2855676, 697508, 1800268, 751324, 1137236, 361224,
    388740,  51680, 317340,  19656,  90100,   9168,   58248,   11196,  2708,    0,
    8068,    2496,  444,     356,    3680,    0,      0,       0,      76,      4};

// Four cards of one suit with a starter of another: 4 suits x C(13,4) x 39 starters.
constexpr int64_t kFourCardFlushShows = 4 * 715 * 39;

int64_t Combinations(const scoring::HandDistribution& counts) {
  return std::accumulate(counts.begin(), counts.end(), int64_t{0});
}

int64_t Points(const scoring::HandDistribution& counts) {
  int64_t points = 0;
  for (int total = 0; total <= scoring::kMaxHandScore; ++total)
    points += counts[total] * total;
  return points;
}

TEST(HandDistributionTest, HandsMatchThePublishedDistribution) {
  const scoring::HandDistribution counts = scoring::CountDistribution(false);
  EXPECT_EQ(counts, kPublishedHandCounts);
  EXPECT_EQ(Combinations(counts), scoring::kShowCombinations);
  EXPECT_NEAR(static_cast<double>(Points(counts)) / scoring::kShowCombinations, 4.77, 0.005);
}

TEST(HandDistributionTest, CribsLoseExactlyTheFourCardFlushes) {
  const scoring::HandDistribution cribs = scoring::CountDistribution(true);
  EXPECT_EQ(Combinations(cribs), scoring::kShowCombinations);
  EXPECT_EQ(Points(kPublishedHandCounts) - Points(cribs), 4 * kFourCardFlushShows);
  EXPECT_EQ(cribs[28], 76);
  EXPECT_EQ(cribs[29], 4);
}

}  // namespace
