// Adding points: the only way a total grows, and where the game is won.
#include <string>

#include "match/GameManager.h"

namespace match {
namespace {

constexpr double kWonPauseSeconds = 0.2;
constexpr const char* kOutOf = "/121";

}  // namespace

engine::Sequence GameManager::PlayerScore(int i, bool isHuman, int x) {
  int* bySource[] = {isHuman ? &humanTotalPlay : &compTotalPlay,
                     isHuman ? &humanTotalHand : &compTotalHand,
                     isHuman ? &humanTotalCrib : &compTotalCrib};
  if (x >= kPlayPoints && x <= kCribPoints) *bySource[x] += i;
  int& total = TotalOf(isHuman);
  total += i;
  if (total <= kWinningLine) {
    ScoreLabelOf(isHuman)->text = std::to_string(total) + kOutOf;
    co_return;
  }
  ScoreLabelOf(isHuman)->text = std::to_string(kWinningLine + 1) + kOutOf;
  co_await engine::Wait(kWonPauseSeconds);
  StopAllSequences();
  // FIXME: the game end (the final pin move, experience, coins and the end screen) starts here;
  // until it exists the frame tick's guard holds the match in GAMEEND.
}

}  // namespace match
