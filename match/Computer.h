// The computer's seat: dealt cards slide face down to its hand; its two discards fly away fading.
#pragma once

#include "match/Player.h"

namespace opponent {
class AI;
}

namespace match {

class Computer : public Player {
 public:
  opponent::AI* AIScript = nullptr;         // wired
  engine::SceneObject* cribloc1 = nullptr;  // where the first crib card flies to
  engine::SceneObject* cribloc2 = nullptr;

  void GetCard(Card* received) override;
  // Asks the AI for two cards, appends them to the crib at once and sends them on their way.
  void CompSendToCrib();

 private:
  engine::Sequence MoveCardsToCrib(Card* first, Card* second);
  engine::Sequence CardFade(Card* card);
};

}  // namespace match
