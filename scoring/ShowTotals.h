// Show totals by lookup: the rank part from a table of every four ranks and starter rank, with
// the flush and nobs added per hand.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "scoring/HandScorer.h"

namespace scoring {

inline constexpr int kRanks = match::kNumbersPerSuit;
inline constexpr int kRankMultisets = 1820;  // four ranks of 13, repeats allowed

using RankRow = std::array<RankPoints, kRanks>;  // by the starter's rank 0..12

// The place of four ranks 0..12, in ascending order, among the 1,820 multisets.
int RankMultisetIndex(int a, int b, int c, int d);

// The rank part of every four ranks with every starter rank, by the walk. A row's entries for
// a starter rank the four already hold four times stay zero.
std::vector<RankRow> BuildRankTable();

// A row of the table, built once on first use.
const RankRow& RankPointsRow(int multisetIndex);

// The total of CalculateHand, by lookup.
int HandTotal(const Hand& hand, CardCode starter, bool isCrib);

// The opponent's estimate of four cards and a starter (SortedEstimateTotal), by lookup; the
// cards may come in any order.
int EstimateTotal(const ShowCards& five);

// The four cards' ranks 0..12 in ascending order.
std::array<int, kHandCards> SortedRanks(const Hand& hand);

}  // namespace scoring
