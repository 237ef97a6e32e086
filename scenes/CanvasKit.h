// Small builders of screen-space panels: canvases, pictures, labels and buttons.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/Render.h"
#include "scenes/IngameBuilder.h"

namespace engine {
class Button;
class Scene;
class SceneObject;
}  // namespace engine

namespace scenes::kit {

// The menu's panels speak with the game table's colours.
using ingame::kCream;
using ingame::kGold;
using ingame::kInk;
inline const engine::Color kWarning = engine::Color::FromBytes(255, 120, 108);
inline const engine::Color kOutline{0, 0, 0, 0.55f};
inline constexpr float kOutlineWidth = 3;

// A root object with a canvas of the 1920 x 1080 reference, drawn and touched by `order`.
engine::SceneObject& CanvasRoot(engine::Scene& scene, std::string name, int order);

// A child at a place in its parent's units (reference pixels on a canvas).
engine::SceneObject& Child(engine::SceneObject& parent, std::string name, engine::Vec2 at = {});

// A picture drawn `size` units large; a sliced one keeps its corners and stretches its middle.
engine::SpriteRenderer& Picture(engine::SceneObject& object, std::string_view path,
                                engine::Vec2 size, bool sliced = false);

// A label of `size` units, bold unless said otherwise, with a soft dark outline.
engine::TextLabel& Label(engine::SceneObject& object, std::string text, float size,
                         engine::Color colour, bool bold = true);

// The dark panel of a pop-up, drawn twice over so that nothing of the menu shows through it.
engine::SceneObject& DarkPanel(engine::SceneObject& parent, std::string name, engine::Vec2 at,
                               engine::Vec2 size);

// A screen-wide dark veil that takes every touch under a pop-up.
engine::SceneObject& Veil(engine::SceneObject& canvas);

// A button: a sliced picture that takes touches, with a caption on a child "Text".
engine::Button& Button(engine::SceneObject& parent, std::string name, engine::Vec2 at,
                       std::string_view picture, engine::Vec2 size, std::string caption,
                       float captionSize, std::function<void()> onClick);

// A round button with an icon on a child "Icon".
engine::Button& IconButton(engine::SceneObject& parent, std::string name, engine::Vec2 at,
                           std::string_view picture, std::string_view icon, float size,
                           std::function<void()> onClick);

}  // namespace scenes::kit
