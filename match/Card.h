// One card of the deck in the scene: its identity, its touch flags, its draw order and motions.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "look/Cards.h"
#include "match/CardCode.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Render.h"

namespace match {

class Card : public engine::Component {
 public:
  engine::Animator* anim = nullptr;
  cardType type = cardType::CLUB;
  int value = 0;
  int cardNumber = 0;
  int order = 0;
  bool isJack = false;
  engine::Vec3 startLoc{-100, 0, 0};  // the off-table pile
  bool humanCard = false;             // in the human's hand: may be picked up
  bool cribCard = false;              // one of the human's two crib cards: may be taken back
  int cardCode = 0;
  engine::SceneObject* card = nullptr;        // the body
  engine::SceneObject* foreground = nullptr;  // the face
  engine::SpriteRenderer* whiteRender = nullptr;
  engine::SpriteRenderer* smallRender = nullptr;
  engine::SpriteRenderer* bigRender = nullptr;
  engine::SpriteRenderer* bgRender = nullptr;
  engine::SpriteRenderer* shadowRender = nullptr;
  engine::TextLabel* meshRender = nullptr;
  engine::TextLabel* textMesh = nullptr;
  std::shared_ptr<const engine::Sprite> shadowSprite;

  void SetCard(cardType rtype, int rcardNumber, std::string_view stype, int rcardCode,
               int symbolVersion, int cardBackVersion);
  void Generate(std::string_view type, std::string_view number, int symbolVersion,
                int cardBackVersion);

  cardType GetCardType() const { return type; }
  int GetCardValue() const { return value; }
  int GetCardNumber() const { return cardNumber; }
  bool GetJack() const { return isJack; }
  int GetCardCode() const { return cardCode; }

  void FlipFore();
  void FlipBack();
  void FlipForeFast();
  void FlipBackFast();
  void setOrder(int rorder);
  void MakeDraggable();
  void StopDraggable();
  void CardCountUp();
  void CardCountDown();
  void NoonesCard();
  void GotoPile();

  bool OnMessage(std::string_view message) override;

  // True when the face is towards the player (read from the body, as the flips leave it).
  bool FaceUp() const;

  static constexpr int kDraggedOrder = 300;

 private:
  void PlaceCourt(engine::SpriteRenderer& court, const look::FaceLayout& layout, bool red);
};

}  // namespace match
