// The deck's pile of card codes and the random draw of cards from it.
#pragma once

#include <vector>

#include "match/CardCode.h"
#include "platform/Random.h"

namespace match {

// Every card code in ascending order, 0 to 51.
std::vector<CardCode> Pile();

// `count` distinct codes drawn at random from the pile, in the order drawn. 52 is a full
// shuffle, 13 the twelve dealt cards and the starter. A count outside 0..52 is clamped.
std::vector<CardCode> ChooseCards(int count, engine::Random& random);

}  // namespace match
