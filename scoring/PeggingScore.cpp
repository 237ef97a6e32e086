// Pairs, kinds, runs and fifteen of the pegging play.
#include "scoring/PeggingScore.h"

#include <algorithm>

#include "scoring/ScoreLabels.h"

namespace scoring {
namespace {

// True when the last `k` cards of `peg` all have the same number.
bool LastSameNumber(std::span<const match::CardCode> peg, int k) {
  if (static_cast<int>(peg.size()) < k) return false;
  const int number = match::GetNumber(peg.back());
  return std::all_of(peg.end() - k, peg.end(),
                     [number](match::CardCode c) { return match::GetNumber(c) == number; });
}

// True when the last `length` cards, sorted by number, rise by exactly one each.
bool LastFormRun(std::span<const match::CardCode> peg, int length) {
  std::vector<int> numbers;
  numbers.reserve(length);
  for (auto it = peg.end() - length; it != peg.end(); ++it)
    numbers.push_back(match::GetNumber(*it));
  std::sort(numbers.begin(), numbers.end());
  for (int i = 1; i < length; ++i) {
    if (numbers[i] != numbers[i - 1] + 1) return false;
  }
  return true;
}

void AddKindOrPair(std::span<const match::CardCode> peg, std::vector<PeggingItem>& items) {
  if (LastSameNumber(peg, 4)) {
    items.push_back({kFourOfAKindPoints, kFourOfAKindLabel});
  } else if (LastSameNumber(peg, 3)) {
    items.push_back({kThreeOfAKindPoints, kThreeOfAKindLabel});
  } else if (LastSameNumber(peg, 2)) {
    items.push_back({kPairPoints, kPairLabel});
  }
}

// Only the longest run ending with the last card scores.
void AddRun(std::span<const match::CardCode> peg, std::vector<PeggingItem>& items) {
  for (int length = static_cast<int>(peg.size()); length >= kMinRun; --length) {
    if (LastFormRun(peg, length)) {
      items.push_back({length, kRunLabelPrefix + std::to_string(length)});
      return;
    }
  }
}

}  // namespace

PeggingScore ScorePeggingCard(std::span<const match::CardCode> peg, int peggingPoint,
                              bool cardsRemain) {
  PeggingScore score;
  AddKindOrPair(peg, score.items);
  AddRun(peg, score.items);
  if (cardsRemain && peggingPoint == kThirtyOne) {
    score.thirtyOne = true;
  } else if (peggingPoint == kFifteen) {
    score.items.push_back({kFifteenPoints, kFifteenLabel});
  }
  return score;
}

}  // namespace scoring
