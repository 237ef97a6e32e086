// The match controller's play: turns, go, 31, the last card, and the hands laid out for the show.
#include <algorithm>
#include <limits>

#include "look/Cards.h"
#include "match/CardMoves.h"
#include "match/Computer.h"
#include "match/GameManager.h"
#include "match/Human.h"
#include "platform/App.h"
#include "platform/SceneObject.h"
#include "scoring/ScoreLabels.h"

namespace match {
namespace {

constexpr int kHumanSide = 0;
constexpr int kCompSide = 1;

// The cards of the count wait a moment, then slide off to the right a step at a time.
constexpr double kClearDelaySeconds = 1.0;
constexpr float kClearStep = 0.75f;
constexpr double kClearStepSeconds = 0.001;

// The show's layout: the hands grow back from the row's size, the computer's a little less and
// a little below its slots; the crib waits off the table, face up.
constexpr float kHumanShowGrowth = 0.4f;
constexpr float kCompShowGrowth = 0.1f;
constexpr float kCompShowDrop = 2.5f;
constexpr engine::Vec3 kCribWaiting{100, 100, 0};
constexpr size_t kShownCards = 4;
constexpr int kShowOrder = 20;
constexpr int kShowOrderStep = 3;

// Card order, highest first: number, then suit S, H, D, C.
bool CardOrderGreater(const Card* a, const Card* b) {
  return CardOrderLess(b->GetCardCode(), a->GetCardCode());
}

bool CardOrderLower(const Card* a, const Card* b) {
  return CardOrderLess(a->GetCardCode(), b->GetCardCode());
}

const std::vector<Card*>& HandOf(const GameManager& gm, bool human) {
  return human ? gm.humanScript->hand : gm.compScript->hand;
}

void Grow(Card& card, float by) {
  card.object().localScale = card.object().localScale + engine::Vec3{by, by, 0};
}

}  // namespace

void GameManager::PeggingPhase() {
  if (humanScript->hand.empty() && compScript->hand.empty()) {
    StartSequence(PeggingEnd());
    return;
  }
  if (humanTurn) {
    if (!humanScript->CanPeg()) {
      StartSequence(PeggingGo(kHumanSide));
      return;
    }
    Card* card = clickedCard;
    if (!card || !card->humanCard) return;
    if (card->value + peggingPoint > kMaxCount) {
      PutCard(*card, oldPosition);  // refused: the human keeps the turn
      return;
    }
    TookMove({IngameSave::Move::Tap, card->cardCode});
    const int slot = peggingCount++;
    recorder.Laid(true, card->cardCode);
    humanScript->playPegging(card, slot);
    peg.push_back(card);
    SwitchPlayers();
    lastPlayerHum = true;
  } else if (compTurn) {
    if (!compScript->CanPeg()) {
      StartSequence(PeggingGo(kCompSide));
      return;
    }
    const int slot = peggingCount++;
    compScript->CompPegging(slot);
    SwitchPlayers();
    lastPlayerHum = false;
  }
}

void GameManager::SwitchPlayers() {
  // A side that has said go sits out the rest of the series.
  if (humanGo) {
    compTurn = true;
  } else if (compGo) {
    humanTurn = true;
  } else {
    humanTurn = !humanTurn;
    compTurn = !compTurn;
  }
}

engine::Sequence GameManager::PeggingGo(int owner) {
  phase = phases::WAIT;
  const bool human = owner == kHumanSide;
  if (human ? compGo : humanGo) {
    // Neither side can lay: the last card's side takes the go and the other leads from 0.
    humanGo = false;
    compGo = false;
    peggingCount = 0;
    peggingPoint = 0;
    const bool last = lastPlayerHum;
    humanTurn = !last;
    compTurn = last;
    if (!HandOf(*this, last).empty()) co_await GoEffects(last);
    co_await PeggingEffects(scoring::kGoPoints, scoring::kGoLabel);
    if (GameWon()) co_return;
    co_await MovePins(lastPlayerHum);
    co_await MovePeggings();
    phase = phases::PEGGING;
    co_return;
  }
  (human ? humanGo : compGo) = true;
  humanTurn = !human;
  compTurn = human;
  // A side without cards says go without a word.
  if (!HandOf(*this, human).empty()) co_await GoEffects(human);
  phase = phases::PEGGING;
}

engine::Sequence GameManager::PeggingFull() {
  peggingCount = 0;
  peggingPoint = 0;
  humanGo = false;
  compGo = false;
  phase = phases::WAIT;
  co_await PeggingEffects(scoring::kThirtyOnePoints, scoring::kThirtyOneLabel);
  if (GameWon()) co_return;
  humanTurn = !lastPlayerHum;
  compTurn = lastPlayerHum;
  co_await MovePins(lastPlayerHum);
  co_await MovePeggings();
}

engine::Sequence GameManager::PeggingEnd() {
  phase = phases::WAIT;
  // The last card of the play: 31 scores two, anything less one for the go.
  if (peggingPoint == scoring::kThirtyOne) {
    co_await PeggingEffects(scoring::kThirtyOnePoints, scoring::kThirtyOneLabel);
  } else {
    co_await PeggingEffects(scoring::kGoPoints, scoring::kGoLabel);
  }
  if (GameWon()) co_return;
  co_await MovePins(lastPlayerHum);
  co_await MovePeggings();
  phase = phases::PEGGINGWAIT;
}

engine::Sequence GameManager::MovePeggings() {
  co_await engine::Wait(kClearDelaySeconds);
  const float offTable = OffTableX();
  for (Card* card : peg)
    app().tweens().KillAll(card->object());
  while (!peg.empty() && peg.front()->object().localPosition.x < offTable) {
    for (Card* card : peg)
      card->object().localPosition.x += kClearStep;
    co_await engine::Wait(kClearStepSeconds);
  }
  peg.clear();
  pegText->text = "0";
}

// Past the right edge of the view by a card's width, in the space of "Cards": the first card of
// the row is the leftmost, so once it is there the whole row is out of sight.
float GameManager::OffTableX() const {
  engine::Camera* camera = app().mainCamera();
  if (!camera) return -std::numeric_limits<float>::infinity();  // nothing is seen anyway
  const float aspect =
      static_cast<float>(app().screenWidth()) / static_cast<float>(app().screenHeight());
  const float edge = camera->object().WorldPosition().x + camera->orthographicSize * aspect;
  return CardSpace(engine::Vec3{edge, 0, 0}).x + cardScale * look::kCardWorldWidth;
}

void GameManager::PeggingWait() {
  pegBox->SetActive(false);
  pegText->text = "";
  std::sort(compHand.begin(), compHand.end(), CardOrderGreater);
  std::sort(crib.begin(), crib.end(), humanCrib ? CardOrderLower : CardOrderGreater);
  for (size_t i = 0; i < humanHand.size() && i < kShownCards; ++i) {
    Card& card = *humanHand[i];
    Grow(card, kHumanShowGrowth);
    card.object().SetActive(true);
    PutCard(card, CardSpace(humanHandParent->Child(i + 1)));
  }
  const engine::Affine3 compSlots = compHandParent->WorldMatrix();
  for (size_t i = 0; i < compHand.size() && i < kShownCards; ++i) {
    Card& card = *compHand[i];
    Grow(card, kCompShowGrowth);
    card.object().SetActive(true);
    const engine::Vec3 slot = compHandParent->Child(i).localPosition;
    PutCard(card, CardSpace(compSlots.Apply(slot - engine::Vec3{0, kCompShowDrop, 0})));
  }
  for (size_t i = 0; i < crib.size() && i < kShownCards; ++i) {
    Card& card = *crib[i];
    card.object().SetActive(true);
    PutCard(card, kCribWaiting);
    TintBackAndShadow(card, engine::kWhite);
    card.FlipForeFast();
  }
  if (!humanCrib) std::reverse(crib.begin(), crib.end());
  std::reverse(compHand.begin(), compHand.end());
  SortCards(humanHand);
  SortCards(compHand);
  SortCards(crib);
  if (!humanCrib) std::reverse(crib.begin(), crib.end());
  phase = autoCount ? phases::HANDCOUNT : phases::HANDCOUNT1;
}

void GameManager::SortCards(const std::vector<Card*>& cards) {
  for (size_t i = 0; i < cards.size(); ++i)
    cards[i]->setOrder(kShowOrder + kShowOrderStep * static_cast<int>(i));
}

}  // namespace match
