// The main menu's bet panel: difficulty, stake, skunk line and the two ways to start a game.
#pragma once

namespace engine {
class Scene;
}

namespace ui {
class MainMenuButtons;
}

namespace economy {
class BetScreenButtons;
}

namespace scenes {

inline constexpr int kBetCanvasOrder = 60;

// Builds the hidden panel "BetCanvas" (shown by the menu's play button) and its controller on
// the object "BetScreen", wired to the menu and its click sound.
economy::BetScreenButtons& BuildBetPanel(engine::Scene& scene, ui::MainMenuButtons& menu);

}  // namespace scenes
