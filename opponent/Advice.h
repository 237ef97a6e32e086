// What the strongest opponent would do in the human's seat: its crib discard and its pegging
// card, with a short reason a player can follow.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "opponent/Discard.h"

namespace opponent {

struct DiscardAdvice {
  Discard discard;  // positions in the dealt hand, smaller first
  float keepScore;  // the kept four's estimate over every starter
};

struct PlayAdvice {
  int position;        // in the hand
  std::string reason;  // one short line, e.g. "Fifteen for 2" or "Avoids giving 15"
};

// The two cards the Expert lays away from these six.
DiscardAdvice AdviseDiscard(const DealtHand& hand);

// The card the Expert would lay on this count, or nothing when no card can be played. Reads
// only the hand, the cards on the count and the count itself, and draws no shared random number.
std::optional<PlayAdvice> AdvisePlay(std::span<const CardCode> hand, std::span<const CardCode> peg,
                                     int peggingPoint);

}  // namespace opponent
