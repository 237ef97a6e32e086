// The card template and its motions.
#include "match/CardTemplate.h"

#include <cmath>
#include <memory>
#include <utility>

#include "look/Cards.h"
#include "match/Card.h"
#include "platform/Animator.h"
#include "platform/App.h"
#include "platform/Physics2D.h"
#include "platform/Render.h"

namespace match {
namespace {

constexpr engine::Vec3 kShadowOffset{0.05f, -0.09f, 0};
constexpr float kFaceUpY = 0;
constexpr float kFaceDownY = 180;
// The body holds the face, back and shadow; the face its rank, suits, mirrored index and court.
constexpr size_t kBodyParts = 3;
constexpr size_t kFaceParts = 6;
// Red is at its full 255, which is why Pulse blends only green and blue.
const engine::Color kCountTint = engine::Color::FromBytes(255, 244, 200);

engine::SpriteRenderer& AddSprite(engine::SceneObject& object, engine::DrawLayer layer) {
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.layer = layer;
  return sprite;
}

// Shows the face or the back as the body's turn about the vertical axis dictates.
void ShowSide(engine::SceneObject& body, float y) {
  // Child 0 is the face and child 1 the back, in the order Build adds them. The shadow, child 2,
  // is left alone and so shows on both sides.
  bool faceUp = FacesViewer(y);
  body.Child(0).SetActive(faceUp);
  body.Child(1).SetActive(!faceUp);
}

// Both flip speeds end at the same angle and side. The slow one starts from the body's present
// angle, so a flip that interrupts another carries on from where that one stood.
void TurnTo(engine::Animator& anim, float targetY, bool slow) {
  engine::SceneObject& body = anim.object();
  engine::App& app = anim.app();
  // Earlier tweens on the body end first; otherwise an unfinished flip could go on writing the
  // angle against this one.
  app.tweens().KillAll(body);
  if (!slow) {
    body.localEulerAngles.y = targetY;
    ShowSide(body, targetY);
    return;
  }
  engine::SceneObject* target = &body;
  app.tweens().Value(
      body.localEulerAngles.y, targetY, kFlipSeconds,
      [target](float y) {
        // The side is decided again at every value of the turn, so face and back swap when the
        // body is edge-on: at 80 degrees the face shows, at 100 the back.
        target->localEulerAngles.y = y;
        ShowSide(*target, y);
      },
      engine::Ease::Default, &body);
}

// Two tweens run side by side, one on the body's scale and one on the face's colour. Two ping-pong
// loops of 0.16 s go out and back, so size and colour return to their start after about 0.32 s.
void Pulse(engine::Animator& anim) {
  engine::SceneObject& body = anim.object();
  engine::App& app = anim.app();
  app.tweens()
      .ScaleTo(body, {kCountScale, kCountScale, 1}, kCountPulseSeconds)
      .SetLoops(2, engine::LoopType::PingPong);
  auto* face = body.Child(0).GetComponent<engine::SpriteRenderer>();
  app.tweens()
      .Value(
          0, 1, kCountPulseSeconds,
          [face](float t) {
            // At t = 0 the face is plain white; at t = 1 green is 244/255, about 0.96, and blue
            // 200/255, about 0.78.
            face->color = {1, engine::Lerp(1, kCountTint.g, t), engine::Lerp(1, kCountTint.b, t),
                           1};
          },
          engine::Ease::Default, &body)
      .SetLoops(2, engine::LoopType::PingPong);
}

// Each motion works only on the animator handed to it and keeps no card of its own, which is what
// lets one table serve the whole deck.
std::shared_ptr<engine::Animator::TriggerTable> CardMotions() {
  auto motions = std::make_shared<engine::Animator::TriggerTable>();
  motions->Add("flipFore", [](engine::Animator& a) { TurnTo(a, kFaceUpY, true); });
  motions->Add("flipBack", [](engine::Animator& a) { TurnTo(a, kFaceDownY, true); });
  motions->Add("flipForeFast", [](engine::Animator& a) { TurnTo(a, kFaceUpY, false); });
  motions->Add("flipBackFast", [](engine::Animator& a) { TurnTo(a, kFaceDownY, false); });
  // Only the body grows while a card is held. The collider sits on the root, so the touch area
  // keeps its size.
  motions->Add("makeBigger", [](engine::Animator& a) {
    a.app().tweens().ScaleTo(a.object(), {kHeldScale, kHeldScale, 1}, kHoldScaleSeconds);
  });
  motions->Add("makeSmaller", [](engine::Animator& a) {
    a.app().tweens().ScaleTo(a.object(), {1, 1, 1}, kHoldScaleSeconds);
  });
  motions->Add("count", Pulse);
  return motions;
}

// The root carries the collider and the Card and is what slides across the table; the body below
// it turns and scales. Keeping them apart lets a card flip while it travels. The order of the
// AddChild calls fixes the child indices that ShowSide and Pulse use, so a new part belongs after
// the existing ones.
void Build(engine::SceneObject& root, std::shared_ptr<engine::Animator::TriggerTable> motions) {
  root.SetTag("Card");
  root.AddComponent<engine::BoxCollider2D>(
      engine::Vec2{look::kCardWorldWidth, look::kCardWorldHeight});
  engine::SceneObject& body = root.AddChild("Body");
  // kBodyParts and kFaceParts must keep in step with the number of AddChild calls on the body and
  // the face.
  body.ReserveChildren(kBodyParts);
  engine::SceneObject& face = body.AddChild("Face");
  face.ReserveChildren(kFaceParts);
  AddSprite(face, engine::DrawLayer::Card);
  auto& rank = face.AddChild("Rank").AddComponent<engine::TextLabel>();
  rank.layer = engine::DrawLayer::Card;
  AddSprite(face.AddChild("BigSuit"), engine::DrawLayer::Card);
  AddSprite(face.AddChild("SmallSuit"), engine::DrawLayer::Card);
  // The same index turned upside down in the opposite corner, as on a real card.
  engine::SceneObject& rankMirror = face.AddChild("RankMirror");
  rankMirror.localEulerAngles = {0, 0, 180};
  rankMirror.AddComponent<engine::TextLabel>().layer = engine::DrawLayer::Card;
  engine::SceneObject& suitMirror = face.AddChild("SmallSuitMirror");
  suitMirror.localEulerAngles = {0, 0, 180};
  AddSprite(suitMirror, engine::DrawLayer::Card);
  // Jacks, queens and kings wear their emblem above the large suit.
  AddSprite(face.AddChild("Court"), engine::DrawLayer::Card);
  AddSprite(body.AddChild("Back"), engine::DrawLayer::Card);
  // Shadows lie on the layer below the cards, so a card never darkens the one beneath it.
  engine::SceneObject& shadow = body.AddChild("Shadow");
  shadow.localPosition = kShadowOffset;
  AddSprite(shadow, engine::DrawLayer::Default).order = 1;
  auto& anim = body.AddComponent<engine::Animator>();
  anim.ShareTriggers(std::move(motions));
  // The angle and the visible side are set directly below to agree with this state, so a new card
  // starts face down without a turn.
  anim.SetState("flipBackFast");
  ShowSide(body, kFaceDownY);
  body.localEulerAngles.y = kFaceDownY;
  root.AddComponent<Card>();
}

}  // namespace

// The cosine's sign makes whole turns irrelevant: 0 and 360 degrees both show the face, 180 and
// -180 the back, with no need to bring the angle into a range first.
bool FacesViewer(float turnDegrees) {
  constexpr float kRadiansPerDegree = 3.14159265f / 180.0f;
  return std::cos(turnDegrees * kRadiansPerDegree) > 0;
}

// The deck's cards share one set of motions.
void RegisterCardTemplate(engine::Resources& resources) {
  // The capture runs CardMotions once, at registration. The builder then holds the table and
  // passes a shared pointer to it on to each card it builds.
  resources.RegisterPrefab(kCardTemplate, [motions = CardMotions()](engine::SceneObject& root) {
    Build(root, motions);
  });
}

}  // namespace match
