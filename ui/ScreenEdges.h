// Canvas parts that follow the window's shape: a band kept at an edge, a cover the window's size.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class Canvas;
class SceneObject;
}  // namespace engine

namespace ui {

// The canvas an object is drawn on: its own or its nearest ancestor's; null off a canvas.
const engine::Canvas* CanvasAbove(const engine::SceneObject& object);

// The canvas units the window shows: the reference size, grown along the side the window's
// shape adds (a 16:10 window shows more height than 16:9).
engine::Vec2 VisibleCanvasSize(const engine::Component& onCanvas);

// Keeps its object `inset` canvas units below the window's top edge (or above the bottom one),
// whatever the window's shape, so the menu's top bar and tip line sit at the edges.
class EdgeAnchor : public engine::Component {
 public:
  bool top = true;
  float inset = 0;

  void Start() override { Update(); }
  void Update() override;
};

// Sizes its object's picture, and its touch area if it has one, to cover the whole window: the
// backdrop and the dim behind a dialog. With widthOnly, only the width follows.
class WindowCover : public engine::Component {
 public:
  bool widthOnly = false;

  void Start() override { Update(); }
  void Update() override;
};

}  // namespace ui
