// The distribution of show totals: each four cards once, the starters taken a rank at a time.
#include "scoring/HandDistribution.h"

#include <bit>

#include "scoring/ScoreLabels.h"
#include "scoring/ShowTotals.h"

namespace scoring {
namespace {

using match::kDeckSize;
using match::kSuitCount;

constexpr unsigned kAllSuits = (1u << kSuitCount) - 1;

// Deck places in card order: the rank is place / 4 and the suit place % 4.
struct FourPlaces {
  std::array<int, kHandCards> place{};

  int Rank(int i) const { return place[i] / kSuitCount; }
  int Suit(int i) const { return place[i] % kSuitCount; }
};

// What the flush and nobs add for a starter of each suit.
std::array<int, kSuitCount> SuitBonus(const FourPlaces& four, bool isCrib) {
  std::array<int, kSuitCount> bonus{};
  const int suit = four.Suit(0);
  bool flush = true;
  for (int i = 0; i < kHandCards; ++i) {
    flush = flush && four.Suit(i) == suit;
    if (four.Rank(i) + 1 == match::kJack) bonus[four.Suit(i)] += kNobsPoints;
  }
  for (int s = 0; flush && s < kSuitCount; ++s)
    bonus[s] += s == suit ? kFiveCardFlushPoints : isCrib ? 0 : kHandFlushPoints;
  return bonus;
}

void CountStarters(const FourPlaces& four, bool isCrib, HandDistribution& counts) {
  std::array<unsigned, kRanks> taken{};  // the suits of each rank the four hold
  for (int i = 0; i < kHandCards; ++i)
    taken[four.Rank(i)] |= 1u << four.Suit(i);
  const RankRow& row =
      RankPointsRow(RankMultisetIndex(four.Rank(0), four.Rank(1), four.Rank(2), four.Rank(3)));
  const std::array<int, kSuitCount> bonus = SuitBonus(four, isCrib);
  const bool even = bonus[0] == bonus[1] && bonus[1] == bonus[2] && bonus[2] == bonus[3];
  for (int rank = 0; rank < kRanks; ++rank) {
    const unsigned free = kAllSuits & ~taken[rank];
    const int base = row[rank].show;
    if (even) {
      counts[base + bonus[0]] += std::popcount(free);
      continue;
    }
    for (int s = 0; s < kSuitCount; ++s) {
      if (free & (1u << s)) ++counts[base + bonus[s]];
    }
  }
}

}  // namespace

HandDistribution CountDistribution(bool isCrib) {
  HandDistribution counts{};
  FourPlaces four;
  std::array<int, kHandCards>& p = four.place;
  for (p[0] = 0; p[0] < kDeckSize; ++p[0]) {
    for (p[1] = p[0] + 1; p[1] < kDeckSize; ++p[1]) {
      for (p[2] = p[1] + 1; p[2] < kDeckSize; ++p[2]) {
        for (p[3] = p[2] + 1; p[3] < kDeckSize; ++p[3])
          CountStarters(four, isCrib, counts);
      }
    }
  }
  return counts;
}

}  // namespace scoring
