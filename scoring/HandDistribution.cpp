// The distribution of show totals, counted a rank multiset at a time: the rank part comes from
// the table, and the suits only matter through the flush and nobs, which are counted.
#include "scoring/HandDistribution.h"

#include "scoring/ScoreLabels.h"
#include "scoring/ShowTotals.h"

namespace scoring {
namespace {

using match::kSuitCount;

constexpr int kJackRank = match::kJack - 1;

// C(4, m) and C(3, m): the ways m cards of one rank take their suits, and the same with one
// suit already decided.
constexpr std::array<int64_t, kSuitCount + 1> kSuitWays = {1, 4, 6, 4, 1};
constexpr std::array<int64_t, kSuitCount + 1> kOtherSuitWays = {1, 3, 3, 1, 0};

struct Multiset {
  std::array<int, kRanks> count{};  // cards of each rank among the four
  int index = 0;                    // in the rank table
  int64_t hands = 1;                // four-card hands with these ranks

  Multiset(int a, int b, int c, int d) : index(RankMultisetIndex(a, b, c, d)) {
    for (int rank : {a, b, c, d})
      ++count[rank];
    for (int n : count)
      hands *= kSuitWays[n];
  }
};

// Every hand with these ranks against each starter rank, as if none were a flush: a starter
// scores nobs when its suit is that of a jack in the hand, and summing over every choice of the
// jacks' suits and the starter rank's suits in the hand, each suit is a free jack suit in
// C(3, jacks - 1) x C(3, taken) of them.
void CountWithoutFlushes(const Multiset& m, const RankRow& row, HandDistribution& counts) {
  const int jacks = m.count[kJackRank];
  for (int s = 0; s < kRanks; ++s) {
    const int taken = m.count[s];
    if (taken == kSuitCount) continue;
    const int64_t starters = m.hands * (kSuitCount - taken);
    int64_t nobs = 0;
    if (jacks > 0 && s != kJackRank) {
      const int64_t otherHands = m.hands / (kSuitWays[jacks] * kSuitWays[taken]);
      nobs = otherHands * kSuitCount * kOtherSuitWays[jacks - 1] * kOtherSuitWays[taken];
    }
    counts[row[s].show + kNobsPoints] += nobs;
    counts[row[s].show] += starters - nobs;
  }
}

// Four ranks in one suit: one hand per suit, counted above as no flush and put right here.
void CorrectFlushes(const Multiset& m, const RankRow& row, bool isCrib, HandDistribution& counts) {
  const int jack = m.count[kJackRank] > 0 ? kNobsPoints : 0;
  const int otherSuit = isCrib ? 0 : kHandFlushPoints;
  for (int s = 0; s < kRanks; ++s) {
    const int base = row[s].show;
    // The flush's own suit is free for the starter only when the hand has none of its rank.
    const bool suitFree = m.count[s] == 0;
    const int64_t otherSuits = kSuitCount - 1;
    counts[base] -= kSuitCount * otherSuits;
    counts[base + otherSuit] += kSuitCount * otherSuits;
    if (!suitFree) continue;
    counts[base + (s != kJackRank ? jack : 0)] -= kSuitCount;
    counts[base + kFiveCardFlushPoints + jack] += kSuitCount;
  }
}

}  // namespace

HandDistribution CountDistribution(bool isCrib) {
  HandDistribution counts{};
  for (int a = 0; a < kRanks; ++a) {
    for (int b = a; b < kRanks; ++b) {
      for (int c = b; c < kRanks; ++c) {
        for (int d = c; d < kRanks; ++d) {
          const Multiset m(a, b, c, d);
          const RankRow& row = RankPointsRow(m.index);
          CountWithoutFlushes(m, row, counts);
          if (a < b && b < c && c < d) CorrectFlushes(m, row, isCrib, counts);
        }
      }
    }
  }
  return counts;
}

}  // namespace scoring
