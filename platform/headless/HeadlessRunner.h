// Drives an app without a window: a fixed 1/60 s step, no sleeping, scripted touches.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/App.h"

namespace engine {

class HeadlessRunner {
 public:
  static constexpr double kStep = 1.0 / 60.0;

  explicit HeadlessRunner(App& app) : app_(app) {}

  void RunFrames(int frames);
  // Runs frames until the condition holds (checked after each frame); false if maxFrames
  // passed first.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames);

  // Touches at window pixels (origin top left). Each runs the frames it takes: a tap is one
  // frame down and one frame up; a drag moves one point per frame; a hold stays down.
  void Tap(Vec2 screen);
  void Drag(const std::vector<Vec2>& path);
  void Hold(Vec2 screen, double seconds);
  // The same, at a world position seen through the main camera.
  void TapWorld(Vec2 world);
  void DragWorld(Vec2 from, Vec2 to, int frames);
  void PressBack();
  // A letter shortcut goes down for one frame.
  void PressShortcut(char key);
  // Taps the centre of the object at `path` (as SceneManager::Find reads it): of its UI
  // rectangle when it lies on a canvas, else of its 2-D collider. It is a real tap at that point,
  // so whatever lies on top there receives it. False, with no frame run, when there is no such
  // active object or it has neither.
  bool TapObject(std::string_view path);
  // Where TapObject would tap, in window pixels.
  std::optional<Vec2> ScreenCentre(std::string_view path) const;

  App& app() { return app_; }

 private:
  Vec2 ToScreen(Vec2 world) const;

  App& app_;
};

}  // namespace engine
