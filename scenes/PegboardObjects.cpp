// Builds the pegboard's objects on the hole centres of the board picture and wires its PinMover.
#include "scenes/PegboardObjects.h"

#include <string>

#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/SceneObject.h"
#include "scoring/PinMover.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec3;

// FIXME: take these from the look catalogue; until it exists they repeat the layout of the
// board picture (pixels from its top-left corner, the computer's track mirrored).
constexpr float kBoardPixelsPerUnit = 40.0f;
constexpr float kBoardPixelWidth = 1600.0f;
constexpr float kBoardPixelHeight = 340.0f;
constexpr float kOuterRowY = 262.0f;
constexpr float kInnerRowY = 218.0f;
constexpr float kFirstHoleX = 190.0f;
constexpr float kHolePitch = 20.0f;
constexpr float kGroupGap = 14.0f;
constexpr float kStartHoleX = 140.0f;
constexpr float kGameHoleX = 78.0f;
constexpr int kHolesPerRow = 60;
constexpr int kHolesPerGroup = 5;

Vec3 BoardPoint(bool human, float x, float y) {
  const float fromTop = human ? y : kBoardPixelHeight - y;
  return {(x - kBoardPixelWidth / 2) / kBoardPixelsPerUnit,
          (kBoardPixelHeight / 2 - fromTop) / kBoardPixelsPerUnit, 0};
}

float ColumnX(int column) {
  return kFirstHoleX + column * kHolePitch +
         static_cast<float>(column / kHolesPerGroup) * kGroupGap;
}

// Holes 1..60 run out along the outer row, 61..120 come back along the inner row.
Vec3 HolePosition(bool human, int hole) {
  if (hole <= kHolesPerRow) return BoardPoint(human, ColumnX(hole - 1), kOuterRowY);
  return BoardPoint(human, ColumnX(scoring::kLastHole - hole), kInnerRowY);
}

Vec3 StartHolePosition(bool human, bool pinNumber) {
  return BoardPoint(human, kStartHoleX, pinNumber ? kOuterRowY : kInnerRowY);
}

Vec3 GameHolePosition() {
  return BoardPoint(true, kGameHoleX, kBoardPixelHeight / 2);
}

// Drawing orders: the board, then the hole markers, the shadows and the pegs (20..29, which the
// PinMover changes where the pegs overlap).
constexpr int kBoardOrder = 10;
constexpr int kMarkerOrder = 12;
constexpr int kShadowOrder = 15;
constexpr Vec3 kShadowOffset{0.05f, -0.05f, 0};

using scoring::PinMover;
struct PegSpec {
  const char* name;
  bool human;
  bool pinNumber;  // peg 1
  int order;
  SceneObject* PinMover::*pin;
  engine::SpriteRenderer* PinMover::*sprite;
};
constexpr PegSpec kPegs[] = {
    {"HumanPin1", true, true, 21, &PinMover::humanPin1, &PinMover::humanPinSprite1},
    {"HumanPin2", true, false, 20, &PinMover::humanPin2, &PinMover::humanPinSprite2},
    {"CompPin1", false, true, 23, &PinMover::compPin1, &PinMover::compPinSprite1},
    {"CompPin2", false, false, 22, &PinMover::compPin2, &PinMover::compPinSprite2},
};

engine::SpriteRenderer& AddSprite(SceneObject& o, const char* path, engine::DrawLayer layer,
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
    hole.localPosition = score == 0 ? StartHolePosition(human, true) : HolePosition(human, score);
    AddSprite(hole, "Board/HoleMarker", layer, kMarkerOrder).color = unreached;
  }
  return row;
}

// A peg standing in its start hole: the visible peg, then its shadow, which stays in the hole.
void AddPeg(PinMover& mover, SceneObject& board, const PegSpec& spec, engine::DrawLayer layer) {
  SceneObject& pin = board.AddChild(spec.name);
  pin.localPosition = StartHolePosition(spec.human, spec.pinNumber);
  const char* picture = spec.human ? "Board/PegYellow" : "Board/PegRed";
  mover.*spec.sprite = &AddSprite(pin.AddChild("Peg"), picture, layer, spec.order);
  SceneObject& shadow = pin.AddChild("Shadow");
  shadow.localPosition = kShadowOffset;
  AddSprite(shadow, "Board/PegShadow", layer, kShadowOrder);
  mover.*spec.pin = &pin;
}

}  // namespace

PinMover& BuildPegboard(SceneObject& parent, const PegboardPlacement& placement) {
  SceneObject& board = parent.AddChild("Pegboard");
  board.localPosition = placement.position;
  board.localScale = {placement.scale, placement.scale, 1};
  const engine::DrawLayer layer = placement.layer;
  AddSprite(board, "Board/Pegboard", layer, kBoardOrder);

  auto& mover = board.AddComponent<PinMover>();
  mover.humanParent = &HoleRow(board, "HumanHoles", true, layer);
  mover.compParent = &HoleRow(board, "CompHoles", false, layer);
  mover.endPoint = &board.AddChild("GameHole");
  mover.endPoint->localPosition = GameHolePosition();
  AddSprite(*mover.endPoint, "Board/GameHoleMarker", layer, kMarkerOrder).color =
      engine::kWhite.WithAlpha(0);
  for (const PegSpec& spec : kPegs)
    AddPeg(mover, board, spec, layer);
  mover.source = &board.AddComponent<engine::AudioSource>();
  mover.pinUp = board.app().resources().LoadClip("Sounds/PegUp");
  mover.pinDown = board.app().resources().LoadClip("Sounds/PegDown");
  return mover;
}

}  // namespace scenes
