// The hint: what the strongest opponent would do in the human's seat, shown on request during the
// crib and the play by raising its cards and a one-line reason above the hand.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Render.h"
#include "platform/Sequence.h"

namespace match {

class Card;
class GameManager;
class IngameButtons;

// The desktop key that asks for a hint.
inline constexpr char kHintKey = 'h';
// How far a hinted card rises out of the hand, in card units, and how fast.
inline constexpr float kHintLift = 0.45f;
inline constexpr float kHintLiftSeconds = 0.15f;

class Hint : public engine::Component {
 public:
  GameManager* gameManager = nullptr;  // wired; read only
  IngameButtons* menu = nullptr;       // wired; no hint while the pause menu is open
  engine::SceneObject* panel = nullptr;
  engine::TextLabel* text = nullptr;

  void Update() override;

  // Shows the hint for the moment, or takes a shown one away; does nothing where no choice is
  // the human's. Changes nothing of the game and draws no random number.
  void Show();
  bool showing() const { return !raised_.empty() || shown_; }

 private:
  // The cards and the line of the current choice; false when there is none.
  bool CribAdvice(std::vector<Card*>& cards, std::string& line) const;
  bool PlayAdvice(std::vector<Card*>& cards, std::string& line) const;
  engine::Sequence Present();
  // The situation the hint was given for is over: a card moved, the turn or the phase changed.
  bool Stale() const;
  void Lift(float to);
  void Hide();

  std::vector<Card*> raised_;
  std::vector<Card*> handAtHint_;
  int phaseAtHint_ = -1;
  size_t pegAtHint_ = 0;
  bool shown_ = false;
  engine::SequenceHandle presenting_;
};

}  // namespace match
