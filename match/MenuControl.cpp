// Menu controls and their tap.
#include "match/MenuControl.h"

#include "platform/App.h"
#include "platform/Physics2D.h"
#include "platform/SceneObject.h"

namespace match {

// Turns a touch into one tap on a menu control. MenuInput remembers the control under the start of
// the touch and darkens it through Press; when the touch ends, onTap fires only if that same
// control is still under it. Press ignores a repeated state, so the resting colour is not taken
// from a body already darkened.
void MenuControl::Press(bool pressed) {
  if (pressed == pressed_ || !body) return;
  if (pressed) restingColor_ = body->color;
  body->color = pressed ? restingColor_ * pressedColor : restingColor_;
  pressed_ = pressed;
}

void MenuInput::Update() {
  const engine::Input& input = app().input();
  if (input.touchCount() == 0) {
    // A touch that is gone without an Ended phase releases its control without a tap.
    if (pressed_) pressed_->Press(false);
    pressed_ = nullptr;
    return;
  }
  const engine::Touch& touch = input.GetTouch();
  if (touch.phase == engine::TouchPhase::Began) {
    // A panel over the table (an ad) took the touch.
    pressed_ = app().ui().pointerOverUi() ? nullptr : ControlAt(touch.position);
    if (pressed_) pressed_->Press(true);
  } else if (touch.phase == engine::TouchPhase::Ended && pressed_) {
    MenuControl* released = pressed_;
    pressed_ = nullptr;
    released->Press(false);
    if (ControlAt(touch.position) == released) released->onTap.Invoke();
  }
}

MenuControl* MenuInput::ControlAt(engine::Vec2 screen) const {
  const engine::Camera* camera = app().mainCamera();
  if (!camera) return nullptr;
  engine::BoxCollider2D* hit = engine::Raycast(app(), camera->ScreenToWorld(screen));
  return hit ? hit->object().GetComponent<MenuControl>() : nullptr;
}

}  // namespace match
