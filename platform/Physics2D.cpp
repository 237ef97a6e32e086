// Hit tests of 2-D colliders, ordered as the player sees them.
#include "platform/Physics2D.h"

#include <algorithm>
#include <climits>

#include "platform/App.h"
#include "platform/Render.h"

namespace engine {
namespace {

// Finds the box colliders under a point and sorts them from top to bottom. Collect walks each
// scene tree and records a hit with its draw key, depth and place in the walk; RaycastAll sorts
// those records and Raycast takes the first. Draw keys compare by layer, then by order, and start
// at the lowest values, so a collider with nothing drawn sorts below those with a visible
// renderer.
struct DrawKey {
  int layer = INT_MIN;
  int order = INT_MIN;
  bool operator<(const DrawKey& o) const {
    return layer != o.layer ? layer < o.layer : order < o.order;
  }
};

// Raises `key` to the highest found in the subtree; an inactive object hides its children as well.
void TopDrawKey(const SceneObject& object, DrawKey& key) {
  if (!object.activeSelf()) return;
  for (const auto& c : object.components()) {
    auto* r = dynamic_cast<const Renderer*>(c.get());
    if (!r || !r->enabled || !r->visible) continue;
    DrawKey k{static_cast<int>(r->layer), r->order};
    if (key < k) key = k;
  }
  for (const auto& child : object.children())
    TopDrawKey(*child, key);
}

struct Hit {
  BoxCollider2D* collider;
  DrawKey key;
  float z;
  size_t sequence;  // later in the scene draws later
};

void Collect(const SceneObject& object, Vec2 point, std::vector<Hit>& hits) {
  if (!object.activeSelf() || object.destroyPending()) return;
  for (const auto& c : object.components()) {
    auto* box = dynamic_cast<BoxCollider2D*>(c.get());
    if (!box || !box->enabled || !box->Contains(point)) continue;
    // The count of hits so far serves as the sequence number, so it grows in walk order, parents
    // before children.
    Hit hit{box, {}, object.WorldPosition().z, hits.size()};
    TopDrawKey(object, hit.key);
    hits.push_back(hit);
  }
  for (const auto& child : object.children())
    Collect(*child, point, hits);
}

}  // namespace

bool BoxCollider2D::Contains(Vec2 worldPoint) const {
  Vec2 local;
  if (!object().WorldMatrix().InvertXY(worldPoint, &local)) return false;
  // The offset is in local units: size 2 by 1 with offset (1, 0) covers local x from 0 to 2, edges
  // included.
  local = local - offset;
  return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

std::vector<BoxCollider2D*> RaycastAll(App& app, Vec2 worldPoint) {
  std::vector<Hit> hits;
  for (SceneObject* root : app.scenes().AllRoots()) {
    // A root with a Canvas is skipped along with everything below it.
    if (!root->GetComponent<Canvas>()) Collect(*root, worldPoint, hits);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    // Keys that differ in either direction decide at once; only equal keys go on to depth and then
    // to walk order.
    if (a.key < b.key || b.key < a.key) return b.key < a.key;
    if (a.z != b.z) return a.z < b.z;  // the camera looks along +z: smaller z is nearer
    return a.sequence > b.sequence;
  });
  std::vector<BoxCollider2D*> out;
  for (const Hit& h : hits)
    out.push_back(h.collider);
  return out;
}

BoxCollider2D* Raycast(App& app, Vec2 worldPoint) {
  auto hits = RaycastAll(app, worldPoint);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
