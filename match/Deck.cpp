// Drawing cards from the pile.
#include "match/Deck.h"

#include <algorithm>

namespace match {

std::vector<CardCode> Pile() {
  std::vector<CardCode> pile(kDeckSize);
  for (int code = 0; code < kDeckSize; ++code)
    pile[code] = code;
  return pile;
}

std::vector<CardCode> ChooseCards(int count, engine::Random& random) {
  std::vector<CardCode> work = Pile();
  std::vector<CardCode> chosen;
  count = std::clamp(count, 0, kDeckSize);
  chosen.reserve(count);
  for (int i = 0; i < count; ++i) {
    // Removing from the middle keeps the work list in pile order, so a seed names one deal.
    int index = random.Range(0, static_cast<int>(work.size()));
    chosen.push_back(work[index]);
    work.erase(work.begin() + index);
  }
  return chosen;
}

}  // namespace match
