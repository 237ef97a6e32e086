// The ways the match moves a card: at once, by a tween, or a unit at a time.
#pragma once

#include "match/Card.h"
#include "platform/Math.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"

namespace match {

// Puts a card at a place in the space of "Cards" at once, ending any slide it was on.
void PutCard(Card& card, engine::Vec3 place);

// Tweens a card to a place in the space of "Cards", replacing any slide it was on.
engine::TweenHandle SlideCard(Card& card, engine::Vec3 place, float seconds);

// Moves a card one unit straight towards a place and waits `stepSeconds`, again and again, until
// it is within a unit; then puts it exactly there.
engine::Sequence StepCard(Card* card, engine::Vec3 place, double stepSeconds);

// The colour of a card's back and shadow; the computer's crib cards fade out through it.
void TintBackAndShadow(Card& card, engine::Color colour);

}  // namespace match
