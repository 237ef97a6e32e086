// Culling a scroller's row to its window and counting its pages.
#include "ui/PickerParts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Render.h"
#include "platform/SceneObject.h"
#include "ui/ScrollSnap.h"

namespace ui {

// Adding the content's own position to an item's gives its place relative to the scroller: with
// the content at x -500, an item at 500 lands on 0 and is drawn, while one at 1000 lands on 500,
// beyond a halfExtent of 300, and is hidden.
void ViewportCull::Update() {
  if (!content) return;
  const engine::Vec3 origin = content->localPosition;
  std::vector<engine::Renderer*> renderers;
  for (const auto& item : content->children()) {
    const engine::Vec3 at = item->localPosition;
    const float along = horizontal ? origin.x + at.x : origin.y + at.y;
    const bool inside = std::abs(along) <= halfExtent;
    renderers.clear();
    item->GetComponentsInChildren(renderers);
    for (engine::Renderer* r : renderers)
      r->visible = inside;
  }
}

void PageCounter::Update() {
  // A count of zero or less would hand std::clamp an upper bound below its lower one, which is
  // undefined.
  if (!pages || !label || count <= 0) return;
  const int page = std::clamp(pages->currentScreen(), 0, count - 1) + 1;
  label->text = std::to_string(page) + " / " + std::to_string(count);
}

}  // namespace ui
