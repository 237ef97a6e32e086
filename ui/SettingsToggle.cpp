// The settings switch: its value, its knob and its drag.
#include "ui/SettingsToggle.h"

#include <algorithm>

#include "platform/Render.h"
#include "platform/SceneObject.h"
#include "ui/ScreenEdges.h"

namespace ui {

// On is the lower bound (0) and off the upper (1); std::clamp needs them in that order.
void SettingsToggle::SetValue(float value) {
  value_ = std::clamp(value, kToggleOn, kToggleOff);
  Show();
}

float SettingsToggle::KnobX(float value) const {
  return (kToggleOnBelow - value) * travel;
}

// The drag mark lasts until the next pointer down, so a click arriving after a drag is ignored.
void SettingsToggle::OnPointerClick(const engine::PointerEvent&) {
  if (!dragged_ && enabled) onClick.Invoke();
}

void SettingsToggle::OnBeginDrag(const engine::PointerEvent& e) {
  dragged_ = true;
  Follow(e);
}

// Inverts KnobX: with travel 88, local x 22 gives 0.25. Past either end, SetValue clamps. Without
// a canvas, positive travel or invertible matrix, the value stays.
void SettingsToggle::Follow(const engine::PointerEvent& e) {
  const engine::Canvas* canvas = CanvasAbove(object());
  engine::Vec2 local;
  if (!canvas || travel <= 0) return;
  if (!object().WorldMatrix().InvertXY(canvas->ScreenToCanvas(e.position), &local)) return;
  SetValue(kToggleOnBelow - local.x / travel);
}

void SettingsToggle::Show() {
  if (knob) knob->localPosition.x = KnobX(value_);
  if (onTrack) onTrack->color.a = kToggleOff - value_;
}

}  // namespace ui
