// Fitting the game's 1920 x 1080 layout to the screen: the camera's height and the stretch.
#pragma once

#include "platform/Math.h"

namespace match {

// The layout is made for a 1920 x 1080 screen; these are the stretches that map it onto the
// real one, and the camera height that keeps a world unit the same number of pixels.
struct ScreenFit {
  float h = 1;                 // screen width / 1920
  float g = 1;                 // screen height / 1080
  float cameraHalfHeight = 0;  // the orthographic camera's half-height
  // Pictures that must keep their proportions scale by the smaller stretch, so they fit both ways.
  float Uniform() const { return h < g ? h : g; }
  // A point of the 1920 x 1080 layout, in the world of this screen.
  engine::Vec3 Place(engine::Vec2 layout, float z = 0) const {
    return {layout.x * h, layout.y * g, z};
  }
};

ScreenFit FitScreen(int width, int height);

}  // namespace match
