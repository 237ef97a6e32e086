// Choosing the crib discard by averaging every keep over the unseen starters.
#include "opponent/Discard.h"

#include <algorithm>

#include "opponent/Chance.h"
#include "scoring/ScoreLabels.h"
#include "scoring/ShowTotals.h"

namespace opponent {
namespace {

// Picks two of the six dealt cards to lay away. Each way of keeping four is scored as a sum over
// the 46 unseen starters, divided by 46, and the positions missing from the best keep are the
// discard. Rank points come from a table and flushes are added from suit counts. The lists of
// combinations are built on first use and then shared. A percent draw can replace all this with a
// random pair.
std::array<Keep, kKeepCount> BuildFourCombs() {
  std::array<Keep, kKeepCount> keeps{};
  int next = 0;
  for (const std::vector<int>& subset : AllCombs()) {
    if (subset.size() == kKeptCards) std::copy(subset.begin(), subset.end(), keeps[next++].begin());
  }
  return keeps;
}

// How many of the unseen cards have each rank and each suit.
struct Unseen {
  std::array<int, scoring::kRanks> byRank{};
  std::array<int, match::kSuitCount> bySuit{};

  explicit Unseen(const DealtHand& hand) {
    // Starts from a full deck and takes out the six dealt cards: two fives in the hand leave two
    // at byRank[4].
    byRank.fill(match::kSuitCount);
    bySuit.fill(match::kNumbersPerSuit);
    for (CardCode card : hand) {
      --byRank[match::GetNumber(card) - 1];
      --bySuit[static_cast<int>(match::GetType(card))];
    }
  }
};

// The estimate's flush over every starter: four of a suit score with any starter and five with
// one of theirs; three of a suit score four with one of theirs.
int KeepFlushPoints(const scoring::Hand& kept, const Unseen& unseen) {
  std::array<int, match::kSuitCount> bySuit{};
  for (CardCode card : kept)
    ++bySuit[static_cast<int>(match::GetType(card))];
  for (int suit = 0; suit < match::kSuitCount; ++suit) {
    const int sameSuit = unseen.bySuit[suit];
    if (bySuit[suit] == kKeptCards) {
      // Four hearts kept and none laid away leave 9 hearts unseen: 9 * 5 + 37 * 4 = 193 over all
      // starters.
      return sameSuit * scoring::kFiveCardFlushPoints +
             (kStarterCandidates - sameSuit) * scoring::kHandFlushPoints;
    }
    // With three hearts among the six cards, 10 are unseen, giving 10 * 4 = 40. No second suit can
    // reach three in a keep of four, so the first match ends the search.
    if (bySuit[suit] == kKeptCards - 1) return sameSuit * scoring::kHandFlushPoints;
  }
  return 0;
}

// The sum of a keep's estimate over the 46 starters, the ranks from the table.
int KeepSum(const scoring::Hand& kept, const Unseen& unseen) {
  const std::array<int, kKeptCards> r = scoring::SortedRanks(kept);
  const scoring::RankRow& row =
      scoring::RankPointsRow(scoring::RankMultisetIndex(r[0], r[1], r[2], r[3]));
  int sum = KeepFlushPoints(kept, unseen);
  // One table entry serves every starter of its rank, weighted by how many are unseen: 4 when none
  // was dealt, 0 when all four were.
  for (int rank = 0; rank < scoring::kRanks; ++rank)
    sum += row[rank].estimate * unseen.byRank[rank];
  return sum;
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

// Sorts the caller's own cards in place, so their order is changed afterwards.
int CalculateDiscardedHand(scoring::ShowCards& hand) {
  std::sort(hand.begin(), hand.end(), match::CardOrderLess);
  return scoring::SortedEstimateTotal(hand);
}

KeepScores ScoreKeeps(const DealtHand& hand) {
  const Unseen unseen(hand);
  KeepScores scores{};
  for (int k = 0; k < kKeepCount; ++k) {
    const Keep& keep = FourCombs()[k];
    const int sum = KeepSum({hand[keep[0]], hand[keep[1]], hand[keep[2]], hand[keep[3]]}, unseen);
    scores[k] = static_cast<float>(sum) / static_cast<float>(kStarterCandidates);
  }
  return scores;
}

int BestKeep(const KeepScores& scores) {
  int best = 0;
  for (int k = 1; k < kKeepCount; ++k) {
    // Strictly greater, so among equal keeps the first in FourCombs order wins and the same hand
    // gives the same discard.
    if (scores[k] > scores[best]) best = k;
  }
  return best;
}

Discard DiscardOf(const Keep& keep) {
  Discard discard{};
  int next = 0;
  for (int position = 0; position < kDealtCards && next < static_cast<int>(discard.size());
       ++position) {
    // Walks the positions upward, so a keep of 0, 2, 3, 5 gives the discard 1, 4.
    if (std::find(keep.begin(), keep.end(), position) == keep.end()) discard[next++] = position;
  }
  return discard;
}

Discard BestDiscard(const KeepScores& scores) {
  return DiscardOf(FourCombs()[BestKeep(scores)]);
}

Discard CalculateCribDiscard(const DealtHand& hand, int cribRandomChance, engine::Random& random) {
  // The percent draw is made even at chance 0, so each call takes at least one number from the
  // generator.
  if (PercentChance(cribRandomChance, random)) return RandomDiscard(random);
  return BestDiscard(ScoreKeeps(hand));
}

}  // namespace opponent
