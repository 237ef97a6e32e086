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
  // Plays a card on slot `pegCount` after a moment's thought. Asked only when a card fits;
  // with none that fits it does nothing, so the play can say go.
  void CompPegging(int pegCount);
  // The card the AI chooses, or none when no card fits the count.
  Card* ChoosePeg();

 private:
  engine::Sequence MoveCardsToCrib(Card* first, Card* second);
  engine::Sequence CardFade(Card* card);
  engine::Sequence WaitingToPegging(double thinking, int pegCount);
};

}  // namespace match
