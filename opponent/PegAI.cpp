// The pegging choice: small fixed bonuses for what a card makes on the table now.
#include "opponent/PegAI.h"

#include <algorithm>

#include "opponent/Chance.h"
#include "scoring/ScoreLabels.h"

namespace opponent {
namespace {

// Scores each playable card with small bonuses and picks the highest total. PegAI first settles
// the cases with no playable card or a random choice, then FillPegWork copies the playable cards
// and the cards on the count into parallel lists. CollectBonuses runs the lead rules when no card
// is on the count and the table rules otherwise. Each bonus names its card by position in those
// lists, so PegAI adds the bonuses by that index and turns the winner into a hand position through
// locs.
constexpr int kDoublePairRoyalBonus = 12;
constexpr int kPairRoyalBonus = 6;
constexpr int kPairBonus = 2;
constexpr int kFifteenBonus = 2;
constexpr int kThirtyOneBonus = 2;
constexpr int kTwentyOne = 21;  // a ten from the other side makes 31
constexpr int kTwentyOnePenalty = -1;

constexpr int kLowLeadMaxValue = 4;
constexpr int kLowLeadBonus = 1;
constexpr int kFive = 5;
constexpr int kFiveLeadPenalty = -2;  // the other side answers with a ten for fifteen
constexpr int kTenLeadPenalty = -1;
constexpr int kSevenEightLeadBonus = 2;  // per six or nine held, to answer a fifteen with a run

// The index is only a filler here. A score of 0 marks the absence of a bonus, and PegAI skips such
// entries before it uses the index.
constexpr Bonus kNoBonus{0, 0};

// The first playable card with `number`, as a bonus of `score`, or no bonus.
Bonus FirstWithNumber(const PegWork& work, int number, int score) {
  for (int i = 0; i < static_cast<int>(work.cards.size()); ++i) {
    if (work.cardNumbers[i] == number) return {score, i};
  }
  return kNoBonus;
}

// The first playable card that brings the count to `target`, as a bonus of `score`.
Bonus FirstMakingCount(const PegWork& work, int target, int score) {
  for (int i = 0; i < static_cast<int>(work.cards.size()); ++i) {
    if (work.cardValues[i] + work.peggingPoint == target) return {score, i};
  }
  return kNoBonus;
}

// The last `k` table numbers are all the same.
bool LastTableSame(const PegWork& work, int k) {
  const int n = static_cast<int>(work.pegNumbers.size());
  // Tested first, because end() - k would point before the start of a shorter list.
  if (n < k) return false;
  return std::all_of(work.pegNumbers.end() - k, work.pegNumbers.end(),
                     [&work](int number) { return number == work.pegNumbers.back(); });
}

// The last `length` of `numbers`, sorted, rise by exactly one each.
bool TailIsRun(const std::vector<int>& numbers, int length) {
  // Needs length to be no more than the size of numbers. Sorting a copy lets the cards fall in any
  // order: 4, 6, 5 becomes 4, 5, 6 and passes, while 4, 4, 5 fails on the repeat.
  std::vector<int> tail(numbers.end() - length, numbers.end());
  std::sort(tail.begin(), tail.end());
  for (int i = 1; i < length; ++i) {
    if (tail[i] != tail[i - 1] + 1) return false;
  }
  return true;
}

// Judges a lead by value alone: a three gives 1, a five -2, a card of face value -1, and an eight
// 0, which leadPoints leaves out.
int LeadValueBonus(int value) {
  if (value <= kLowLeadMaxValue) return kLowLeadBonus;
  if (value == kFive) return kFiveLeadPenalty;
  if (value == match::kFaceValue) return kTenLeadPenalty;
  return 0;
}

bool IsSevenOrEight(int value) {
  return value == 7 || value == 8;
}

bool IsSixOrNine(int value) {
  return value == 6 || value == 9;
}

bool AnyPlayable(std::span<const CardCode> hand, int peggingPoint) {
  return std::any_of(hand.begin(), hand.end(),
                     [peggingPoint](CardCode card) { return IsPlayable(card, peggingPoint); });
}

int RandomPlayable(std::span<const CardCode> hand, int peggingPoint, engine::Random& random) {
  for (;;) {
    int position = random.Range(0, static_cast<int>(hand.size()));
    if (IsPlayable(hand[position], peggingPoint)) return position;
  }
}

std::vector<Bonus> CollectBonuses(const PegWork& work) {
  if (work.pegs.empty()) return leadPoints(work);
  // Each of these four rules yields one entry, with score 0 when it finds nothing, while
  // playThirteen can name several cards.
  std::vector<Bonus> bonuses{canCombo(work), canFifteen(work), canThirteen(work), canRun(work)};
  std::vector<Bonus> twentyOne = playThirteen(work);
  bonuses.insert(bonuses.end(), twentyOne.begin(), twentyOne.end());
  return bonuses;
}

}  // namespace

bool IsPlayable(CardCode card, int peggingPoint) {
  return match::GetValue(card) + peggingPoint <= scoring::kThirtyOne;
}

// Cards too high for the count are left out, so a position in cards can differ from the hand
// position kept in locs: at count 28, a hand of nine, two, ace gives locs 1 and 2. The lists of a
// group must grow together, since the rules share one index across them. The count is taken as
// given and not summed from peg.
PegWork FillPegWork(std::span<const CardCode> hand, std::span<const CardCode> peg,
                    int peggingPoint) {
  PegWork work;
  work.peggingPoint = peggingPoint;
  for (int position = 0; position < static_cast<int>(hand.size()); ++position) {
    const CardCode card = hand[position];
    if (!IsPlayable(card, peggingPoint)) continue;
    work.cards.push_back(card);
    work.locs.push_back(position);
    work.cardNumbers.push_back(match::GetNumber(card));
    work.cardValues.push_back(match::GetValue(card));
  }
  for (CardCode card : peg) {
    work.pegs.push_back(card);
    work.pegNumbers.push_back(match::GetNumber(card));
    work.pegValues.push_back(match::GetValue(card));
  }
  return work;
}

std::vector<Bonus> leadPoints(const PegWork& work) {
  std::vector<Bonus> bonuses;
  const int count = static_cast<int>(work.cards.size());
  for (int i = 0; i < count; ++i) {
    if (const int score = LeadValueBonus(work.cardValues[i]); score != 0)
      bonuses.push_back({score, i});
    if (!IsSevenOrEight(work.cardValues[i])) continue;
    // Adds one bonus for each six or nine held. After a seven is led, an eight makes fifteen, and
    // a six or nine then completes 6-7-8 or 7-8-9. A seven led from 7, 6, 9 thus collects 4.
    for (int j = 0; j < count; ++j) {
      if (IsSixOrNine(work.cardValues[j])) bonuses.push_back({kSevenEightLeadBonus, i});
    }
  }
  std::vector<Bonus> pairs = FindPairs(work);
  bonuses.insert(bonuses.end(), pairs.begin(), pairs.end());
  return bonuses;
}

Bonus canCombo(const PegWork& work) {
  if (work.pegNumbers.empty()) return kNoBonus;
  const int last = work.pegNumbers.back();
  // The longest match is tested first, since three equal cards also pass the test for two. With
  // two fours last on the table, a four in hand scores 6.
  if (LastTableSame(work, 3)) return FirstWithNumber(work, last, kDoublePairRoyalBonus);
  if (LastTableSame(work, 2)) return FirstWithNumber(work, last, kPairRoyalBonus);
  return FirstWithNumber(work, last, kPairBonus);
}

Bonus canFifteen(const PegWork& work) {
  return FirstMakingCount(work, scoring::kFifteen, kFifteenBonus);
}

Bonus canThirteen(const PegWork& work) {
  return FirstMakingCount(work, scoring::kThirtyOne, kThirtyOneBonus);
}

Bonus canRun(const PegWork& work) {
  const int n = static_cast<int>(work.pegNumbers.size());
  if (n < scoring::kMinRun - 1) return kNoBonus;
  std::vector<int> numbers = work.pegNumbers;
  // A spare last slot that each candidate card overwrites in turn, so the table cards stay in
  // place before it.
  numbers.push_back(0);
  for (int i = 0; i < static_cast<int>(work.cards.size()); ++i) {
    numbers.back() = work.cardNumbers[i];
    // Tries the longest run first, so the bonus is the full length. The first card in hand order
    // that completes a run ends the search. With 4 and 6 on the table, a five makes the tail 4, 6,
    // 5 and scores 3.
    for (int length = n + 1; length >= scoring::kMinRun; --length) {
      if (TailIsRun(numbers, length)) return {length, i};
    }
  }
  return kNoBonus;
}

std::vector<Bonus> playThirteen(const PegWork& work) {
  std::vector<Bonus> bonuses;
  for (int i = 0; i < static_cast<int>(work.cards.size()); ++i) {
    // Unlike the fifteen and thirty-one rules, this marks each card that fits: at count 14, two
    // sevens both lose 1.
    if (work.cardValues[i] + work.peggingPoint == kTwentyOne) {
      bonuses.push_back({kTwentyOnePenalty, i});
    }
  }
  return bonuses;
}

std::vector<Bonus> FindPairs(const PegWork& work) {
  // A sorted copy brings equal numbers together, while FirstWithNumber searches the unsorted list
  // to get the card's index. Three fours give 3 to the first of them and nothing to the other two.
  std::vector<int> numbers = work.cardNumbers;
  std::sort(numbers.begin(), numbers.end());
  std::vector<Bonus> bonuses;
  for (size_t start = 0; start < numbers.size();) {
    size_t end = start;
    while (end < numbers.size() && numbers[end] == numbers[start])
      ++end;
    const int size = static_cast<int>(end - start);
    if (size >= 2) bonuses.push_back(FirstWithNumber(work, numbers[start], size));
    start = end;
  }
  return bonuses;
}

int PegAI(std::span<const CardCode> hand, std::span<const CardCode> peg, int peggingPoint,
          int pegRandomChance, engine::Random& random) {
  // Checked before the random branch, which draws until it finds a playable card.
  if (!AnyPlayable(hand, peggingPoint)) return kNoPlayableCard;
  // A turn with no playable card has returned by now, so it takes nothing from the random
  // sequence.
  if (PercentChance(pegRandomChance, random)) return RandomPlayable(hand, peggingPoint, random);
  const PegWork work = FillPegWork(hand, peg, peggingPoint);
  // At least one card is playable here, so totals is not empty and max_element finds an entry.
  // Totals begin at 0, so a card with only a penalty loses to one with no bonus: at count 14 after
  // a four and a king, a seven has -1 and a two has 0, so the two is played.
  std::vector<int> totals(work.cards.size(), 0);
  for (const Bonus& bonus : CollectBonuses(work)) {
    if (bonus.score != 0) totals[bonus.index] += bonus.score;
  }
  // The first highest total wins, so equal totals go to the card earlier in the hand.
  const auto best = std::max_element(totals.begin(), totals.end()) - totals.begin();
  return work.locs[best];
}

}  // namespace opponent
