// The parts of the main menu scene, each built by its own file onto the menu's controller.
#pragma once

#include "scenes/MenuBuilder.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace ui {
class MainMenuButtons;
}

namespace scenes::menu {

// What the menu canvas leaves to the panels built elsewhere: the places and buttons they wire.
struct MenuAnchors {
  engine::SceneObject* menu = nullptr;         // "MenuCanvas/Menu"
  engine::Button* playButton = nullptr;        // opens the bet panel
  engine::SceneObject* dailyAnchor = nullptr;  // where the daily reward button stands
  engine::SceneObject* watchAnchor = nullptr;  // where the watch-for-coins button stands
};

MenuAnchors BuildMenu(const MenuBuilder& b, ui::MainMenuButtons& menu);
void BuildSettings(const MenuBuilder& b, ui::MainMenuButtons& menu);
void BuildProfile(const MenuBuilder& b, ui::MainMenuButtons& menu);
void BuildReport(const MenuBuilder& b, ui::MainMenuButtons& menu);
void BuildTutorial(const MenuBuilder& b, ui::MainMenuButtons& menu);
void BuildCredits(const MenuBuilder& b, ui::MainMenuButtons& menu);
void BuildExit(const MenuBuilder& b, ui::MainMenuButtons& menu);

}  // namespace scenes::menu
