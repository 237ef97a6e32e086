// The pegging score of the card just laid, as a function of the cards on the count.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "match/CardCode.h"

namespace scoring {

// One pegging award for the player who laid the last card.
struct PeggingItem {
  int point;
  std::string text;

  bool operator==(const PeggingItem&) const = default;
};

struct PeggingScore {
  std::vector<PeggingItem> items;  // the kind or pair, then the run, then "Fifteen"
  bool thirtyOne = false;          // the count reached 31 while cards remain: the play hands over
};

// Scores the last card of `peg` (the cards on the current count in the order laid) with the
// running count `peggingPoint`. `cardsRemain` says whether either seat still holds a card; a
// count of 31 with the last card of the play is scored by the end of the play, not here.
PeggingScore ScorePeggingCard(std::span<const match::CardCode> peg, int peggingPoint,
                              bool cardsRemain);

}  // namespace scoring
