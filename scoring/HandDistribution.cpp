// The distribution of show totals, by the same walk as the show.
#include "scoring/HandDistribution.h"

namespace scoring {
namespace {

using match::kDeckSize;
using match::kSuitCount;

// The card at place `place` of the deck in card order, so that ascending places need no sort.
constexpr CardCode CardAtOrderPlace(int place) {
  return match::MakeCard(static_cast<match::cardType>(place % kSuitCount), place / kSuitCount + 1);
}

// Adds every starter to one four-card hand given in card order.
void CountStarters(const std::array<int, kHandCards>& places, bool isCrib,
                   HandDistribution& counts) {
  int next = 0;  // the next hand card that may follow the starter in card order
  for (int starter = 0; starter < kDeckSize; ++starter) {
    if (next < kHandCards && places[next] == starter) {
      ++next;
      continue;
    }
    ShowCards five{};
    for (int i = 0, from = 0; i < kShowCards; ++i) {
      five[i] = i == next ? CardAtOrderPlace(starter) : CardAtOrderPlace(places[from++]);
    }
    ++counts[SortedShowTotal(five, next, isCrib)];
  }
}

}  // namespace

HandDistribution CountDistribution(bool isCrib) {
  HandDistribution counts{};
  std::array<int, kHandCards> places{};
  for (places[0] = 0; places[0] < kDeckSize; ++places[0]) {
    for (places[1] = places[0] + 1; places[1] < kDeckSize; ++places[1]) {
      for (places[2] = places[1] + 1; places[2] < kDeckSize; ++places[2]) {
        for (places[3] = places[2] + 1; places[3] < kDeckSize; ++places[3]) {
          CountStarters(places, isCrib, counts);
        }
      }
    }
  }
  return counts;
}

}  // namespace scoring
