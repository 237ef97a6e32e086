// 2-D colliders and the ray cast that finds what lies under a touch.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

class App;

// A rectangle on its object's plane (it turns and scales with the object). The object's tag
// ("Card", "Submit", "GetPoints") says what was hit.
class BoxCollider2D : public Component {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vec2 s, Vec2 o = {}) : size(s), offset(o) {}
  Vec2 size{1, 1};
  Vec2 offset{0, 0};

  bool Contains(Vec2 worldPoint) const;
};

// Every enabled collider of an active object under the point, the topmost first. Topmost is
// what the player sees on top: the highest draw layer and order among the renderers of the
// collider's object and its children; then the one nearer the camera.
std::vector<BoxCollider2D*> RaycastAll(App& app, Vec2 worldPoint);
BoxCollider2D* Raycast(App& app, Vec2 worldPoint);

}  // namespace engine
