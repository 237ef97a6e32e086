// The pegboard's scene objects: the board, both rows of holes, the game hole and four pegs.
#pragma once

#include "platform/Math.h"
#include "platform/Render.h"

namespace engine {
class SceneObject;
}

namespace scoring {
class PinMover;
}

namespace scenes {

// The smallest scale of the board (in the 1920x1080 world, scalers included) at which its hole
// numbers stay at least 11 pixels tall in a 1280x720 window.
inline constexpr float kPegboardMinScale = 0.8f;

struct PegboardPlacement {
  engine::Vec3 position{};  // the board's centre, in the parent's units
  float scale = 1.0f;       // 1: look::pegboard::kWorldWidth x kWorldHeight (40 x 8.5 units)
  engine::DrawLayer layer = engine::DrawLayer::Default;
};

// Builds "Pegboard" under `parent`: the board picture, "HumanHoles" and "CompHoles" (children
// "0".."120", child i on the hole of score i, each with a marker that shows once a peg reached
// it), "GameHole", and the pegs "HumanPin1", "HumanPin2", "CompPin1", "CompPin2" standing in
// their start holes (child 0 the visible peg, child 1 its shadow). Every sprite draws on the
// placement's layer at orders 10 to 29. Returns the board's PinMover, wired to all of them.
scoring::PinMover& BuildPegboard(engine::SceneObject& parent,
                                 const PegboardPlacement& placement = {});

}  // namespace scenes
