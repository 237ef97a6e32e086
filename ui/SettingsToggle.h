// A settings switch: a bar whose value runs from 0 (on) to 1 (off), glided by taps, dragged by
// hand.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ui.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace ui {

// A value below this is on; this and above is off. At rest the bar sits at 0 or at 1.
inline constexpr float kToggleOnBelow = 0.5f;
inline constexpr float kToggleOn = 0.0f;
inline constexpr float kToggleOff = 1.0f;

// The bar only holds and shows its value: the menu decides what a tap does and when a released
// bar settles. A drag moves the knob under the finger and is not a tap.
class SettingsToggle : public engine::Component, public engine::PointerHandler {
 public:
  engine::Event<> onClick;                    // a tap that was not a drag
  engine::SceneObject* knob = nullptr;        // slides between the bar's two ends
  engine::SpriteRenderer* onTrack = nullptr;  // the green bar, shown more as the value nears 0
  float travel = 88;                          // canvas units from the off end to the on end

  float value() const { return value_; }
  // Clamped to 0..1; places the knob and shades the bar at once.
  void SetValue(float value);
  bool On() const { return value_ < kToggleOnBelow; }
  bool dragged() const { return dragged_; }
  // The knob's place along the bar for a value: +travel/2 at 0 (on), -travel/2 at 1 (off).
  float KnobX(float value) const;

  bool HandlesClick() const override { return true; }
  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const engine::PointerEvent&) override { dragged_ = false; }
  void OnPointerClick(const engine::PointerEvent&) override;
  void OnBeginDrag(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override { Follow(e); }

 private:
  void Follow(const engine::PointerEvent& e);
  void Show();

  float value_ = kToggleOn;
  bool dragged_ = false;
};

}  // namespace ui
