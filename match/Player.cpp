// The seat's hand layout and the cards it receives.
#include "match/Player.h"

#include <algorithm>
#include <string>

#include "match/CardMoves.h"
#include "match/GameManager.h"
#include "platform/App.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace match {

// Keeps a seat's cards in their places and carries a played card to the pegging row. Once
// handChanged is raised, the next Update slides the cards to the slots of their indexes, except
// one being dragged, and lowers the flag. A played card's sequence shows the new count, waits for
// the landing and lets the controller score before it reopens the pegging phase.
void Player::Start() {
  crib = &gameManager->crib;
}

void Player::Update() {
  if (!handChanged) return;
  for (size_t i = 0; i < hand.size(); ++i) {
    const int slot = static_cast<int>(i);
    Card* card = hand[i];
    if (card == gameManager->draggedCard) {
      // A drop that is not taken brings the held card to its new slot.
      gameManager->oldPosition = SlotPosition(slot);
      continue;
    }
    SlideCard(*card, SlotPosition(slot), kHandLayoutSeconds);
    // Each card draws above its left neighbour: slot 1 at 33, slot 2 at 36.
    card->setOrder(kHandOrder + kHandOrderStep * slot);
  }
  handChanged = false;
}

void Player::GetCard(Card* received) {
  PutCard(*received, gameManager->CardSpace(*gameManager->topPile));
  ++count_;
  hand.push_back(received);
}

void Player::Reset() {
  count_ = 0;
}

engine::Sequence Player::MoveCardtoHand(int index, bool isHuman) {
  Card* card = hand[static_cast<size_t>(index)];
  co_await StepCard(card, SlotPosition(index), kSlideStepSeconds);
  if (isHuman) card->humanCard = true;
}

void Player::playPegging(Card* clickedCard, int pegCount) {
  clickedCard->setOrder(kPegOrderStep * pegCount);
  StartSequence(MoveCardtoPeg(clickedCard, pegCount));
}

engine::Sequence Player::MoveCardtoPeg(Card* card, int pegCount) {
  engine::SceneObject& o = card->object();
  // Subtracted from the current scale, not multiplied: 1 becomes 0.6, and a second call on the
  // same card would take off another 0.4.
  o.localScale = o.localScale - engine::Vec3{kPegShrink, kPegShrink, 0};
  engine::SceneObject* row = app().scenes().Find("Pegging");
  SlideCard(*card, gameManager->CardSpace(row->Child(static_cast<size_t>(pegCount))),
            kPegMoveSeconds);
  PlayMoveClip();
  gameManager->pegText->text = std::to_string(gameManager->peggingPoint);
  co_await engine::Wait(kPegMoveSeconds);
  // The check runs on this seat, so the controller stopping its own sequences leaves it be.
  co_await gameManager->CalculatePoints();
  gameManager->phase = phases::PEGGING;
}

// At a count of 25 a six still fits, making 31, while a ten does not. An empty hand gives false.
bool Player::CanPeg() const {
  return std::any_of(hand.begin(), hand.end(), [this](const Card* card) {
    return card->value + gameManager->peggingPoint <= kMaxCount;
  });
}

void Player::PlayMoveClip() {
  if (source) source->PlayOneShot(cardMoveClip);
}

engine::Vec3 Player::SlotPosition(int index) const {
  return gameManager->CardSpace(handParent->Child(static_cast<size_t>(index)));
}

}  // namespace match
