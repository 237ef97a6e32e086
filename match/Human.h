// The human's seat: the cards the touch input hands it, to and from the two crib slots.
#pragma once

#include "match/Player.h"

namespace match {

class Human : public Player {
 public:
  int removed = -1;      // -1 while crib slot 0 is free, 1 while it is taken
  int nextCribSlot = 0;  // the crib slot (0 or 1) the card being sent goes to
  Card* crib1 = nullptr;
  Card* crib2 = nullptr;

  void GetCard(Card* received) override;
  void Reset() override;
  // A tapped or dropped hand card goes to its crib slot; the crib handler appends it to the crib.
  void SendtoCrib(Card* card);
  // A tapped crib card goes back to the right end of the hand.
  void ReturnfromCrib(Card* card);
  // A crib card dragged down into the hand leaves the crib at once; the drag places it.
  void RemovefromCrib(Card* card);
  // The human's chosen card goes on the count; the pegging handler appends it to `peg`.
  void playPegging(Card* clickedCard, int pegCount) override;

 private:
  engine::Sequence MoveCardtoCrib(Card* card);
  engine::Sequence MoveCribToHand(Card* card);
  void FreeCribSlotOf(const Card* card);
};

// Seconds of a card's move between the hand and a crib slot; crib slot draw orders.
inline constexpr float kCribMoveSeconds = 0.4f;
inline constexpr int kCribOrder = 60;
inline constexpr int kCribOrderStep = 5;

}  // namespace match
