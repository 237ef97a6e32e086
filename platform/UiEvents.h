// The user-interface event system: turns the first touch into presses, clicks and drags of
// the widgets under it, and typed text into the focused text input.
#pragma once

#include "platform/Math.h"
#include "platform/Ui.h"

namespace engine {

class App;
class Canvas;
class SceneObject;
class TextInput;

class UiEventSystem {
 public:
  // A drag starts once the touch has travelled this far (reference pixels at 1080 lines).
  static constexpr float kDragThreshold = 10.0f;

  // The frame's pointer step; the app runs it right after reading input.
  void Run(App& app);

  // The current touch began on a user-interface element; the game's own ray casts skip it.
  bool pointerOverUi() const { return pressed_ != nullptr; }
  // The topmost touchable element under a window point, or null.
  UiRect* HitTest(App& app, Vec2 screen) const;
  void SetFocus(TextInput* input);
  TextInput* focus() const { return focus_; }
  // Forgets objects that are going away.
  void Forget(const SceneObject& object);

 private:
  void Began(App& app, Vec2 at);
  void Moved(App& app, Vec2 at, Vec2 delta);
  void Ended(App& app, Vec2 at);
  void Typing(App& app);
  PointerEvent MakeEvent(Vec2 at, Vec2 delta) const;

  UiRect* pressed_ = nullptr;
  PointerHandler* clickHandler_ = nullptr;
  PointerHandler* dragHandler_ = nullptr;
  SceneObject* clickObject_ = nullptr;
  TextInput* focus_ = nullptr;
  Vec2 pressPosition_;
  bool dragging_ = false;
};

}  // namespace engine
