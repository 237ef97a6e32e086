// The human's own count closed: the hand, then the human's crib, each ended by the submit.
#include "match/GameManager.h"
#include "platform/App.h"
#include "platform/SceneObject.h"
#include "scoring/Muggins.h"

namespace match {
namespace {

constexpr double kStepSeconds = 0.5;
// One claimed combination stays a little longer than one of the automatic show.
constexpr double kCombinationSeconds = 1.0;

}  // namespace

engine::Sequence GameManager::CribSelfCountPhase() {
  phase = phases::WAIT;
  selfCountScreen->SetActive(false);
  co_await RemainingOf(false);
  if (!humanCrib) {
    // The computer's hand is counted next, and books the hands of both.
    phase = phases::HANDCOUNT2;
    co_return;
  }
  BookSegment(endTextHumHand, endTextCompHand);
  ResetTmpScores();
  MoveHandsAway();
  GrowCompHand();
  co_await engine::Wait(kStepSeconds);
  PlaceHumanCrib();
  co_await engine::Wait(kStepSeconds);
  selfCountScreen->SetActive(true);
  selfCountScript->StartOfHandCount(true);
  phase = phases::SELFCOUNTCRIB;
}

engine::Sequence GameManager::CribSelfCountEnd() {
  phase = phases::WAIT;
  selfCountScreen->SetActive(false);
  co_await RemainingOf(true);
  // Under muggins the computer's crib points are the ones the human missed.
  BookSegment(endTextHumCrib, endTextCompCrib);
  WriteRoundTotals();
  StartSequence(RoundEndStartEffect());
}

engine::Sequence GameManager::RemainingOf(bool isCrib) {
  if (muggins) {
    co_await selfCountScript->RemainingMuggins(isCrib);
  } else {
    co_await selfCountScript->RemainingNoMuggins(isCrib);
  }
}

engine::Sequence GameManager::MugginsCountEffects(const std::vector<Card*>& list, int point,
                                                  const std::string& text, bool forHuman,
                                                  bool isCrib) {
  ShowCombination(list, BubblePoints(point), text, forHuman);
  co_await PlayerScore(point, forHuman, isCrib ? kCribPoints : kHandPoints);
  co_await engine::Wait(kCombinationSeconds);
}

}  // namespace match
