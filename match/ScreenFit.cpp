// The screen fit of the game scene.
#include "match/ScreenFit.h"

#include <algorithm>

#include "look/Screen.h"

namespace match {
namespace {

constexpr float kLayoutWidth = 1920.0f;
constexpr float kLayoutHeight = 1080.0f;
constexpr float kLayoutRatio = kLayoutHeight / kLayoutWidth;  // 0.5625

}  // namespace

ScreenFit FitScreen(int width, int height) {
  ScreenFit fit;
  fit.h = static_cast<float>(width) / kLayoutWidth;
  fit.g = static_cast<float>(height) / kLayoutHeight;
  // Taller than 16:9 (a tablet) the height decides; 16:9 and wider, the smaller stretch.
  const bool taller = static_cast<float>(height) / static_cast<float>(width) > kLayoutRatio;
  const float factor = taller ? std::max(fit.h, fit.g) : std::min(fit.h, fit.g);
  fit.cameraHalfHeight = look::kCameraHalfHeight * factor;
  return fit;
}

}  // namespace match
