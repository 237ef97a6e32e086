// The pop-ups' captions and panels.
#include "scenes/PopUpParts.h"

#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace scenes::menu {
namespace {

// Builds on MenuBuilder's plain pieces: the builder makes the object, and the helper then restyles
// it, doubles it or resizes its text.
constexpr float kCaptionOutline = 3;

}  // namespace

engine::TextLabel& Caption(engine::SceneObject& parent, std::string name, engine::Vec2 at,
                           std::string text, float size, engine::Color colour) {
  engine::TextLabel& label =
      MenuBuilder::Label(parent, std::move(name), at, std::move(text), size, colour);
  label.bold = true;
  label.outlineColor = kShade;
  label.outlineWidth = kCaptionOutline;
  return label;
}

engine::SceneObject& DarkPanel(const MenuBuilder& b, engine::SceneObject& parent, std::string name,
                               engine::Vec2 at, engine::Vec2 size) {
  engine::SceneObject& panel = MenuBuilder::Child(parent, std::move(name), at);
  b.Sliced(panel, "UI/PanelDark", size);
  // The second layer lies at the panel's own centre and size, so the two cover each other exactly.
  b.Sliced(MenuBuilder::Child(panel, "Face"), "UI/PanelDark", size);
  return panel;
}

// Finds the caption by the child name "Text", so renaming that child would make this silently do
// nothing, as it does for a button without a label.
void CaptionSize(engine::Button& button, float size) {
  if (engine::SceneObject* text = button.object().Find("Text")) {
    if (auto* label = text->GetComponent<engine::TextLabel>()) label->fontSize = size;
  }
}

}  // namespace scenes::menu
