// Builds the pegboard's objects on the hole centres of the board picture and wires its PinMover.
#include "scenes/PegboardObjects.h"

#include <string>
#include <string_view>

#include "look/Pegboard.h"
#include "look/Pictures.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/SceneObject.h"
#include "scoring/PinMover.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec3;

namespace board = look::pegboard;

Vec3 InWorld(board::Point p) {
  return {p.x, p.y, 0};
}

int TrackOf(bool human) {
  return human ? board::kHumanTrack : board::kComputerTrack;
}

// The hole of a score; score 0 is peg 1's start hole, where no peg is ever stepped to.
Vec3 HolePosition(bool human, int score) {
  if (score == 0) return InWorld(*board::StartHoleWorld(TrackOf(human), 0));
  return InWorld(*board::HoleWorld(TrackOf(human), score));
}

Vec3 StartHolePosition(bool human, bool pinNumber) {
  return InWorld(*board::StartHoleWorld(TrackOf(human), pinNumber ? 0 : 1));
}

// Drawing orders: the board, then the hole markers, the shadows and the pegs (20..29, which the
// PinMover changes where the pegs overlap).
constexpr int kBoardOrder = 10;
constexpr int kMarkerOrder = 12;
constexpr int kShadowOrder = 15;
constexpr Vec3 kShadowOffset{0.05f, -0.05f, 0};
// The players' colours: the human's pegs are yellow, the computer's red, as the game hole shows.
constexpr const char* kHumanPegPicture = look::kPegPictures[0];
constexpr const char* kCompPegPicture = look::kPegPictures[1];
constexpr const char* kPinUpSound = "Sounds/PegUp";
constexpr const char* kPinDownSound = "Sounds/PegDown";

using scoring::PinMover;
struct PegPlace {
  const char* name;
  bool human;
  bool pinNumber;  // peg 1
  int order;
  SceneObject* PinMover::*pin;
  engine::SpriteRenderer* PinMover::*sprite;
};
constexpr PegPlace kPegs[] = {
    {"HumanPin1", true, true, 21, &PinMover::humanPin1, &PinMover::humanPinSprite1},
    {"HumanPin2", true, false, 20, &PinMover::humanPin2, &PinMover::humanPinSprite2},
    {"CompPin1", false, true, 23, &PinMover::compPin1, &PinMover::compPinSprite1},
    {"CompPin2", false, false, 22, &PinMover::compPin2, &PinMover::compPinSprite2},
};

engine::SpriteRenderer& AddSprite(SceneObject& o, std::string_view path, engine::DrawLayer layer,
                                  int order) {
  auto& sprite = o.AddComponent<engine::SpriteRenderer>(o.app().resources().LoadSprite(path));
  sprite.layer = layer;
  sprite.order = order;
  return sprite;
}

SceneObject& HoleRow(SceneObject& board, const char* name, bool human, engine::DrawLayer layer) {
  SceneObject& row = board.AddChild(name);
  const engine::Color unreached =
      (human ? scoring::kHumanWinColour : scoring::kCompWinColour).WithAlpha(0);
  for (int score = 0; score <= scoring::kLastHole; ++score) {
    SceneObject& hole = row.AddChild(std::to_string(score));
    hole.localPosition = HolePosition(human, score);
    AddSprite(hole, look::kHoleMarkerPicture, layer, kMarkerOrder).color = unreached;
  }
  return row;
}

// A peg standing in its start hole: the visible peg, then its shadow, which stays in the hole.
void AddPeg(PinMover& mover, SceneObject& board, const PegPlace& peg, engine::DrawLayer layer) {
  SceneObject& pin = board.AddChild(peg.name);
  pin.localPosition = StartHolePosition(peg.human, peg.pinNumber);
  const char* picture = peg.human ? kHumanPegPicture : kCompPegPicture;
  mover.*peg.sprite = &AddSprite(pin.AddChild("Peg"), picture, layer, peg.order);
  SceneObject& shadow = pin.AddChild("Shadow");
  shadow.localPosition = kShadowOffset;
  AddSprite(shadow, look::kPegShadowPicture, layer, kShadowOrder);
  mover.*peg.pin = &pin;
}

}  // namespace

PinMover& BuildPegboard(SceneObject& parent, const PegboardPlacement& placement) {
  SceneObject& board = parent.AddChild("Pegboard");
  board.localPosition = placement.position;
  board.localScale = {placement.scale, placement.scale, 1};
  const engine::DrawLayer layer = placement.layer;
  AddSprite(board, look::kPegboardPicture, layer, kBoardOrder);

  auto& mover = board.AddComponent<PinMover>();
  mover.humanParent = &HoleRow(board, "HumanHoles", true, layer);
  mover.compParent = &HoleRow(board, "CompHoles", false, layer);
  mover.endPoint = &board.AddChild("GameHole");
  mover.endPoint->localPosition = HolePosition(true, board::kGameHole);
  AddSprite(*mover.endPoint, look::kGameHoleMarkerPicture, layer, kMarkerOrder).color =
      engine::kWhite.WithAlpha(0);
  for (const PegPlace& peg : kPegs)
    AddPeg(mover, board, peg, layer);
  mover.source = &board.AddComponent<engine::AudioSource>();
  mover.pinUp = board.app().resources().LoadClip(kPinUpSound);
  mover.pinDown = board.app().resources().LoadClip(kPinDownSound);
  return mover;
}

}  // namespace scenes
