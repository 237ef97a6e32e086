// The settings switch: its value, its knob and its drag.
#include "ui/SettingsToggle.h"

#include <algorithm>

#include "platform/Render.h"
#include "platform/SceneObject.h"

namespace ui {
namespace {

const engine::Canvas* CanvasOf(const engine::SceneObject& object) {
  for (const engine::SceneObject* o = &object; o; o = o->parent()) {
    if (auto* canvas = o->GetComponent<engine::Canvas>()) return canvas;
  }
  return nullptr;
}

}  // namespace

void SettingsToggle::SetValue(float value) {
  value_ = std::clamp(value, kToggleOn, kToggleOff);
  Show();
}

float SettingsToggle::KnobX(float value) const {
  return (kToggleOnBelow - value) * travel;
}

void SettingsToggle::OnPointerClick(const engine::PointerEvent&) {
  if (!dragged_ && enabled) onClick.Invoke();
}

void SettingsToggle::OnBeginDrag(const engine::PointerEvent& e) {
  dragged_ = true;
  Follow(e);
}

void SettingsToggle::Follow(const engine::PointerEvent& e) {
  const engine::Canvas* canvas = CanvasOf(object());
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
