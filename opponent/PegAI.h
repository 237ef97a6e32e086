// The opponent's pegging card: a random playable card by chance, or the best sum of bonuses.
#pragma once

#include <span>
#include <vector>

#include "match/CardCode.h"
#include "platform/Random.h"

namespace opponent {

using match::CardCode;

inline constexpr int kNoPlayableCard = -1;

// A bonus for one playable card; `index` is a position in PegWork::cards, not in the hand.
struct Bonus {
  int score;
  int index;

  bool operator==(const Bonus&) const = default;
};

// The work lists of one pegging choice: the playable cards and the cards on the count.
struct PegWork {
  std::vector<CardCode> cards;  // the playable cards, in hand order
  std::vector<int> locs;        // the hand position of each playable card
  std::vector<int> cardNumbers, cardValues;
  std::vector<CardCode> pegs;  // the cards on the current count, in play order
  std::vector<int> pegNumbers, pegValues;
  int peggingPoint = 0;  // the running count
};

// A card is playable when its value and the count make 31 or less.
bool IsPlayable(CardCode card, int peggingPoint);

PegWork FillPegWork(std::span<const CardCode> hand, std::span<const CardCode> peg,
                    int peggingPoint);

// Bonuses when the computer leads; they include those of FindPairs.
std::vector<Bonus> leadPoints(const PegWork& work);
// Pair, pair royal or double pair royal with the last table cards.
Bonus canCombo(const PegWork& work);
Bonus canFifteen(const PegWork& work);
// Makes the count 31.
Bonus canThirteen(const PegWork& work);
Bonus canRun(const PegWork& work);
// A count of 21 leaves the opponent a ten for 31: -1 to each such card.
std::vector<Bonus> playThirteen(const PegWork& work);
// Each group of playable cards of one number gives its size to the first card of the group.
std::vector<Bonus> FindPairs(const PegWork& work);

// The hand position of the card to play, or kNoPlayableCard when no card can be played. With
// `pegRandomChance` percent the card is a random playable one.
int PegAI(std::span<const CardCode> hand, std::span<const CardCode> peg, int peggingPoint,
          int pegRandomChance, engine::Random& random);

}  // namespace opponent
