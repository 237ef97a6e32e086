// The score of each card laid in the play, its bubbles, and the "GO" of a side that cannot lay.
#include <string>
#include <vector>

#include "match/Computer.h"
#include "match/GameManager.h"
#include "match/Human.h"
#include "platform/Animator.h"
#include "platform/SceneObject.h"
#include "scoring/PeggingScore.h"

namespace match {
namespace {

constexpr double kGoShownSeconds = 1.0;
constexpr const char* kGoCall = "GO";

}  // namespace

// Awards the last laid card item by item and asks GameWon after each one. With 5, 5, 5 on a count
// of 15, the three of a kind is shown first and the fifteen after it. A win ends the routine early
// and skips the remaining items and the pin move.
engine::Sequence GameManager::CalculatePoints() {
  phase = phases::WAIT;
  const bool cardsRemain = !humanScript->hand.empty() || !compScript->hand.empty();
  // Scoring started twice for one card scores it once.
  if (!counted) co_return;
  // Order matters here: the scorer works backwards from the last element, which has to be the card
  // just laid.
  std::vector<CardCode> laid;
  laid.reserve(peg.size());
  for (const Card* card : peg)
    laid.push_back(card->GetCardCode());
  const scoring::PeggingScore score = scoring::ScorePeggingCard(laid, peggingPoint, cardsRemain);
  for (const scoring::PeggingItem& item : score.items) {
    co_await PeggingEffects(item.point, item.text);
    if (GameWon()) co_return;
  }
  if (score.thirtyOne) {
    co_await PeggingFull();
    if (GameWon()) co_return;
  }
  counted = false;
  co_await MovePins(lastPlayerHum);
}

// `text` is a view; the caller's `score` holds the string and stays alive while it waits for this
// sequence.
engine::Sequence GameManager::PeggingEffects(int point, std::string_view text) {
  PlayClip(bubbleClip);
  // Both sides' pegging points rise at the count.
  ShowBubble(lastPlayerHum, text, std::to_string(point) + "P", *pegPointLoc, "bubbleUp");
  co_await PlayerScore(point, lastPlayerHum, kPlayPoints);
}

engine::Sequence GameManager::GoEffects(bool forHuman) {
  PlayClip(goClip);
  ShowBubble(forHuman, "", kGoCall, forHuman ? *humPointLoc : *compPointLoc,
             forHuman ? "bubbleUp" : "bubbleDown");
  co_await engine::Wait(kGoShownSeconds);
}

// Both texts are written on each call, so the empty type passed with "GO" removes the label of an
// earlier award.
void GameManager::ShowBubble(bool isHuman, std::string_view type, const std::string& point,
                             const SceneObject& at, const char* trigger) {
  (isHuman ? bubbleTypeHum : bubbleTypeComp)->text = std::string(type);
  (isHuman ? bubblePointHum : bubblePointComp)->text = point;
  SceneObject* bubble = isHuman ? bubbleHum : bubbleComp;
  const engine::Vec3 place = at.WorldPosition();
  bubble->SetWorldPosition({place.x, place.y, 0});
  bubble->GetComponent<engine::Animator>()->SetTrigger(trigger);
}

}  // namespace match
