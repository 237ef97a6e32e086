// The item tint of the snap scroller.
#include "ui/ScrollItem.h"

#include "platform/Render.h"

namespace DLW::UI {

void ScrollItem::SetColor(engine::Color color) {
  for (engine::SpriteRenderer* image : images) {
    if (image) image->color = color;
  }
  for (engine::TextLabel* text : texts) {
    if (text) text->color = color;
  }
}

}  // namespace DLW::UI
