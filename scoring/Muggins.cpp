// The self-count: the raised cards are matched against the scorer's list of the hand.
#include "scoring/Muggins.h"

#include <algorithm>
#include <string>

#include "match/Card.h"
#include "match/CardCode.h"
#include "match/GameManager.h"
#include "platform/App.h"
#include "platform/Render.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "scoring/PinMover.h"

namespace scoring {
namespace {

// A raised card stands this much higher (in the space of the cards) and takes this long to move.
constexpr float kRaise = 3.0f;
constexpr float kRaiseSeconds = 0.2f;
// After a claim the bubble shows this long before the raised cards drop.
constexpr double kClaimShownSeconds = 1.0;
constexpr float kDimAlpha = 0.2f;
// Goes with the lit look: LightButton sets the tag and the alpha together, so the two agree.
constexpr const char* kLitTag = "GetPoints";
constexpr const char* kDimTag = "Untagged";

}  // namespace

// Sets up a fresh count from the human's hand or the crib. `hand` is a copy, so sorting it and
// adding the starter leave the manager's own list as it was. The four cards are sorted before the
// starter is appended, which keeps the starter at index 4, and `up` follows these indices for the
// rest of the count.
void Muggins::StartOfHandCount(bool crib) {
  selfCountScreen->SetActive(true);
  hand = crib ? gameManager->crib : gameManager->humanHand;
  up.fill(false);
  std::sort(hand.begin(), hand.end(), [](const match::Card* a, const match::Card* b) {
    return match::CardOrderLess(a->cardCode, b->cardCode);
  });
  Hand codes{};
  for (size_t i = 0; i < codes.size(); ++i)
    codes[i] = hand[i]->cardCode;
  listPoints = CalculateHand(codes, gameManager->starter->cardCode, true, crib);
  hand.push_back(gameManager->starter);
  tmpHand = hand;
  newHand.clear();
  // One past the last item means that no combination is selected; Claim tests for this value.
  pos = listPoints.size();
  claimed_ = 0;
  if (titleText) titleText->text = crib ? "Count your crib" : "Count your hand";
  ShowClaimed();
  LightButton(false);
}

// A tap changes the logical state in `up` at once, while the card still travels. CardMoved reads
// that state, so the button follows the tap without waiting for the animation.
void Muggins::HandCount(match::Card* clickedCard) {
  if (!canClick) return;
  // MoveCard takes a travelling card out of tmpHand, so a second tap before it lands is ignored.
  if (std::find(tmpHand.begin(), tmpHand.end(), clickedCard) == tmpHand.end()) return;
  const int i = IndexOf(clickedCard);
  if (i < 0) return;
  gameManager->TookMove({IngameSave::Move::Tap, clickedCard->cardCode});
  bool& raised = up[static_cast<size_t>(i)];
  raised = !raised;
  StartSequence(raised ? MoveCardUp(clickedCard) : MoveCardDown(clickedCard));
  CardMoved();
}

void Muggins::CardMoved() {
  newHand.clear();
  for (size_t i = 0; i < hand.size(); ++i) {
    if (up[i]) newHand.push_back(hand[i]);
  }
  // CompareLists compares position by position and the scorer lists cards in card order, while
  // `hand` has the starter last. Without this sort, a combination in which the starter sorts
  // before a hand card would not match.
  std::sort(newHand.begin(), newHand.end(), [](const match::Card* a, const match::Card* b) {
    return match::CardOrderLess(a->cardCode, b->cardCode);
  });
  std::vector<match::CardCode> raised;
  for (const match::Card* card : newHand)
    raised.push_back(card->cardCode);
  // The first item in the scorer's order is the one offered, so three fives offer a fifteen
  // before their three of a kind.
  for (pos = 0; pos < listPoints.size(); ++pos) {
    if (listPoints[pos].CompareLists(raised)) {
      LightButton(true);
      return;
    }
  }
  LightButton(false);
}

void Muggins::LightButton(bool lit) {
  const float alpha = lit ? 1.0f : kDimAlpha;
  getPointsButton->color = engine::kWhite.WithAlpha(alpha);
  getPointsText->color = getPointsText->color.WithAlpha(alpha);
  getPointsButton->object().SetTag(lit ? kLitTag : kDimTag);
}

void Muggins::Update() {
  if (gameManager->getPoints) Claim();
}

// Consumes the request flag, then takes the item CardMoved left in `pos`. Taps stay blocked until
// WaitAndDown has lowered the cards, or are allowed again at once when nothing matches.
void Muggins::Claim() {
  gameManager->TookMove({IngameSave::Move::GetPoints});
  canClick = false;
  gameManager->getPoints = false;
  LightButton(false);
  if (pos >= listPoints.size()) {
    canClick = true;
    return;
  }
  // A copy, because the erase below removes this element from listPoints while its points are
  // still to be added.
  const Point item = listPoints[pos];
  std::vector<match::Card*> cards;
  for (match::CardCode code : item.posibilities)
    cards.push_back(gameManager->CardOf(code));
  const bool isCrib = gameManager->phase != match::phases::SELFCOUNTHAND;
  // On the controller, so that a game won by this claim stops it with the rest of the count.
  gameManager->StartSequence(
      gameManager->MugginsCountEffects(cards, item.point, item.text, item.forHuman, isCrib));
  StartSequence(pinMover->HumanMovePin(gameManager->humanTotalScore));
  listPoints.erase(listPoints.begin() + static_cast<std::ptrdiff_t>(pos));
  claimed_ += item.point;
  ShowClaimed();
  StartSequence(WaitAndDown(newHand));
}

// Works on its own copy of the raised cards, since newHand can be rebuilt or emptied by other
// calls while this waits.
engine::Sequence Muggins::WaitAndDown(std::vector<match::Card*> cards) {
  co_await engine::Wait(kClaimShownSeconds);
  // A submit in the meantime has brought the cards down already.
  for (match::Card* card : cards) {
    const int i = IndexOf(card);
    if (i < 0 || !up[static_cast<size_t>(i)]) continue;
    StartSequence(MoveCardDown(card));
    up[static_cast<size_t>(i)] = false;
  }
  co_await engine::Wait(kRaiseSeconds);
  canClick = true;
}

engine::Sequence Muggins::MoveCardUp(match::Card* card) {
  return MoveCard(card, kRaise);
}

engine::Sequence Muggins::MoveCardDown(match::Card* card) {
  return MoveCard(card, -kRaise);
}

// The card is out of tmpHand for the length of the move and returns at the end. Its place in the
// list may change, which makes no difference because tmpHand is searched for membership alone.
engine::Sequence Muggins::MoveCard(match::Card* card, float rise) {
  tmpHand.erase(std::remove(tmpHand.begin(), tmpHand.end(), card), tmpHand.end());
  app().tweens().MoveBy(card->object(), {0, rise, 0}, kRaiseSeconds);
  co_await engine::Wait(kRaiseSeconds);
  tmpHand.push_back(card);
}

engine::Sequence Muggins::RemainingMuggins(bool isCrib) {
  return Remaining(isCrib, false);
}

engine::Sequence Muggins::RemainingNoMuggins(bool isCrib) {
  return Remaining(isCrib, true);
}

// Drops what is still raised, then awards the unclaimed items one after another in scorer order.
// The pin moves once at the end, so two items of 2 points give one move to the new total.
engine::Sequence Muggins::Remaining(bool isCrib, bool toHuman) {
  for (size_t i = 0; i < hand.size(); ++i) {
    if (up[i]) StartSequence(MoveCardDown(hand[i]));
    up[i] = false;
  }
  co_await engine::Wait(kRaiseSeconds);
  // The member list is emptied before the first award, so a claim arriving during the awards finds
  // no item. The local list keeps the items alive across the waits.
  const std::vector<Point> items = std::move(listPoints);
  listPoints.clear();
  for (const Point& item : items) {
    std::vector<match::Card*> cards;
    for (match::CardCode code : item.posibilities)
      cards.push_back(gameManager->CardOf(code));
    const bool forHuman = toHuman && item.forHuman;
    co_await gameManager->MugginsCountEffects(cards, item.point, item.text, forHuman, isCrib);
  }
  if (toHuman) {
    co_await pinMover->HumanMovePin(gameManager->humanTotalScore);
  } else {
    co_await pinMover->CompMovePin(gameManager->compTotalScore);
  }
}

void Muggins::ShowClaimed() {
  if (claimedText) claimedText->text = "Points taken: " + std::to_string(claimed_);
}

int Muggins::IndexOf(const match::Card* card) const {
  const auto at = std::find(hand.begin(), hand.end(), card);
  return at == hand.end() ? -1 : static_cast<int>(at - hand.begin());
}

}  // namespace scoring
