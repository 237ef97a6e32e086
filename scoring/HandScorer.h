// The hand scorer: one hand or crib with the starter, as the ordered list of scored combinations.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "match/CardCode.h"

namespace scoring {

using match::CardCode;

inline constexpr int kHandCards = 4;
inline constexpr int kShowCards = 5;  // the hand and the starter
inline constexpr int kShowSubsetCount = 26;
inline constexpr int kMaxHandScore = 29;

using Hand = std::array<CardCode, kHandCards>;
using ShowCards = std::array<CardCode, kShowCards>;

// One scored combination of the show.
class Point {
 public:
  Point(std::vector<CardCode> posib, int rpoint, std::string rtext, bool rforHuman);

  // True when `list` holds the same cards in the same order; two empty lists are equal.
  bool CompareLists(const std::vector<CardCode>& list) const;

  std::vector<CardCode> posibilities;  // the cards, in card order
  int32_t point;
  std::string text;
  bool forHuman;
};

// Every subset of `list` with two or more members, by ascending subset number m (member i is in
// subset m when bit i of m is set), each subset's members in list order.
template <class T>
std::vector<std::vector<T>> Combinations(const std::vector<T>& list) {
  const auto n = static_cast<unsigned>(list.size());
  std::vector<std::vector<T>> subsets;
  for (unsigned m = 0; m < (1u << n); ++m) {
    std::vector<T> subset;
    for (unsigned i = 0; i < n; ++i) {
      if (m & (1u << i)) subset.push_back(list[i]);
    }
    subsets.push_back(subset);
  }
  // The single-member subsets sit at the powers of two; erasing the highest first keeps the
  // lower indices equal to their subset numbers.
  for (unsigned i = n; i-- > 0;)
    subsets.erase(subsets.begin() + (1u << i));
  subsets.erase(subsets.begin());
  return subsets;
}

// The show's subsets as position masks over the five sorted cards, in the order they are
// scored: descending subset number, so every set is visited before any of its parts.
constexpr std::array<uint8_t, kShowSubsetCount> ShowSubsetsDescending() {
  std::array<uint8_t, kShowSubsetCount> masks{};
  int next = 0;
  for (unsigned m = (1u << kShowCards) - 1; m > 0; --m) {
    if ((m & (m - 1)) != 0) masks[next++] = static_cast<uint8_t>(m);
  }
  return masks;
}

// The five cards sorted into card order.
ShowCards SortedShow(const Hand& hand, CardCode starter);

// The show of four cards and the starter, in the order the show presents it. `isCrib` only
// changes the flush rule. Codes must be distinct cards 0..51.
std::vector<Point> CalculateHand(const Hand& hand, CardCode starter, bool forHuman, bool isCrib);

// The walk's total over five cards already in card order; `starterIndex` is the starter's
// position among them.
int SortedShowTotal(const ShowCards& sorted, int starterIndex, bool isCrib);

// The opponent's estimate of four kept cards and a starter, already in card order: the same
// walk with three and four of a kind worth 3 and 4, any four of the five making a flush, and
// no nobs.
int SortedEstimateTotal(const ShowCards& sorted);

// What the five ranks alone score (fifteens, pairs and kinds, runs), in the show and in the
// opponent's estimate.
struct RankPoints {
  uint8_t show;
  uint8_t estimate;
};

// The walk without flushes and nobs, over five cards in card order.
RankPoints SortedRankPoints(const ShowCards& sorted);

}  // namespace scoring
