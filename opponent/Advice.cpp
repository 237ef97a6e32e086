// The hint's advice: the opponent's own choice at its strongest level, and why it was chosen.
#include "opponent/Advice.h"

#include <algorithm>
#include <vector>

#include "opponent/Chance.h"
#include "opponent/PegAI.h"
#include "scoring/PeggingScore.h"
#include "scoring/ScoreLabels.h"

namespace opponent {
namespace {

constexpr int kExpert = economy::kDifficultyCount - 1;
constexpr int kFive = 5;  // led, or led into, a ten makes 15

constexpr const char* kAvoidsFifteen = "Avoids giving 15";
constexpr const char* kAvoidsThirtyOne = "Avoids giving 31";
constexpr const char* kLowLead = "A low lead: no 15 in reply";
constexpr const char* kPairLead = "Leads from a pair, ready for a pair royal";
constexpr const char* kRunLead = "Leads to answer a 15 with a run";
constexpr const char* kNothingScores = "No card scores here";

std::string ItemText(const std::string& label, int points) {
  return label + " for " + std::to_string(points);
}

// What laying `card` makes on the table now, or empty when it makes nothing.
std::string ScoringReason(std::span<const CardCode> peg, int peggingPoint, CardCode card) {
  std::vector<CardCode> laid(peg.begin(), peg.end());
  laid.push_back(card);
  const int count = peggingPoint + match::GetValue(card);
  const scoring::PeggingScore score = scoring::ScorePeggingCard(laid, count, true);
  std::string reason;
  for (const scoring::PeggingItem& item : score.items) {
    if (!reason.empty()) reason += " + ";
    reason += ItemText(item.text, item.point);
  }
  if (count == scoring::kThirtyOne) {
    if (!reason.empty()) reason += " + ";
    reason += ItemText(scoring::kThirtyOneLabel, scoring::kThirtyOnePoints);
  }
  return reason;
}

bool AnyValue(std::span<const CardCode> hand, int value) {
  return std::any_of(hand.begin(), hand.end(),
                     [value](CardCode card) { return match::GetValue(card) == value; });
}

bool HasBonus(const std::vector<Bonus>& bonuses, int index, bool positive) {
  return std::any_of(bonuses.begin(), bonuses.end(), [index, positive](const Bonus& b) {
    return b.index == index && (positive ? b.score > 0 : b.score < 0);
  });
}

// Why a lead was chosen: the bonus it earned, or the penalties of the cards it was chosen over.
std::string LeadReason(const PegWork& work, int index, std::span<const CardCode> hand) {
  const int value = work.cardValues[index];
  if (HasBonus(FindPairs(work), index, true)) return kPairLead;
  if (value == 7 || value == 8) {
    if (AnyValue(hand, 6) || AnyValue(hand, 9)) return kRunLead;
  }
  if (HasBonus(leadPoints(work), index, true)) return kLowLead;
  const bool risky = value == kFive || value == match::kFaceValue;
  if (!risky && (AnyValue(hand, kFive) || AnyValue(hand, match::kFaceValue))) return kAvoidsFifteen;
  return kNothingScores;
}

std::string FollowReason(const PegWork& work, int index) {
  const std::vector<Bonus> twentyOne = playThirteen(work);
  if (!twentyOne.empty() && !HasBonus(twentyOne, index, false)) return kAvoidsThirtyOne;
  return kNothingScores;
}

}  // namespace

DiscardAdvice AdviseDiscard(const DealtHand& hand) {
  const KeepScores scores = ScoreKeeps(hand);
  return {BestDiscard(scores), scores[BestKeep(scores)]};
}

std::optional<PlayAdvice> AdvisePlay(std::span<const CardCode> hand, std::span<const CardCode> peg,
                                     int peggingPoint) {
  // A scratch generator: the Expert never plays at random, but the choice still draws once,
  // and the game's own draws must stay where they are.
  engine::Random scratch;
  const int position = PegAI(hand, peg, peggingPoint, PegRandomChance(kExpert), scratch);
  if (position == kNoPlayableCard) return std::nullopt;
  const CardCode card = hand[position];
  if (std::string scored = ScoringReason(peg, peggingPoint, card); !scored.empty())
    return PlayAdvice{position, scored};
  const PegWork work = FillPegWork(hand, peg, peggingPoint);
  const int index =
      static_cast<int>(std::find(work.locs.begin(), work.locs.end(), position) - work.locs.begin());
  const std::string why = peg.empty() ? LeadReason(work, index, hand) : FollowReason(work, index);
  return PlayAdvice{position, why};
}

}  // namespace opponent
