// The real "main" scene drawn by the software renderer with the system's fonts.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "platform/DrawList.h"
#include "platform/headless/HeadlessRenderStage.h"
#include "platform/headless/SoftwareRenderer.h"
#include "platform/text/TtfText.h"
#include "tests/ui/MainMenuScene.h"

namespace menutest {

// Draws the menu into an image and checks that a canvas stays within the window. The base class
// builds the app, and its Open must load the menu before there is a menu to draw. Draw then
// requests a frame, runs one and returns the stage's image, while InsideWindow builds a draw list
// of its own and needs no earlier Draw.
class DrawnMenu : public MainMenuScene {
 public:
  DrawnMenu(engine::Vec2 window, const Prepare& prepare)
      : MainMenuScene(prepare, static_cast<int>(window.x), static_cast<int>(window.y)) {
    app.SetFontMetrics(&text);
    app.SetRenderStage(&stage);
  }
  ~DrawnMenu() {
    // The app belongs to the base class and outlives these members, so it must let go of them
    // first.
    app.SetRenderStage(nullptr);
    app.SetFontMetrics(nullptr);
  }

  engine::Image Draw() {
    stage.RequestFrame();
    run.RunFrames(1);
    return stage.image();
  }

  // Whether everything drawn on the canvas but the veil over the window lies inside the window.
  bool InsideWindow(std::string_view canvas) {
    const engine::SceneObject* root = Find(canvas);
    for (const engine::DrawItem& item : engine::BuildDrawList(app).items) {
      if (!item.onCanvas || item.quads.empty() || item.source->object().name() == "Veil") continue;
      const engine::SceneObject* o = &item.source->object();
      while (o->parent())
        o = o->parent();
      if (o != root) continue;
      for (const engine::DrawQuad& q : item.quads) {
        for (engine::Vec2 c : q.corners) {
          // One pixel of slack absorbs rounding: at width 1920, x may run from -1 to 1921.
          if (c.x < -1 || c.y < -1 || c.x > app.screenWidth() + 1 || c.y > app.screenHeight() + 1) {
            ADD_FAILURE() << item.source->object().Path() << " at " << c.x << "," << c.y;
            return false;
          }
        }
      }
    }
    return true;
  }

  text::TtfText text;
  engine::SoftwareRenderer renderer{&text};
  engine::HeadlessRenderStage stage{renderer};
};

}  // namespace menutest
