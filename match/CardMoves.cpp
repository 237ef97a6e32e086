// Card moves shared by the controller and the seats.
#include "match/CardMoves.h"

#include "platform/App.h"
#include "platform/SceneObject.h"

namespace match {
namespace {

constexpr float kStep = 1.0f;  // units per step of a card sliding a unit at a time

}  // namespace

void PutCard(Card& card, engine::Vec3 place) {
  card.app().tweens().KillAll(card.object());
  card.object().localPosition = place;
}

engine::TweenHandle SlideCard(Card& card, engine::Vec3 place, float seconds) {
  card.app().tweens().KillAll(card.object());
  return card.app().tweens().MoveTo(card.object(), place, seconds);
}

engine::Sequence StepCard(Card* card, engine::Vec3 place, double stepSeconds) {
  card->app().tweens().KillAll(card->object());
  engine::SceneObject& o = card->object();
  while ((place - o.localPosition).Length() > kStep) {
    const engine::Vec3 way = place - o.localPosition;
    o.localPosition = o.localPosition + way * (kStep / way.Length());
    co_await engine::Wait(stepSeconds);
  }
  o.localPosition = place;
}

void TintBackAndShadow(Card& card, engine::Color colour) {
  card.bgRender->color = colour;
  card.shadowRender->color = colour;
}

}  // namespace match
