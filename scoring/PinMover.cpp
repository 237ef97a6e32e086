// The pegboard's moves: lift, step hole by hole, set down, one request of a player at a time.
#include "scoring/PinMover.h"

#include <algorithm>
#include <string>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"

namespace scoring {
namespace {

constexpr float kLiftHeight = 0.2f;
constexpr float kLiftSeconds = 0.2f;
// Longer than the 0.2 s lift, so the peg is fully up before it starts to travel.
constexpr double kAfterLiftSeconds = 0.3;
constexpr double kBeforeSetDownSeconds = 0.1;
constexpr double kAfterSetDownSeconds = 0.2;
// Steps are timed in groups of five: holes 1, 6, 11 and so on take twice the usual step time.
constexpr int kHolesPerGroup = 5;
constexpr float kFinalSpeedFactor = 4.0f;

// Where the two pegs of a player lie close enough to overlap, which of them is drawn on top.
struct OrderStretch {
  bool human;
  int firstHole;
  int lastHole;
  int moving;
  int other;
};
// Both ends of a stretch are inclusive, and the stretches of one player do not overlap, so at most
// one applies. A human peg moving through hole 25 draws at 21, over the other at 20.
constexpr OrderStretch kOrderStretches[] = {
    {true, 20, 30, 21, 20},  {true, 31, 40, 25, 24},   {true, 69, 72, 24, 25},
    {true, 95, 97, 25, 24},  {true, 98, 100, 29, 28},  {false, 20, 40, 23, 22},
    {false, 69, 72, 26, 27}, {false, 95, 100, 27, 26},
};

const char* PlayerWord(bool isHuman) {
  return isHuman ? "human" : "computer";
}

engine::Color WinColour(bool isHuman) {
  return isHuman ? kHumanWinColour : kCompWinColour;
}

// The child index equals the score. Gives null for a missing row or a score outside it, which
// callers check before use.
engine::SceneObject* Hole(engine::SceneObject* row, int score) {
  if (!row || score < 0 || static_cast<size_t>(score) >= row->ChildCount()) return nullptr;
  return &row->Child(static_cast<size_t>(score));
}

engine::SceneObject* VisiblePeg(engine::SceneObject& pin) {
  return pin.ChildCount() > 0 ? &pin.Child(0) : nullptr;
}

}  // namespace

engine::Sequence PinMover::HumanMovePin(int point) {
  return Ask(true, {Kind::Move, point});
}

engine::Sequence PinMover::CompMovePin(int point) {
  return Ask(false, {Kind::Move, point});
}

engine::Sequence PinMover::HumanFinalMove() {
  return Ask(true, {Kind::Final, 0});
}

engine::Sequence PinMover::CompFinalMove() {
  return Ask(false, {Kind::Final, 0});
}

// The last three members of Seat are references into this component, so writing through a Seat,
// even a const one, updates the player's stored pegs.
PinMover::Seat PinMover::SeatOf(bool isHuman) {
  if (isHuman) {
    return {true,        humanParent,  humanPin1,   humanPin2, humanPinSprite1, humanPinSprite2,
            humPinMoved, humPin1Point, humPin2Point};
  }
  return {false,          compParent,   compPin1,      compPin2,     compPinSprite1,
          compPinSprite2, compPinMoved, compPin1Point, compPin2Point};
}

// Takes effect at once instead of queuing as a request. With peg 1 on 12 as the last moved and peg
// 2 on 7, holes 1 to 12 are lit and peg 2 is the next to move. A peg at 0 keeps its present
// position.
void PinMover::PlacePins(bool isHuman, int pin1Point, int pin2Point, bool pin1MovedLast) {
  const Seat seat = SeatOf(isHuman);
  seat.pin1Point = pin1Point;
  seat.pin2Point = pin2Point;
  seat.pinMoved = pin1MovedLast;
  const int front = std::max(pin1Point, pin2Point);
  for (int i = 1; i <= front; ++i) {
    engine::SceneObject* hole = Hole(seat.row, i);
    if (!hole) break;
    if (auto* marker = hole->GetComponent<engine::SpriteRenderer>())
      marker->color = marker->color.WithAlpha(1);
  }
  const std::pair<engine::SceneObject*, int> pins[] = {{seat.pin1, pin1Point},
                                                       {seat.pin2, pin2Point}};
  for (const auto& [pin, point] : pins) {
    engine::SceneObject* hole = Hole(seat.row, point);
    if (pin && hole && point > 0) pin->SetWorldPosition(hole->WorldPosition());
  }
  // The peg that moved last draws as the moving one.
  SetDrawingOrder(seat, pin1MovedLast, pin1MovedLast ? pin1Point : pin2Point);
}

engine::SequenceHandle& PinMover::LatestOf(bool isHuman) {
  return isHuman ? humanLatest_ : compLatest_;
}

// Child 120 must exist, hence the child count has to exceed kLastHole.
bool PinMover::Ready(const Seat& seat) {
  const bool ready = seat.row && seat.pin1 && seat.pin2 && seat.sprite1 && seat.sprite2 &&
                     VisiblePeg(*seat.pin1) && VisiblePeg(*seat.pin2) &&
                     seat.row->ChildCount() > static_cast<size_t>(kLastHole);
  if (!ready) {
    engine::Log::Error(std::string("pegboard: the ") + PlayerWord(seat.human) +
                       "'s holes, pegs or peg sprites are missing; the pegs stay where they are");
  }
  return ready;
}

// The caller's side of a request. The move itself runs on this component, after the player's
// previous request, so a caller that is stopped while it waits never leaves a peg half-way.
engine::Sequence PinMover::Ask(bool isHuman, Request request) {
  engine::SequenceHandle& latest = LatestOf(isHuman);
  // Serve receives the previous handle by value before `latest` is replaced by the new one. Each
  // request thus waits for the one just before it, which keeps three quick requests in order.
  const engine::SequenceHandle move = StartSequence(Serve(isHuman, request, latest));
  latest = move;
  co_await engine::WaitFor(move);
}

engine::Sequence PinMover::Serve(bool isHuman, Request request, engine::SequenceHandle before) {
  co_await engine::WaitFor(before);
  if (request.kind == Kind::Final) {
    co_await FinalMove(isHuman);
  } else {
    co_await MoveRearPin(isHuman, request.point);
  }
}

// Serve calls this after the previous request has ended, so the points read here are its results.
// With peg 1 on 12 as the last moved and peg 2 on 7, a request for 15 walks peg 2 from 7 to 15 and
// makes peg 1 the rear peg.
engine::Sequence PinMover::MoveRearPin(bool isHuman, int point) {
  if (point > kLastHole) co_return;  // the game end makes the last move
  Seat seat = SeatOf(isHuman);
  const bool first = !seat.pinMoved;  // peg 1 is the rear peg
  const int front = first ? seat.pin2Point : seat.pin1Point;
  if (front >= point || !Ready(seat)) co_return;
  engine::SceneObject& pin = *(first ? seat.pin1 : seat.pin2);
  co_await MakeObjectBig(pin);
  co_await MovePin(pin, first ? seat.pin1Point : seat.pin2Point, point, isHuman, first);
  co_await MakeObjectSmall(pin);
  (first ? seat.pin1Point : seat.pin2Point) = point;
  seat.pinMoved = first;
}

// The rear peg first walks whatever is left to hole 120, then takes the extra step into the game
// hole while still lifted.
engine::Sequence PinMover::FinalMove(bool isHuman) {
  Seat seat = SeatOf(isHuman);
  if (!Ready(seat)) co_return;
  const bool first = !seat.pinMoved;
  engine::SceneObject& pin = *(first ? seat.pin1 : seat.pin2);
  const int from = first ? seat.pin1Point : seat.pin2Point;
  co_await MakeObjectBig(pin);
  if (from != kLastHole) co_await MovePin(pin, from, kLastHole, isHuman, first);
  co_await MoveLastPin(pin, isHuman);
  co_await MakeObjectSmall(pin);
}

// `currentPoint` is excluded and `targetPoint` included. From 4 to 7 at a speed of 0.08, the steps
// take 0.08, 0.16 and 0.08 s, the longer one being hole 6. A hole lights up once the peg has
// reached it.
engine::Sequence PinMover::MovePin(engine::SceneObject& pin, int currentPoint, int targetPoint,
                                   bool isHuman, bool pinNumber) {
  const Seat seat = SeatOf(isHuman);
  for (int i = std::max(currentPoint + 1, 1); i <= targetPoint; ++i) {
    engine::SceneObject* hole = Hole(seat.row, i);
    if (!hole) {
      engine::Log::Error(std::string("pegboard: the ") + PlayerWord(isHuman) + " has no hole " +
                         std::to_string(i) + "; the peg stops short");
      co_return;
    }
    SetDrawingOrder(seat, pinNumber, i);
    const float t = i % kHolesPerGroup == 1 ? speed * 2 : speed;
    app().tweens().MoveToWorld(pin, hole->WorldPosition(), t, engine::Ease::Linear);
    co_await engine::Wait(t);
    if (auto* marker = hole->GetComponent<engine::SpriteRenderer>())
      marker->color = marker->color.WithAlpha(1);
  }
}

engine::Sequence PinMover::MoveLastPin(engine::SceneObject& pin, bool isHuman) {
  if (!endPoint) {
    engine::Log::Error("pegboard: there is no game hole; the winner's peg stays on 120");
    co_return;
  }
  speed *= kFinalSpeedFactor;
  const float t = speed;
  app().tweens().MoveToWorld(pin, endPoint->WorldPosition(), t, engine::Ease::Linear);
  co_await engine::Wait(t);
  if (auto* marker = endPoint->GetComponent<engine::SpriteRenderer>())
    marker->color = WinColour(isHuman);
}

// Raises the visible peg; its scale is not touched. Pair each call with MakeObjectSmall, which
// lowers by the same height, or the peg stays offset from its hole.
engine::Sequence PinMover::MakeObjectBig(engine::SceneObject& target) {
  if (engine::SceneObject* peg = VisiblePeg(target))
    app().tweens().MoveBy(*peg, {0, kLiftHeight, 0}, kLiftSeconds);
  PlayOnce(pinUp);
  co_await engine::Wait(kAfterLiftSeconds);
}

engine::Sequence PinMover::MakeObjectSmall(engine::SceneObject& target) {
  co_await engine::Wait(kBeforeSetDownSeconds);
  if (engine::SceneObject* peg = VisiblePeg(target))
    app().tweens().MoveBy(*peg, {0, -kLiftHeight, 0}, kLiftSeconds);
  PlayOnce(pinDown);
  // As long as the lowering itself, so a queued move starts with the peg set down.
  co_await engine::Wait(kAfterSetDownSeconds);
}

// `hole` is the moving peg's hole and `pinNumber` is true when that is peg 1. Outside the listed
// stretches the orders stay as last set.
void PinMover::SetDrawingOrder(const Seat& seat, bool pinNumber, int hole) {
  // PlacePins comes here without the Ready check, so the sprites may be missing.
  if (!seat.sprite1 || !seat.sprite2) return;
  for (const OrderStretch& s : kOrderStretches) {
    if (s.human != seat.human || hole < s.firstHole || hole > s.lastHole) continue;
    (pinNumber ? seat.sprite1 : seat.sprite2)->order = s.moving;
    (pinNumber ? seat.sprite2 : seat.sprite1)->order = s.other;
    return;
  }
}

void PinMover::PlayOnce(const std::shared_ptr<const engine::AudioClip>& clip) {
  if (source && clip) source->PlayOneShot(clip);
}

}  // namespace scoring
