// One item of a snap scroller: the images and labels that take its highlight colour.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace DLW::UI {

class ScrollItem : public engine::Component {
 public:
  std::vector<engine::SpriteRenderer*> images;  // wired by the scene
  std::vector<engine::TextLabel*> texts;

  // Tints every image and every label of the item.
  void SetColor(engine::Color color);
};

}  // namespace DLW::UI
