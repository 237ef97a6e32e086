// The computer's decisions in the scene: its two crib cards and its pegging card, by difficulty.
#pragma once

#include <vector>

#include "opponent/Discard.h"
#include "platform/Component.h"

namespace match {
class Card;
class Computer;
class GameManager;
}  // namespace match

namespace opponent {

class AI : public engine::Component {
 public:
  match::GameManager* gameManager = nullptr;  // wired; read for dif, peggingPoint and peg
  match::Computer* compScript = nullptr;      // wired; read for its hand
  int dif = 0;
  int aiPegRandomChance = 0;   // percent
  int aiCribRandomChance = 0;  // percent

  void Start() override;

  // The positions in `handObjects` (six cards) of the two to lay away. A random pair comes in
  // the order drawn; `dealer` does not change the choice.
  Discard CalculateCribDiscard(const std::vector<match::Card*>& handObjects, bool dealer);

  // The position in the computer's hand of the card to play. Ask only when one of its cards can
  // be played: a random choice draws until it finds one.
  int PegAI();
};

}  // namespace opponent
