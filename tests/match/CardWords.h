// Test helper: cards written as words ("5C", "JS", "H10") turned into card codes.
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "match/CardCode.h"

namespace testcards {

inline std::vector<match::CardCode> Cards(const std::string& words) {
  std::istringstream in(words);
  std::vector<match::CardCode> cards;
  for (std::string word; in >> word;) {
    std::optional<match::CardCode> card = match::ParseCard(word);
    if (!card) throw std::invalid_argument("test card word " + word);
    cards.push_back(*card);
  }
  return cards;
}

inline std::string Names(const std::vector<match::CardCode>& cards) {
  std::string names;
  for (match::CardCode card : cards) {
    if (!names.empty()) names += ' ';
    names += match::FindCard(card);
  }
  return names;
}

}  // namespace testcards
