// Shows a slider's value as the filled share of a bar, from its left end to the handle.
#pragma once

#include "platform/Component.h"

namespace engine {
class Slider;
class SpriteRenderer;
}  // namespace engine

namespace ui {

// Sits beside the slider; the bar is a sprite drawn as long as the slider's rectangle.
class SliderFill : public engine::Component {
 public:
  engine::Slider* slider = nullptr;
  engine::SpriteRenderer* fill = nullptr;

  void Update() override;
};

}  // namespace ui
