// The deck's pile of card codes and the random draw of cards from it.
#pragma once

#include <cstdint>
#include <vector>

#include "match/CardCode.h"
#include "platform/Random.h"

namespace match {

// Every card code in ascending order, 0 to 51.
std::vector<CardCode> Pile();

// `count` distinct codes drawn at random from the pile, in the order drawn. 52 is a full
// shuffle, 13 the twelve dealt cards and the starter. A count outside 0..52 is clamped.
std::vector<CardCode> ChooseCards(int count, engine::Random& random);

// A game's deal seed fixes the cards of every deal before the first is made: round k's thirteen
// cards (six to the human, six to the computer, then the starter) depend on the seed and k
// alone, never on how the play went. Seeds stay below 2^53 so that any JSON reader keeps them.
inline constexpr uint64_t kMaxDealSeed = (uint64_t{1} << 53) - 1;
inline constexpr int kRoundCards = 13;

// A new game's deal seed, drawn from the game's random source.
uint64_t DrawDealSeed(engine::Random& random);

// The thirteen cards of round `round` (1 for the first deal) of the game with this deal seed.
std::vector<CardCode> DealOfRound(uint64_t dealSeed, int round);

}  // namespace match
