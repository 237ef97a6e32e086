// Test helper: a six-card deal and the count of cards, from card words.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "opponent/Discard.h"
#include "tests/match/CardWords.h"

namespace testcards {

inline opponent::DealtHand Dealt(const std::string& words) {
  const std::vector<match::CardCode> cards = Cards(words);
  opponent::DealtHand hand{};
  std::copy_n(cards.begin(), std::min(cards.size(), hand.size()), hand.begin());
  return hand;
}

inline int CountOf(const std::vector<match::CardCode>& cards) {
  int count = 0;
  for (match::CardCode card : cards)
    count += match::GetValue(card);
  return count;
}

}  // namespace testcards
