// The distribution of show totals over every four cards and starter.
#include "scoring/HandDistribution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "scoring/ShowTotals.h"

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

// Every four cards with every starter: the lookups give the walk's totals as a hand, as a crib
// and as the opponent's estimate, and the counted distributions are the walk's. Each mismatch
// names its cards; counting them keeps a broken table from printing millions of lines.
TEST(HandDistributionTest, LookupTotalsEqualTheWalkOnEveryDeal) {
  int64_t deals = 0;
  int64_t mismatches = 0;
  std::array<scoring::HandDistribution, 2> walked{};  // as a hand, as a crib
  const auto check = [&mismatches](int lookup, int walk, const scoring::ShowCards& five) {
    if (lookup == walk) return;
    if (++mismatches <= 10)
      ADD_FAILURE() << "lookup " << lookup << " walk " << walk << " for " << five[0] << " "
                    << five[1] << " " << five[2] << " " << five[3] << " starter " << five[4];
  };
  for (match::CardCode a = 0; a < match::kDeckSize; ++a) {
    for (match::CardCode b = a + 1; b < match::kDeckSize; ++b) {
      for (match::CardCode c = b + 1; c < match::kDeckSize; ++c) {
        for (match::CardCode d = c + 1; d < match::kDeckSize; ++d) {
          const scoring::Hand hand{a, b, c, d};
          for (match::CardCode starter = 0; starter < match::kDeckSize; ++starter) {
            if (starter == a || starter == b || starter == c || starter == d) continue;
            ++deals;
            const scoring::ShowCards five{a, b, c, d, starter};
            const scoring::ShowCards sorted = scoring::SortedShow(hand, starter);
            const int at =
                static_cast<int>(std::find(sorted.begin(), sorted.end(), starter) - sorted.begin());
            for (bool isCrib : {false, true}) {
              const int walk = scoring::SortedShowTotal(sorted, at, isCrib);
              ++walked[isCrib][walk];
              check(scoring::HandTotal(hand, starter, isCrib), walk, five);
            }
            check(scoring::EstimateTotal(five), scoring::SortedEstimateTotal(sorted), five);
          }
        }
      }
    }
  }
  EXPECT_EQ(deals, scoring::kShowCombinations);
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(scoring::CountDistribution(false), walked[0]);
  EXPECT_EQ(scoring::CountDistribution(true), walked[1]);
}

}  // namespace
