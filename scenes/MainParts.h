// The parts of the main menu scene, each built by its own file onto the menu's controller.
#pragma once

#include "scenes/MenuBuilder.h"

namespace engine {
class SceneObject;
}

namespace ui {
class MainMenuButtons;
}

namespace scenes::menu {

// What the menu canvas leaves to the panels built elsewhere: the place they fill.
struct MenuAnchors {
  engine::SceneObject* menu = nullptr;     // "MenuCanvas/Menu"
  engine::SceneObject* rewards = nullptr;  // the daily and watch-for-coins buttons stand here
};

MenuAnchors BuildMenu(const MenuBuilder& b, ui::MainMenuButtons& menu);
void BuildSettings(const MenuBuilder& b, ui::MainMenuButtons& menu);
void BuildProfile(const MenuBuilder& b, ui::MainMenuButtons& menu);
void BuildReport(const MenuBuilder& b, ui::MainMenuButtons& menu);
void BuildTutorial(const MenuBuilder& b, ui::MainMenuButtons& menu);
void BuildCredits(const MenuBuilder& b, ui::MainMenuButtons& menu);
void BuildExit(const MenuBuilder& b, ui::MainMenuButtons& menu);

}  // namespace scenes::menu
