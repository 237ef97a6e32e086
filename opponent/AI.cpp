// The AI component: the discard and pegging rules applied to the cards on the table.
#include "opponent/AI.h"

#include "match/Card.h"
#include "match/Computer.h"
#include "match/GameManager.h"
#include "opponent/Chance.h"
#include "opponent/PegAI.h"
#include "platform/App.h"

namespace opponent {
namespace {

// Passes the scene's cards to the opponent's choice rules as plain codes, in hand order, so the
// positions that come back fit the same hand. Start turns the controller's difficulty into two
// percentages once; later choices reuse them.
std::vector<CardCode> CodesOf(const std::vector<match::Card*>& cards) {
  std::vector<CardCode> codes;
  codes.reserve(cards.size());
  for (const match::Card* card : cards)
    codes.push_back(card->GetCardCode());
  return codes;
}

}  // namespace

void AI::Start() {
  dif = gameManager->dif;
  aiCribRandomChance = CribRandomChance(dif);
  aiPegRandomChance = PegRandomChance(dif);
}

Discard AI::CalculateCribDiscard(const std::vector<match::Card*>& handObjects, bool /*dealer*/) {
  DealtHand hand{};
  // Cards beyond the sixth are ignored, and with fewer than six the remaining places keep their
  // default code.
  for (size_t i = 0; i < hand.size() && i < handObjects.size(); ++i)
    hand[i] = handObjects[i]->GetCardCode();
  return opponent::CalculateCribDiscard(hand, aiCribRandomChance, app().random());
}

int AI::PegAI() {
  return opponent::PegAI(CodesOf(compScript->hand), CodesOf(gameManager->peg),
                         gameManager->peggingPoint, aiPegRandomChance, app().random());
}

}  // namespace opponent
