// The rank-part table and the lookups of the show's and the estimate's totals.
#include "scoring/ShowTotals.h"

#include <algorithm>

#include "scoring/ScoreLabels.h"

namespace scoring {
namespace {

using match::GetNumber;
using match::GetType;

// Four ascending ranks a <= b <= c <= d become the strictly ascending a, b+1, c+2, d+3 of 0..15,
// whose colexicographic place is C(a,1) + C(b+1,2) + C(c+2,3) + C(d+3,4).
constexpr int kPlacesOfSixteen = kRanks + kHandCards - 1;

// Multiplying before dividing keeps each division exact, because after step i the result is
// C(n-k+i, i). Choose(16, 4) runs 13, 91, 455, 1820.
constexpr int64_t Choose(int n, int k) {
  if (k < 0 || n < k) return 0;
  int64_t result = 1;
  for (int i = 1; i <= k; ++i)
    result = result * (n - k + i) / i;
  return result;
}

// Built at compile time, so ranking a hand costs four reads and three additions. The largest
// entry, slot 3 with rank 12, is C(15,4) = 1365 and fits int16_t.
struct SlotOffsets {
  std::array<std::array<int16_t, kRanks>, kHandCards> offset{};

  constexpr SlotOffsets() {
    for (int slot = 0; slot < kHandCards; ++slot) {
      for (int rank = 0; rank < kRanks; ++rank)
        offset[slot][rank] = static_cast<int16_t>(Choose(rank + slot, slot + 1));
    }
  }
};

constexpr SlotOffsets kSlots;
static_assert(Choose(kPlacesOfSixteen, kHandCards) == kRankMultisets);

int Rank(CardCode card) {
  return GetNumber(card) - 1;
}

int Suit(CardCode card) {
  return static_cast<int>(GetType(card));
}

// Any cards with the given ranks: equal ranks take the suits in turn, the starter the next
// free suit of its rank.
RankPoints WalkRanks(const std::array<int, kHandCards>& ranks, int starterRank) {
  // Counts the cards handed out per rank, which doubles as the next free suit. The starter's rank
  // may occur at most three times in the four, or no suit is left for it.
  std::array<int, kRanks> used{};
  Hand hand{};
  for (int i = 0; i < kHandCards; ++i)
    hand[i] = match::MakeCard(static_cast<match::cardType>(used[ranks[i]]++), ranks[i] + 1);
  const CardCode starter =
      match::MakeCard(static_cast<match::cardType>(used[starterRank]), starterRank + 1);
  return SortedRankPoints(SortedShow(hand, starter));
}

// The four hand cards must share a suit before the starter matters. In the crib only all five in
// one suit pay.
int HandFlush(const Hand& hand, CardCode starter, bool isCrib) {
  const int suit = Suit(hand[0]);
  for (int i = 1; i < kHandCards; ++i) {
    if (Suit(hand[i]) != suit) return 0;
  }
  if (Suit(starter) == suit) return kFiveCardFlushPoints;
  return isCrib ? 0 : kHandFlushPoints;
}

int Nobs(const Hand& hand, CardCode starter) {
  for (CardCode card : hand) {
    if (GetNumber(card) == match::kJack && Suit(card) == Suit(starter)) return kNobsPoints;
  }
  return 0;
}

// Any four of the five in one suit make the estimate's flush.
int EstimateFlush(const ShowCards& five) {
  std::array<int, match::kSuitCount> bySuit{};
  for (CardCode card : five)
    ++bySuit[Suit(card)];
  // With five cards at most one suit can reach four, so the largest count decides. Unlike
  // HandFlush, this also pays when the starter is one of the four.
  const int most = *std::max_element(bySuit.begin(), bySuit.end());
  return most == kShowCards ? kFiveCardFlushPoints : most == kHandCards ? kHandFlushPoints : 0;
}

}  // namespace

// The ranks must ascend, or the sum names another multiset's row. Four zeros give 0, and four
// twelves give 12 + 78 + 364 + 1365 = 1819, the last row.
int RankMultisetIndex(int a, int b, int c, int d) {
  return kSlots.offset[0][a] + kSlots.offset[1][b] + kSlots.offset[2][c] + kSlots.offset[3][d];
}

std::vector<RankRow> BuildRankTable() {
  std::vector<RankRow> table(kRankMultisets);
  std::array<int, kHandCards> r{};
  for (r[0] = 0; r[0] < kRanks; ++r[0]) {
    // Starting each loop at the rank before it keeps r ascending and visits each multiset once.
    for (r[1] = r[0]; r[1] < kRanks; ++r[1]) {
      for (r[2] = r[1]; r[2] < kRanks; ++r[2]) {
        for (r[3] = r[2]; r[3] < kRanks; ++r[3]) {
          RankRow& row = table[RankMultisetIndex(r[0], r[1], r[2], r[3])];
          for (int s = 0; s < kRanks; ++s) {
            if (std::count(r.begin(), r.end(), s) < match::kSuitCount) row[s] = WalkRanks(r, s);
          }
        }
      }
    }
  }
  return table;
}

// The first call pays for the whole table. The index is not checked, and the returned reference
// stays valid because the table is static.
const RankRow& RankPointsRow(int multisetIndex) {
  static const std::vector<RankRow> table = BuildRankTable();
  return table[multisetIndex];
}

std::array<int, kHandCards> SortedRanks(const Hand& hand) {
  std::array<int, kHandCards> ranks{Rank(hand[0]), Rank(hand[1]), Rank(hand[2]), Rank(hand[3])};
  std::sort(ranks.begin(), ranks.end());
  return ranks;
}

// Suits matter only to the flush and nobs, so the table needs ranks alone and those two are added
// from the real cards.
int HandTotal(const Hand& hand, CardCode starter, bool isCrib) {
  const std::array<int, kHandCards> r = SortedRanks(hand);
  const RankRow& row = RankPointsRow(RankMultisetIndex(r[0], r[1], r[2], r[3]));
  return row[Rank(starter)].show + HandFlush(hand, starter, isCrib) + Nobs(hand, starter);
}

// The last card picks the column as the starter and the first four pick the row. Nobs is not added
// here.
int EstimateTotal(const ShowCards& five) {
  const std::array<int, kHandCards> r = SortedRanks({five[0], five[1], five[2], five[3]});
  const RankRow& row = RankPointsRow(RankMultisetIndex(r[0], r[1], r[2], r[3]));
  return row[Rank(five[4])].estimate + EstimateFlush(five);
}

}  // namespace scoring
