// What the bet panel and the free-coin pop-ups add to the menu's builders: bold captions and a
// solid dark panel.
#pragma once

#include <string>

#include "scenes/MenuBuilder.h"

namespace scenes::menu {

inline const engine::Color kWarningRed = engine::Color::FromBytes(255, 120, 108);

// A bold label with the soft dark outline of the pop-ups' words.
engine::TextLabel& Caption(engine::SceneObject& parent, std::string name, engine::Vec2 at,
                           std::string text, float size, engine::Color colour);

// A pop-up's dark panel, drawn twice over so that nothing of the menu shows through it.
engine::SceneObject& DarkPanel(const MenuBuilder& b, engine::SceneObject& parent, std::string name,
                               engine::Vec2 at, engine::Vec2 size);

// Sets the caption size of a button made by MenuBuilder::Button.
void CaptionSize(engine::Button& button, float size);

}  // namespace scenes::menu
