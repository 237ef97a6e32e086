// Following the window's shape on a canvas.
#include "ui/ScreenEdges.h"

#include <algorithm>

#include "platform/App.h"
#include "platform/Render.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace ui {

const engine::Canvas* CanvasAbove(const engine::SceneObject& object) {
  for (const engine::SceneObject* o = &object; o; o = o->parent()) {
    if (auto* canvas = o->GetComponent<engine::Canvas>()) return canvas;
  }
  return nullptr;
}

// Takes the larger of the reference and the window's size in canvas units on each axis: with a
// 1600x900 reference and a scale of 1, a 1600x1000 window gives 1600x1000.
engine::Vec2 VisibleCanvasSize(const engine::Component& onCanvas) {
  const engine::Canvas* canvas = CanvasAbove(onCanvas.object());
  if (!canvas) return {};
  const float scale = canvas->Scale();
  // A scale of zero or less can't be divided by, so the reference size stands in.
  if (scale <= 0) return {canvas->referenceWidth, canvas->referenceHeight};
  const engine::App& app = onCanvas.app();
  return {std::max(canvas->referenceWidth, app.screenWidth() / scale),
          std::max(canvas->referenceHeight, app.screenHeight() / scale)};
}

// Heights count from the middle: 1000 visible units and an inset of 40 put y at 460, or -460 for
// the bottom edge.
void EdgeAnchor::Update() {
  const float half = VisibleCanvasSize(*this).y / 2;
  if (half <= 0) return;
  object().localPosition.y = top ? half - inset : inset - half;
}

void WindowCover::Update() {
  const engine::Vec2 size = VisibleCanvasSize(*this);
  // Off a canvas the size is zero, and the object keeps the size it had.
  if (size.x <= 0) return;
  auto* sprite = object().GetComponent<engine::SpriteRenderer>();
  auto* rect = object().GetComponent<engine::UiRect>();
  if (sprite) sprite->size = widthOnly ? engine::Vec2{size.x, sprite->size.y} : size;
  if (rect) rect->size = widthOnly ? engine::Vec2{size.x, rect->size.y} : size;
}

}  // namespace ui
