// The human's seat.
#include "match/Human.h"

#include <algorithm>

#include "match/CardMoves.h"
#include "match/GameManager.h"
#include "platform/App.h"
#include "platform/SceneObject.h"

namespace match {

// Moves the human's cards between the hand, the two crib slots and the count. A card sent to the
// crib loses humanCard at once and gets cribCard only when it lands; one tapped back loses
// cribCard first and regains humanCard on arrival, so a card on its way carries neither flag.
// Raising handChanged has Player::Update close the gaps in the hand.
void Human::GetCard(Card* received) {
  Player::GetCard(received);
  received->object().SendMessage("FlipFore");
  received->humanCard = true;
}

void Human::Reset() {
  Player::Reset();
  removed = -1;
  crib1 = nullptr;
  crib2 = nullptr;
}

void Human::SendtoCrib(Card* card) {
  card->humanCard = false;
  if (removed == -1) {
    removed = 1;
    nextCribSlot = 0;
    crib1 = card;
  } else {
    nextCribSlot = 1;
    crib2 = card;
  }
  hand.erase(std::remove(hand.begin(), hand.end(), card), hand.end());
  StartSequence(MoveCardtoCrib(card));
}

engine::Sequence Human::MoveCardtoCrib(Card* card) {
  handChanged = true;
  const int slot = nextCribSlot;
  engine::SceneObject& place = gameManager->cribScreen->Child(static_cast<size_t>(slot));
  SlideCard(*card, gameManager->CardSpace(place), kCribMoveSeconds);
  PlayMoveClip();
  card->setOrder(kCribOrder + kCribOrderStep * slot);
  co_await engine::Wait(kCribMoveSeconds);
  card->cribCard = true;
}

void Human::ReturnfromCrib(Card* card) {
  card->cribCard = false;
  StartSequence(MoveCribToHand(card));
}

engine::Sequence Human::MoveCribToHand(Card* card) {
  // Taken before the card joins the hand, so the size is the index it is about to get: with four
  // cards held, slot 4.
  const engine::Vec3 target = SlotPosition(static_cast<int>(hand.size()));
  if (card == crib1 || card == crib2) {
    hand.push_back(card);
    FreeCribSlotOf(card);
  }
  handChanged = true;
  SlideCard(*card, target, kCribMoveSeconds);
  PlayMoveClip();
  co_await engine::Wait(kCribMoveSeconds);
  card->humanCard = true;
}

void Human::RemovefromCrib(Card* card) {
  gameManager->TookMove({IngameSave::Move::Tap, card->cardCode});
  card->cribCard = false;
  FreeCribSlotOf(card);
  auto& cards = *crib;
  const bool wasFull = cards.size() == kCribSize;
  cards.erase(std::remove(cards.begin(), cards.end(), card), cards.end());
  if (wasFull) gameManager->DimCribButton();
  handChanged = true;
  card->humanCard = true;
}

void Human::playPegging(Card* clickedCard, int pegCount) {
  // Stays at WAIT until MoveCardtoPeg has landed the card and the points are counted.
  gameManager->phase = phases::WAIT;
  clickedCard->humanCard = false;
  hand.erase(std::remove(hand.begin(), hand.end(), clickedCard), hand.end());
  gameManager->counted = true;
  // Must precede Player::playPegging, whose sequence shows and scores this total: a ten on 15 has
  // to read 25.
  gameManager->peggingPoint += clickedCard->value;
  Player::playPegging(clickedCard, pegCount);
  handChanged = true;
}

void Human::FreeCribSlotOf(const Card* card) {
  if (card == crib1) {
    crib1 = nullptr;
    // Only slot 0 resets removed. With slot 1 freed it stays 1, so the next card sent still goes
    // to slot 1.
    removed = -1;
  } else if (card == crib2) {
    crib2 = nullptr;
  }
}

}  // namespace match
