// A snap-scroller picker on a 1920x1080 canvas, driven by scripted touches.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/Render.h"
#include "platform/Ui.h"
#include "platform/headless/HeadlessRunner.h"
#include "ui/ScrollItem.h"
#include "ui/ScrollSnap.h"

namespace uitest {

using engine::SceneObject;
using engine::Vec2;

inline constexpr engine::Color kSelected{1.0f, 0.85f, 0.3f, 1.0f};
inline constexpr engine::Color kDefault{0.5f, 0.5f, 0.6f, 0.8f};
inline constexpr Vec2 kItemSize{200, 300};
inline constexpr Vec2 kWindowCentre{960, 540};
// The first step of a scripted drag, past the event system's drag threshold at once, so the
// drag begins in the first frame after the press and its frames can be counted exactly.
inline constexpr float kFirstStep = 20;
inline constexpr int kMostGlideFrames = 600;

struct PickerConfig {
  int items = 5;
  bool horizontal = true;
  bool infinite = false;
  bool tight = false;
  bool fastSwipe = true;
  float distance = 500;
};

class Picker {
 public:
  explicit Picker(const PickerConfig& config = {}) : config_(config) { Build(); }

  engine::App app{{1, 1920, 1080}};
  engine::HeadlessRunner run{app};
  SceneObject* canvas = nullptr;
  SceneObject* view = nullptr;
  engine::ScrollView* scroll = nullptr;
  DLW::UI::ScrollSnap* snap = nullptr;
  std::vector<SceneObject*> items;
  std::vector<engine::SpriteRenderer*> sprites;
  std::vector<int> told;  // every index the listeners heard

  // Initialises at `index` and runs one frame, so the highlight is drawn.
  void Start(int index) {
    snap->InitializeScroll(index);
    run.RunFrames(1);
  }

  // The finger presses at the centre, moves `forward` pixels towards later items (left in a
  // row, up in a column) in `moves` frames and lets go; the drag lasts `moves` frames.
  void Swipe(float forward, int moves) {
    std::vector<Vec2> path{kWindowCentre};
    const float first = moves == 1 ? forward : std::copysign(kFirstStep, forward);
    for (int i = 1; i <= moves; ++i) {
      const float share = moves == 1 ? 1 : static_cast<float>(i - 1) / (moves - 1);
      path.push_back(kWindowCentre + Axis() * (first + (forward - first) * share));
    }
    run.Drag(path);
  }

  // Runs frames until the glide is over.
  void Settle() {
    ASSERT_TRUE(run.RunUntil([this] { return !snap->gliding(); }, kMostGlideFrames));
  }

  // The content's position counted towards later items.
  float Forward() const {
    const engine::Vec3 p = scroll->content->localPosition;
    return config_.horizontal ? -p.x : p.y;
  }
  // An item's centre along the axis in the scroll view's units (0: the centre of the view).
  float InView(int item) const {
    const engine::Vec3 p = items[item]->WorldPosition();
    return config_.horizontal ? p.x : -p.y;
  }
  // An item's position inside the content along the axis.
  float InContent(int item) const {
    const engine::Vec3 p = items[item]->localPosition;
    return config_.horizontal ? p.x : -p.y;
  }
  float Scale(int item) const { return items[item]->localScale.x; }
  engine::Color ColorOf(int item) const { return sprites[item]->color; }

  // The window direction a finger moves in to bring later items to the centre.
  Vec2 Axis() const { return config_.horizontal ? Vec2{-1, 0} : Vec2{0, -1}; }

 private:
  void Build() {
    canvas = &app.scenes().active().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    view = &canvas->AddChild("Picker");
    view->AddComponent<engine::UiRect>(Vec2{1920, 1080});
    scroll = &view->AddComponent<engine::ScrollView>();
    scroll->content = &view->AddChild("Content");
    snap = &view->AddComponent<DLW::UI::ScrollSnap>();
    snap->isHorizontal = config_.horizontal;
    snap->isInfinity = config_.infinite;
    snap->tightPack = config_.tight;
    snap->useFastSwipe = config_.fastSwipe;
    snap->itemDistance = config_.distance;
    snap->selectedItemColor = kSelected;
    snap->defaultItemColor = kDefault;
    for (int i = 0; i < config_.items; ++i) {
      SceneObject& item = scroll->content->AddChild("Item" + std::to_string(i));
      item.AddComponent<engine::UiRect>(kItemSize);
      auto& sprite = item.AddComponent<engine::SpriteRenderer>();
      sprite.size = kItemSize;
      item.AddComponent<DLW::UI::ScrollItem>().images = {&sprite};
      items.push_back(&item);
      sprites.push_back(&sprite);
    }
    snap->ScrollIndexChanged.AddListener([this](int index) { told.push_back(index); });
  }

  PickerConfig config_;
};

}  // namespace uitest
