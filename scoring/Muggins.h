// The human's own count of a hand or the crib: raise the cards of a combination, take its points.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/Component.h"
#include "platform/Sequence.h"
#include "scoring/HandScorer.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace match {
class Card;
class GameManager;
}  // namespace match

namespace scoring {

class PinMover;

// The hand or crib and the starter: the cards a self-count offers.
inline constexpr size_t kSelfCountCards = 5;

class Muggins : public engine::Component {
 public:
  engine::SceneObject* selfCountScreen = nullptr;
  engine::SpriteRenderer* getPointsButton = nullptr;
  engine::TextLabel* getPointsText = nullptr;
  engine::TextLabel* titleText = nullptr;    // says whether the hand or the crib is counted
  engine::TextLabel* claimedText = nullptr;  // the points taken so far in this count
  match::GameManager* gameManager = nullptr;
  PinMover* pinMover = nullptr;
  size_t pos = 0;                          // the item of listPoints the raised cards make
  std::vector<match::Card*> hand;          // the four cards in card order, then the starter
  std::array<bool, kSelfCountCards> up{};  // entry i: hand[i] is raised
  std::vector<match::Card*> tmpHand;       // the cards that take a tap now
  std::vector<Point> listPoints;           // the combinations not claimed yet, in order
  std::vector<match::Card*> newHand;       // the raised cards, in card order
  bool canClick = true;

  // Watches the get-points button and claims the combination the raised cards make.
  void Update() override;

  // Opens the count of the human's hand, or of the crib when `crib`.
  void StartOfHandCount(bool crib);
  // A tap on a card: a card of the count goes up, or down again when it is up.
  void HandCount(match::Card* clickedCard);
  // After the submit: every combination left goes to the computer, or to the human.
  engine::Sequence RemainingMuggins(bool isCrib);
  engine::Sequence RemainingNoMuggins(bool isCrib);

 private:
  void CardMoved();
  void LightButton(bool lit);
  void Claim();
  engine::Sequence MoveCardUp(match::Card* card);
  engine::Sequence MoveCardDown(match::Card* card);
  engine::Sequence WaitAndDown(std::vector<match::Card*> cards);
  engine::Sequence Remaining(bool isCrib, bool toHuman);
  engine::Sequence MoveCard(match::Card* card, float rise);
  void ShowClaimed();
  int IndexOf(const match::Card* card) const;

  int claimed_ = 0;
};

}  // namespace scoring
