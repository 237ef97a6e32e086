// Choosing the crib discard by averaging every keep over the unseen starters.
#include "opponent/Discard.h"

#include <algorithm>

#include "opponent/Chance.h"

namespace opponent {
namespace {

std::array<Keep, kKeepCount> BuildFourCombs() {
  std::array<Keep, kKeepCount> keeps{};
  int next = 0;
  for (const std::vector<int>& subset : AllCombs()) {
    if (subset.size() == kKeptCards) std::copy(subset.begin(), subset.end(), keeps[next++].begin());
  }
  return keeps;
}

std::array<CardCode, kStarterCandidates> StarterCandidates(const DealtHand& hand) {
  std::array<CardCode, kStarterCandidates> starters{};
  int next = 0;
  for (CardCode code = 0; code < match::kDeckSize; ++code) {
    if (std::find(hand.begin(), hand.end(), code) == hand.end()) starters[next++] = code;
  }
  return starters;
}

Discard RandomDiscard(engine::Random& random) {
  int b = random.Range(0, kDealtCards);
  int c = random.Range(0, kDealtCards);
  while (c == b)
    c = random.Range(0, kDealtCards);
  return {b, c};
}

}  // namespace

const std::vector<std::vector<int>>& AllCombs() {
  static const std::vector<std::vector<int>> allCombs =
      scoring::Combinations(std::vector<int>{0, 1, 2, 3, 4, 5});
  return allCombs;
}

const std::array<Keep, kKeepCount>& FourCombs() {
  static const std::array<Keep, kKeepCount> fourCombs = BuildFourCombs();
  return fourCombs;
}

int CalculateDiscardedHand(scoring::ShowCards& hand) {
  std::sort(hand.begin(), hand.end(), match::CardOrderLess);
  return scoring::SortedEstimateTotal(hand);
}

KeepScores ScoreKeeps(const DealtHand& hand) {
  const std::array<CardCode, kStarterCandidates> starters = StarterCandidates(hand);
  KeepScores scores{};
  for (int k = 0; k < kKeepCount; ++k) {
    const Keep& keep = FourCombs()[k];
    int sum = 0;
    for (CardCode starter : starters) {
      scoring::ShowCards five{hand[keep[0]], hand[keep[1]], hand[keep[2]], hand[keep[3]], starter};
      sum += CalculateDiscardedHand(five);
    }
    scores[k] = static_cast<float>(sum) / static_cast<float>(kStarterCandidates);
  }
  return scores;
}

int BestKeep(const KeepScores& scores) {
  int best = 0;
  for (int k = 1; k < kKeepCount; ++k) {
    if (scores[k] > scores[best]) best = k;
  }
  return best;
}

Discard DiscardOf(const Keep& keep) {
  Discard discard{};
  int next = 0;
  for (int position = 0; position < kDealtCards && next < static_cast<int>(discard.size());
       ++position) {
    if (std::find(keep.begin(), keep.end(), position) == keep.end()) discard[next++] = position;
  }
  return discard;
}

Discard BestDiscard(const KeepScores& scores) {
  return DiscardOf(FourCombs()[BestKeep(scores)]);
}

Discard CalculateCribDiscard(const DealtHand& hand, int cribRandomChance, engine::Random& random) {
  if (PercentChance(cribRandomChance, random)) return RandomDiscard(random);
  return BestDiscard(ScoreKeeps(hand));
}

}  // namespace opponent
