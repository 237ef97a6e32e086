// The pegboard: each player's two pegs leap-frog hole by hole to every new score.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Render.h"
#include "platform/Sequence.h"

namespace engine {
class SceneObject;
}

namespace scoring {

// The last hole of a track; one more point and the winner's peg goes into the game hole.
inline constexpr int kLastHole = 120;

// The colours of the game hole once the winner's peg stands in it.
inline constexpr engine::Color kHumanWinColour = engine::Color::FromBytes(255, 235, 107);
inline constexpr engine::Color kCompWinColour = engine::Color::FromBytes(231, 26, 85);

class PinMover : public engine::Component {
 public:
  engine::SceneObject* humanParent = nullptr;  // child i: the human's hole of score i (1..120)
  engine::SceneObject* compParent = nullptr;   // the same for the computer
  engine::SceneObject* endPoint = nullptr;     // the game hole, with a sprite
  engine::SceneObject* humanPin1 = nullptr;    // each peg's first child is the visible peg
  engine::SceneObject* humanPin2 = nullptr;
  engine::SceneObject* compPin1 = nullptr;
  engine::SceneObject* compPin2 = nullptr;
  engine::SpriteRenderer* humanPinSprite1 = nullptr;
  engine::SpriteRenderer* humanPinSprite2 = nullptr;
  engine::SpriteRenderer* compPinSprite1 = nullptr;
  engine::SpriteRenderer* compPinSprite2 = nullptr;
  engine::AudioSource* source = nullptr;
  std::shared_ptr<const engine::AudioClip> pinUp;
  std::shared_ptr<const engine::AudioClip> pinDown;
  bool humPinMoved = false;  // peg 1 moved last, so peg 2 is the rear peg
  bool compPinMoved = false;
  int32_t humPin1Point = 0;
  int32_t humPin2Point = 0;
  int32_t compPin1Point = 0;
  int32_t compPin2Point = 0;
  float speed = 0.08f;  // seconds per hole step

  // Moves the player's rear peg past the front one to score `point` (nothing above 120 or when
  // the front peg already stands there). A request made while an earlier move of the same
  // player is under way waits its turn: the moves run one after the other, in the order asked,
  // on this component, so a stopped caller never leaves a peg half-way.
  engine::Sequence HumanMovePin(int point);
  engine::Sequence CompMovePin(int point);
  // The winner's rear peg steps on to hole 120 and into the game hole; queued like a move.
  engine::Sequence HumanFinalMove();
  engine::Sequence CompFinalMove();

  // Puts one player's pegs straight into these holes (0: the start), the holes behind the front
  // peg lit as the moves would have left them; for a game taken up again.
  void PlacePins(bool isHuman, int pin1Point, int pin2Point, bool pin1MovedLast);

  // The steps the moves are made of.
  engine::Sequence MovePin(engine::SceneObject& pin, int currentPoint, int targetPoint,
                           bool isHuman, bool pinNumber);
  engine::Sequence MoveLastPin(engine::SceneObject& pin, bool isHuman);
  engine::Sequence MakeObjectBig(engine::SceneObject& target);
  engine::Sequence MakeObjectSmall(engine::SceneObject& target);

 private:
  enum class Kind { Move, Final };
  struct Request {
    Kind kind = Kind::Move;
    int point = 0;
  };
  // One player's fields, so that both players share one routine.
  struct Seat {
    bool human;
    engine::SceneObject* row;
    engine::SceneObject* pin1;
    engine::SceneObject* pin2;
    engine::SpriteRenderer* sprite1;
    engine::SpriteRenderer* sprite2;
    bool& pinMoved;
    int32_t& pin1Point;
    int32_t& pin2Point;
  };

  Seat SeatOf(bool isHuman);
  engine::SequenceHandle& LatestOf(bool isHuman);
  static bool Ready(const Seat& seat);
  engine::Sequence Ask(bool isHuman, Request request);
  engine::Sequence Serve(bool isHuman, Request request, engine::SequenceHandle before);
  engine::Sequence MoveRearPin(bool isHuman, int point);
  engine::Sequence FinalMove(bool isHuman);
  static void SetDrawingOrder(const Seat& seat, bool pinNumber, int hole);
  void PlayOnce(const std::shared_ptr<const engine::AudioClip>& clip);

  // Each player's latest request; the next one waits for it.
  engine::SequenceHandle humanLatest_;
  engine::SequenceHandle compLatest_;
};

}  // namespace scoring
