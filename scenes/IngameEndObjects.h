// The game scene's round-end screen, end screen, level-up notice and in-game menu.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/Render.h"
#include "scenes/IngameBuilder.h"

namespace engine {
class SceneObject;
}

namespace match {
class GameManager;
class IngameButtons;
}  // namespace match

namespace scenes::ingame {

// Draw orders on the PopUp layer, above the cards and the score bubbles: the pause control,
// the round's and the game's screens, the level-up notice over them, and the menu over all.
inline constexpr int kPauseControlOrder = 150;
inline constexpr int kEndScreenOrder = 200;
inline constexpr int kLevelUpOrder = 240;
inline constexpr int kPauseScreenOrder = 300;
inline constexpr int kDialogOrder = 340;

// The size, in a root's units, that covers the whole screen whatever its shape.
engine::Vec2 ScreenCover(const Builder& b);

// A dimmed screen over everything with a panel in the middle; the dimming takes every touch that
// misses the panel's controls, so nothing under it can be touched. Hidden.
engine::SceneObject& DimmedPanel(const Builder& b, const char* name, engine::Vec2 panelAt,
                                 engine::Vec2 panelSize, std::string_view panelPicture, int order);

// A touchable picture with a caption that calls `tap` when tapped (see match::MenuControl).
engine::SceneObject& Control(engine::SceneObject& parent, const Builder& b, std::string name,
                             engine::Vec2 at, std::string_view picture, engine::Vec2 size,
                             std::string caption, int order, std::function<void()> tap);

// A text on the PopUp layer.
engine::TextLabel& PopUpText(engine::SceneObject& parent, std::string name, engine::Vec2 at,
                             std::string text, float size, engine::Color colour, int order);

// The round's table (shown after each round, and with the game's totals at the end), the end
// screen with its experience bar, and the level-up notice; wired into the controller.
void BuildEndScreens(const Builder& b, match::GameManager& gm);

// The pause control on the table, the pause menu with the sound switch, and the surrender and
// return-to-menu dialogs; the okay control of the round's table and the end's leave control are
// bound to the menu's operations.
match::IngameButtons& BuildIngameMenu(const Builder& b, match::GameManager& gm);

}  // namespace scenes::ingame
