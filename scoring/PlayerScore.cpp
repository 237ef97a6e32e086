// Adding points: the only way a total grows, and where the game is won.
#include <algorithm>
#include <string>

#include "match/GameManager.h"

namespace match {
namespace {

constexpr double kWonPauseSeconds = 0.2;
constexpr const char* kOutOf = "/121";

}  // namespace

engine::Sequence GameManager::PlayerScore(int i, bool isHuman, int x) {
  int& total = TotalOf(isHuman);
  // Points past the game hole are not pegged, so the points by source add up to the total.
  i = std::clamp(i, 0, std::max(kWinningLine + 1 - total, 0));
  int* bySource[] = {isHuman ? &humanTotalPlay : &compTotalPlay,
                     isHuman ? &humanTotalHand : &compTotalHand,
                     isHuman ? &humanTotalCrib : &compTotalCrib};
  if (x >= kPlayPoints && x <= kCribPoints) *bySource[x] += i;
  total += i;
  recorder.Scored(isHuman, i, x);
  if (total <= kWinningLine) {
    ScoreLabelOf(isHuman)->text = std::to_string(total) + kOutOf;
    co_return;
  }
  ScoreLabelOf(isHuman)->text = std::to_string(kWinningLine + 1) + kOutOf;
  co_await engine::Wait(kWonPauseSeconds);
  // Points that arrive later, from a sequence of a seat, never stop the game end or start it
  // a second time.
  if (gameEndStarted_) co_return;
  gameEndStarted_ = true;
  StopAllSequences();
  StartSequence(GameEndRoutine());
}

}  // namespace match
