// The exact worth of a keep: its hand and its crib averaged over every way the cards can fall.
#pragma once

#include <array>
#include <vector>

#include "opponent/Discard.h"
#include "scoring/HandScorer.h"

namespace opponent {

// A hand's show over a set of possible starters: the mean and the extremes.
struct HandCases {
  double mean = 0;
  int best = 0;
  CardCode bestStarter = 0;  // the first starter giving `best`
  int worst = 0;
  CardCode worstStarter = 0;
};

// One keep of a six-card deal, valued exactly. The model: every unseen card (the 46 not in
// the six) is equally likely to be the starter, and every two of them equally likely to be
// the other side's discard; the starter is then one of the other 44.
struct ExactKeep {
  int keep = 0;      // index into FourCombs
  HandCases hand;    // the four kept cards over the 46 starters
  double crib = 0;   // the crib's expected show
  double value = 0;  // hand + crib when dealing, hand - crib when not
};

// The cards 0..51 that are not in `seen`, in increasing order.
std::vector<CardCode> Unseen(const std::vector<CardCode>& seen);

// The show of `kept` as a hand, over each of `starters`.
HandCases HandOverStarters(const scoring::Hand& kept, const std::vector<CardCode>& starters);

// The mean show of four crib cards over each of `starters`.
double CribOverStarters(const scoring::Hand& crib, const std::vector<CardCode>& starters);

// The crib's expected show when this side lays away `a` and `b`, over every two cards of
// `unseen` the other side could add and every starter among the rest of `unseen`.
double CribOverOtherDiscards(CardCode a, CardCode b, const std::vector<CardCode>& unseen);

// The 15 keeps valued exactly, in FourCombs order.
std::array<ExactKeep, kKeepCount> ExactKeeps(const DealtHand& hand, bool dealer);

// The keeps' indices from the highest value down; equal values keep FourCombs order.
std::array<int, kKeepCount> RankedByValue(const std::array<ExactKeep, kKeepCount>& keeps);

}  // namespace opponent
