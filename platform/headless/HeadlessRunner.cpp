// The headless frame driver and its scripted touches.
#include "platform/headless/HeadlessRunner.h"

#include <cmath>

#include "platform/Physics2D.h"
#include "platform/Render.h"
#include "platform/Ui.h"

namespace engine {

void HeadlessRunner::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i)
    app_.Frame(kStep);
}

// The condition is not asked before the first frame, so one that already holds still costs a
// frame. With `maxFrames` at 0 the answer is false, unasked.
bool HeadlessRunner::RunUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    app_.Frame(kStep);
    if (condition()) return true;
  }
  return false;
}

// A frame runs between press and release, so that the app meets them as separate steps.
void HeadlessRunner::Tap(Vec2 screen) {
  app_.input().PointerDown(screen);
  app_.Frame(kStep);
  app_.input().PointerUp(screen);
  app_.Frame(kStep);
}

// A path of three points takes four frames: one for the press, two for the moves and one for the
// release at the last point.
void HeadlessRunner::Drag(const std::vector<Vec2>& path) {
  if (path.empty()) return;
  app_.input().PointerDown(path.front());
  app_.Frame(kStep);
  for (size_t i = 1; i < path.size(); ++i) {
    app_.input().PointerMove(path[i]);
    app_.Frame(kStep);
  }
  app_.input().PointerUp(path.back());
  app_.Frame(kStep);
}

void HeadlessRunner::Hold(Vec2 screen, double seconds) {
  app_.input().PointerDown(screen);
  // Rounded to the nearest frame, and at least one: 0.5 s gives 30 frames, 0.001 s gives 1. The
  // release below adds one more.
  int frames = std::max(1, static_cast<int>(std::lround(seconds / kStep)));
  RunFrames(frames);
  app_.input().PointerUp(screen);
  app_.Frame(kStep);
}

Vec2 HeadlessRunner::ToScreen(Vec2 world) const {
  Camera* camera = app_.mainCamera();
  // Without a main camera the world position is used as window pixels unchanged.
  return camera ? camera->WorldToScreen(world) : world;
}

void HeadlessRunner::TapWorld(Vec2 world) {
  Tap(ToScreen(world));
}

// `frames` counts the intervals, so both ends are included: 4 gives t = 0, 0.25, 0.5, 0.75 and 1.
// The points are all converted before the drag begins, so a camera that moves during it does not
// shift them.
void HeadlessRunner::DragWorld(Vec2 from, Vec2 to, int frames) {
  std::vector<Vec2> path;
  int steps = std::max(1, frames);
  for (int i = 0; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    path.push_back(ToScreen(from + (to - from) * t));
  }
  Drag(path);
}

namespace {

// The search starts at the object itself and goes up, so the nearest canvas wins.
const Canvas* CanvasAbove(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->parent()) {
    if (auto* canvas = o->GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

Vec2 WorldXY(const SceneObject& object, Vec2 local) {
  Vec3 p = object.WorldMatrix().Apply({local.x, local.y, 0});
  return {p.x, p.y};
}

}  // namespace

std::optional<Vec2> HeadlessRunner::ScreenCentre(std::string_view path) const {
  SceneObject* object = app_.scenes().Find(path);
  if (!object || !object->ActiveInHierarchy() || object->destroyPending()) return std::nullopt;
  const Canvas* canvas = CanvasAbove(*object);
  // An object under a canvas but without a UiRect falls through to its collider, which is placed
  // by the main camera instead of the canvas.
  if (canvas && object->GetComponent<UiRect>()) {
    return canvas->CanvasToScreen(WorldXY(*object, {0, 0}));
  }
  if (auto* box = object->GetComponent<BoxCollider2D>()) {
    // The collider's offset is local, so it goes through the object's world matrix before the
    // camera.
    return ToScreen(WorldXY(*object, box->offset));
  }
  return std::nullopt;
}

bool HeadlessRunner::TapObject(std::string_view path) {
  std::optional<Vec2> at = ScreenCentre(path);
  if (at) Tap(*at);
  return at.has_value();
}

void HeadlessRunner::PressBack() {
  app_.input().BackKey();
  app_.Frame(kStep);
}

void HeadlessRunner::PressShortcut(char key) {
  app_.input().ShortcutKey(key);
  app_.Frame(kStep);
}

}  // namespace engine
