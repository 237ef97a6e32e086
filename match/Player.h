// A seat at the table: one side's hand, laid out again whenever it changes.
#pragma once

#include <memory>
#include <vector>

#include "match/Card.h"
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace match {

class GameManager;

class Player : public engine::Component {
 public:
  std::vector<Card*> hand;                                // in slot order
  bool handChanged = false;                               // lay the hand out in the next frame step
  engine::SceneObject* handParent = nullptr;              // child i is the place of hand[i]
  GameManager* gameManager = nullptr;                     // wired
  std::shared_ptr<const engine::AudioClip> cardMoveClip;  // played when a card lands
  engine::AudioSource* source = nullptr;

  void Start() override;
  void Update() override;

  virtual void GetCard(Card* received);
  virtual void Reset();
  // Slides hand[index] to its slot, a unit at a time.
  engine::Sequence MoveCardtoHand(int index, bool isHuman);
  // Lays a card on slot `pegCount` of the pegging row.
  virtual void playPegging(Card* clickedCard, int pegCount);
  // The seat holds a card that keeps the running count at 31 or below.
  virtual bool CanPeg() const;

  int count() const { return count_; }

 protected:
  void PlayMoveClip();
  // The place of slot `index` in the space of the cards.
  engine::Vec3 SlotPosition(int index) const;

  std::vector<Card*>* crib = nullptr;  // the controller's crib, shared

 private:
  engine::Sequence MoveCardtoPeg(Card* card, int pegCount);

  int count_ = 0;  // cards received since the last Reset
};

// Seconds of the tween that lays a hand out, and of one step of a card's slide.
inline constexpr float kHandLayoutSeconds = 1.0f;
inline constexpr double kSlideStepSeconds = 0.005;
// Draw orders: the hand's cards, 30 + 3 per slot.
inline constexpr int kHandOrder = 30;
inline constexpr int kHandOrderStep = 3;
// A card on the pegging row is this much smaller, and draws at twice its place in the row.
inline constexpr float kPegShrink = 0.4f;
inline constexpr int kPegOrderStep = 2;
inline constexpr float kPegMoveSeconds = 1.0f;
inline constexpr int kMaxCount = 31;

}  // namespace match
