// The opponent's crib discard: the four-card keep with the best average over every starter.
#pragma once

#include <array>
#include <vector>

#include "match/CardCode.h"
#include "platform/Random.h"
#include "scoring/HandScorer.h"

namespace opponent {

using match::CardCode;

inline constexpr int kDealtCards = 6;
inline constexpr int kKeptCards = 4;
inline constexpr int kKeepCount = 15;
inline constexpr int kStarterCandidates = match::kDeckSize - kDealtCards;  // 46

using DealtHand = std::array<CardCode, kDealtCards>;
using Keep = std::array<int, kKeptCards>;          // positions in the dealt hand
using Discard = std::array<int, 2>;                // positions in the dealt hand
using KeepScores = std::array<float, kKeepCount>;  // in FourCombs order

// Every subset of the positions 0..5 with two or more members (57), built once.
const std::vector<std::vector<int>>& AllCombs();

// The 15 four-position keeps of AllCombs, in its order.
const std::array<Keep, kKeepCount>& FourCombs();

// The estimate of four kept cards and one starter: the show's walk with kinds worth 3 and 4,
// any four of the five making a flush and no nobs. Sorts `hand` into card order.
int CalculateDiscardedHand(scoring::ShowCards& hand);

// Each keep's estimate averaged over the 46 cards not dealt to this hand, the same sums as
// CalculateDiscardedHand over each starter, found by the rank table.
KeepScores ScoreKeeps(const DealtHand& hand);

// The keep with the highest score; equal scores go to the earliest keep.
int BestKeep(const KeepScores& scores);

// The two positions a keep lays away, smaller first.
Discard DiscardOf(const Keep& keep);

// The discard of the best keep.
Discard BestDiscard(const KeepScores& scores);

// The two positions to lay away. With `cribRandomChance` percent the pair is random and in
// the order drawn; otherwise the best keep's discard, smaller position first.
Discard CalculateCribDiscard(const DealtHand& hand, int cribRandomChance, engine::Random& random);

}  // namespace opponent
