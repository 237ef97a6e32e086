// Draw layer names and the camera's conversions between window and world.
#include "platform/Render.h"

#include <algorithm>

#include "platform/App.h"

namespace engine {
namespace {

// Maps draw layers to names and back through one table indexed by enum value, and converts points
// between window pixels, canvas units and world units. The two conversions of each pair undo each
// other by sharing one scale, Scale() or PixelsPerWorldUnit(). Both measure from the window's
// centre and flip y.
constexpr const char* kLayerNames[kDrawLayerCount] = {"Default", "Card", "Board", "Between",
                                                      "PopUp"};

}  // namespace

DrawLayer DrawLayerFromName(std::string_view name) {
  for (int i = 0; i < kDrawLayerCount; ++i) {
    if (name == kLayerNames[i]) return static_cast<DrawLayer>(i);
  }
  return DrawLayer::Default;
}

const char* DrawLayerName(DrawLayer layer) {
  return kLayerNames[static_cast<int>(layer)];
}

void Camera::Awake() {
  // The first camera to wake stays the main one; later ones don't replace it.
  if (!app().mainCamera()) app().SetMainCamera(this);
}

Camera::~Camera() {
  // Other cameras leave the app's pointer alone when they go.
  if (app().mainCamera() == this) app().SetMainCamera(nullptr);
}

float Canvas::Scale() const {
  // The smaller ratio fits both axes: a 960x1080 window gives min(0.5, 1) = 0.5.
  return std::min(app().screenWidth() / referenceWidth, app().screenHeight() / referenceHeight);
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
  float s = Scale();
  return {(screen.x - app().screenWidth() * 0.5f) / s,
          (app().screenHeight() * 0.5f - screen.y) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const {
  float s = Scale();
  return {canvas.x * s + app().screenWidth() * 0.5f, app().screenHeight() * 0.5f - canvas.y * s};
}

float Camera::PixelsPerWorldUnit() const {
  // A height of 1080 at size 5.4 gives 1080 / 10.8 = 100.
  return static_cast<float>(app().screenHeight()) / (2 * orthographicSize);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  float ppu = PixelsPerWorldUnit();
  Vec3 centre = object().WorldPosition();
  return {centre.x + (screen.x - app().screenWidth() * 0.5f) / ppu,
          centre.y - (screen.y - app().screenHeight() * 0.5f) / ppu};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  float ppu = PixelsPerWorldUnit();
  Vec3 centre = object().WorldPosition();
  return {(world.x - centre.x) * ppu + app().screenWidth() * 0.5f,
          app().screenHeight() * 0.5f - (world.y - centre.y) * ppu};
}

}  // namespace engine
