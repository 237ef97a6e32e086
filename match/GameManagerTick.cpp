// The match controller's frame tick: the game-end guard, the first touch, the held card, the phase.
#include <algorithm>

#include "match/CardMoves.h"
#include "match/GameManager.h"
#include "match/Human.h"
#include "platform/App.h"
#include "platform/Physics2D.h"
#include "platform/SceneObject.h"

namespace match {
namespace {

// A touch released sooner is a tap; held longer, the card follows the finger.
constexpr double kTapSeconds = 0.2;
// The held card grows once, in the first frame of this window after the touch.
constexpr double kGrowUntilSeconds = 0.3;
// Below this height (in the space of the cards) a dragged card is over the hand.
constexpr float kHandLine = -5.0f;
// A card dropped nearer than this to the crib box or the pegging box is laid there.
constexpr float kDropReach = 10.0f;

float FlatDistance(engine::Vec3 a, engine::Vec3 b) {
  return (a.xy() - b.xy()).Length();
}

}  // namespace

void GameManager::Update() {
  KeepLayoutInView();
  if (humanTotalScore > kWinningLine || compTotalScore > kWinningLine) {
    phase = phases::GAMEEND;
    ClearInput();
  } else if (phase == phases::GAMEEND || app().input().touchCount() == 0) {
    ClearInput();
  } else {
    ReadTouch();
    if (draggedCard) HoldCard();
  }
  WatchTable();
  FeedReplay();
  RunPhase();
}

// The layout is made for the screen the scene started on. A window resized afterwards keeps all
// of it in view, with a margin on the sides or above and below, so nothing is cut off.
void GameManager::KeepLayoutInView() {
  const int width = app().screenWidth(), height = app().screenHeight();
  if (width == viewWidth_ && height == viewHeight_) return;
  viewWidth_ = width;
  viewHeight_ = height;
  engine::Camera* camera = app().mainCamera();
  if (!camera) return;
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  camera->orthographicSize = std::max(layoutHalfHeight_, layoutHalfWidth_ / aspect);
}

void GameManager::ClearInput() {
  draggedCard = nullptr;
  clickedCard = nullptr;
  submit = false;
  getPoints = false;
}

void GameManager::ReadTouch() {
  touch = app().input().GetTouch();
  if (touch.phase != engine::TouchPhase::Began) return;
  // A panel over the table (an ad) took the touch; the cards beneath never feel it.
  if (app().ui().pointerOverUi()) return;
  engine::Camera* camera = app().mainCamera();
  if (!camera) return;
  engine::BoxCollider2D* hit = engine::Raycast(app(), camera->ScreenToWorld(touch.position));
  if (!hit) return;
  const std::string& tag = hit->object().tag();
  if (tag == "Submit") {
    submit = true;
  } else if (tag == "GetPoints") {
    getPoints = true;
  } else if (tag == "Card") {
    Card* card = hit->object().GetComponent<Card>();
    if (!card) return;
    if (card->humanCard || card->cribCard) {
      draggedCard = card;
      clickTime = app().clock().time();
      oldPosition = card->object().localPosition;
    } else {
      clickedCard = card;
    }
  }
}

void GameManager::HoldCard() {
  Card& card = *draggedCard;
  const double t = app().clock().time() - clickTime;
  // The end of the touch is looked at first, so a release in the frame the card would grow
  // still drops it instead of leaving it enlarged where the finger let go.
  if (touch.phase == engine::TouchPhase::Ended) {
    if (t < kTapSeconds) {
      clickedCard = &card;
      draggedCard = nullptr;
      humanScript->handChanged = true;
    } else {
      DropCard(card);
    }
  } else if (makeBig && t >= kTapSeconds && t <= kGrowUntilSeconds) {
    card.MakeDraggable();
    makeBig = false;
  } else if (t > kTapSeconds && touch.phase == engine::TouchPhase::Moved) {
    FollowFinger(card);
  }
}

void GameManager::FollowFinger(Card& card) {
  engine::Camera* camera = app().mainCamera();
  if (!camera) return;
  const engine::Vec2 finger = camera->ScreenToWorld(touch.position);
  const engine::Vec3 place = CardSpace({finger.x, finger.y, 0});
  PutCard(card, {place.x, place.y, card.object().localPosition.z});
  if (card.object().localPosition.y >= kHandLine) return;
  if (card.cribCard) humanScript->RemovefromCrib(&card);
  if (card.humanCard) ReorderHand(card);
}

void GameManager::DropCard(Card& card) {
  card.StopDraggable();
  makeBig = true;
  if (phase != phases::WAIT && DropAccepted(card)) {
    clickedCard = &card;
  } else {
    PutCard(card, oldPosition);
  }
  draggedCard = nullptr;
  humanScript->handChanged = true;
}

bool GameManager::DropAccepted(const Card& card) const {
  const engine::Vec3 at = card.object().localPosition;
  if (cribBox->activeSelf()) {
    if (crib.size() < kCribSize && card.humanCard &&
        FlatDistance(at, CardSpace(*cribBox)) < kDropReach)
      return true;
    if (card.cribCard && at.y < kHandLine) return true;
  }
  return pegBox->activeSelf() && FlatDistance(at, CardSpace(*pegBox)) < kDropReach;
}

void GameManager::ReorderHand(Card& dragged) {
  std::vector<Card*>& hand = humanScript->hand;
  const float x = dragged.object().localPosition.x;
  size_t stop = hand.size();
  bool metBefore = false;
  for (size_t i = 0; i < hand.size(); ++i) {
    if (hand[i] == &dragged) {
      metBefore = true;
      continue;
    }
    if (hand[i]->object().localPosition.x > x) {
      stop = i;
      break;
    }
  }
  // A card just taken back from the crib is not in the list yet; it goes in where it is.
  hand.erase(std::remove(hand.begin(), hand.end(), &dragged), hand.end());
  const size_t at = metBefore ? stop - 1 : stop;
  hand.insert(hand.begin() + static_cast<std::ptrdiff_t>(std::min(at, hand.size())), &dragged);
  humanScript->handChanged = true;
}

void GameManager::RunPhase() {
  switch (phase) {
    case phases::START:
      StartPhase();
      break;
    case phases::DEAL:
      DealPhase();
      break;
    case phases::CRIB:
      CribPhase();
      break;
    case phases::PEGGING:
      PeggingPhase();
      break;
    case phases::PEGGINGWAIT:
      PeggingWait();
      break;
    case phases::ROUNDEND:
      RoundEndPhase();
      break;
    case phases::WAITSUBMIT:
      if (submit) StartSequence(RoundEndEndEffect());
      break;
    case phases::GAMEEND:
      GameEndPhase();
      break;
    default:
      RunShowPhase();
      break;
  }
}

}  // namespace match
