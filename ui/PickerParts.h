// Helpers beside a snap scroller: hiding the items outside its window, and a page count label.
#pragma once

#include "platform/Component.h"

namespace engine {
class SceneObject;
class TextLabel;
}  // namespace engine

namespace DLW::UI {
class ScrollSnap;
}

namespace ui {

// The engine clips nothing, so the items of a long row would spill over the panel: every item
// whose centre lies farther than halfExtent from the middle of the view is not drawn. Goes on
// the scroller's object after the scroller, so it sees the content where this frame put it.
class ViewportCull : public engine::Component {
 public:
  engine::SceneObject* content = nullptr;  // a child of this object
  float halfExtent = 300;                  // along the scroll axis, in the view's units
  bool horizontal = true;

  void Update() override;
};

// Shows "page / pages" of a scroller, read every frame: a jump back to the first page (which
// tells no listener) shows too.
class PageCounter : public engine::Component {
 public:
  DLW::UI::ScrollSnap* pages = nullptr;
  engine::TextLabel* label = nullptr;
  int count = 0;

  void Update() override;
};

}  // namespace ui
