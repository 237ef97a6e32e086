// The computer's seat.
#include "match/Computer.h"

#include <algorithm>

#include "match/CardMoves.h"
#include "match/GameManager.h"
#include "opponent/AI.h"
#include "platform/App.h"

namespace match {
namespace {

constexpr double kCribDelaySeconds = 0.3;
constexpr float kCribFlightSeconds = 1.5f;
constexpr double kSecondCardDelaySeconds = 0.1;
constexpr double kCloseUpDelaySeconds = 0.5;
constexpr float kFadeStep = 0.015f;
constexpr double kFadeStepSeconds = 0.01;
constexpr float kFadeEnd = 0.15f;
constexpr float kFewestThinkingSeconds = 0.5f;
constexpr float kMostThinkingSeconds = 1.5f;

}  // namespace

void Computer::GetCard(Card* received) {
  Player::GetCard(received);
  // The position is worked out after the base class has taken the card, so the order of these two
  // calls matters.
  StartSequence(MoveCardtoHand(count() - 1, false));
}

void Computer::CompSendToCrib() {
  // The two results are positions in the hand and are used unchecked, so they must differ and lie
  // within it.
  const auto positions = AIScript->CalculateCribDiscard(hand, false);
  // A random discard comes in the order drawn: the smaller position is not always first.
  const size_t lo = static_cast<size_t>(std::min(positions[0], positions[1]));
  const size_t hi = static_cast<size_t>(std::max(positions[0], positions[1]));
  // The pointers are taken before the erasing below, which shifts positions in the hand.
  Card* first = hand[lo];
  Card* second = hand[hi];
  crib->push_back(first);
  crib->push_back(second);
  StartSequence(MoveCardsToCrib(first, second));
  // The higher position goes first. With 1 and 4, erasing 4 leaves 1 valid, while erasing 1 first
  // would move the other card to 3.
  hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(hi));
  hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(lo));
}

// The crib already holds both cards; this is only their motion. The first leaves at 0.3 s, the
// second at 0.4 s, and handChanged is set at 0.9 s, while both 1.5 s flights are still under way.
engine::Sequence Computer::MoveCardsToCrib(Card* first, Card* second) {
  co_await engine::Wait(kCribDelaySeconds);
  SlideCard(*first, gameManager->CardSpace(*cribloc1), kCribFlightSeconds);
  StartSequence(CardFade(first));
  PlayMoveClip();
  co_await engine::Wait(kSecondCardDelaySeconds);
  SlideCard(*second, gameManager->CardSpace(*cribloc2), kCribFlightSeconds);
  StartSequence(CardFade(second));
  PlayMoveClip();
  co_await engine::Wait(kCloseUpDelaySeconds);
  handChanged = true;
}

// Alpha falls from 1 in steps of 0.015 while it is at least 0.15: 57 tints, the last at about
// 0.16, then a jump to 0. At 0.01 s a step the card is gone long before its flight ends.
engine::Sequence Computer::CardFade(Card* card) {
  float alpha = 1;
  do {
    TintBackAndShadow(*card, engine::kWhite.WithAlpha(alpha));
    alpha -= kFadeStep;
    co_await engine::Wait(kFadeStepSeconds);
  } while (alpha >= kFadeEnd);
  TintBackAndShadow(*card, engine::kWhite.WithAlpha(0));
  co_await engine::Wait(kFadeStepSeconds);
}

void Computer::CompPegging(int pegCount) {
  // With no card that fits, the phase stays untouched and no sequence starts.
  if (!CanPeg()) return;
  gameManager->phase = phases::WAIT;
  const double thinking = app().random().Range(kFewestThinkingSeconds, kMostThinkingSeconds);
  StartSequence(WaitingToPegging(thinking, pegCount));
}

Card* Computer::ChoosePeg() {
  // The AI's random choice draws until a card fits, so it is never asked when none does.
  if (!CanPeg()) return nullptr;
  return hand[static_cast<size_t>(AIScript->PegAI())];
}

engine::Sequence Computer::WaitingToPegging(double thinking, int pegCount) {
  gameManager->phase = phases::WAIT;
  // ChoosePeg gives null when nothing fits; the lines below use the card unchecked and rely on the
  // CanPeg test in CompPegging.
  Card* card = ChoosePeg();
  // The card counts at once, before it is seen to move.
  gameManager->peggingPoint += card->value;
  gameManager->peg.push_back(card);
  gameManager->recorder.Laid(false, card->cardCode);
  gameManager->counted = true;
  // During this wait the card is in both the peg list and the hand, so code that reads the hand
  // meanwhile still finds it.
  co_await engine::Wait(thinking);
  // Removal goes by pointer, so it does not depend on the card's position after the wait.
  hand.erase(std::remove(hand.begin(), hand.end(), card), hand.end());
  card->object().localEulerAngles = {};
  card->FlipFore();
  Player::playPegging(card, pegCount);
}

}  // namespace match
