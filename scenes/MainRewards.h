// The main menu's free coins: the daily and watch buttons, the watch dialog and the gift pop-up.
#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace ui {
class MainMenuButtons;
}

namespace scenes {

inline constexpr int kWatchAdCanvasOrder = 150;
inline constexpr int kGiftCanvasOrder = 300;  // a gift is announced over every other panel

// The daily button ("DailyButton", with its countdown) and, below it, the watch button
// ("WatchButton", with its bloom and "FREE" tag) under `parent`, an object on the menu's canvas;
// wired to the menu's handlers.
void BuildRewardButtons(engine::SceneObject& parent, ui::MainMenuButtons& menu);

// The hidden watch-for-coins dialog "WatchAdCanvas" and gift pop-up "GiftCanvas".
void BuildRewardPopUps(engine::Scene& scene, ui::MainMenuButtons& menu);

}  // namespace scenes
