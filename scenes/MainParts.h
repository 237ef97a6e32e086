// The parts of the main menu scene, each built by its own file onto the menu's controller.
#pragma once

#include "scenes/MenuBuilder.h"

namespace engine {
class SceneObject;
}

namespace economy {
class CoinShopManager;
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
// The settings' pickers offer their not-owned items through the shop.
void BuildSettings(const MenuBuilder& b, ui::MainMenuButtons& menu, economy::CoinShopManager& shop);
void BuildShop(const MenuBuilder& b, ui::MainMenuButtons& menu, economy::CoinShopManager& shop);
void BuildProfile(const MenuBuilder& b, ui::MainMenuButtons& menu);
void BuildReport(const MenuBuilder& b, ui::MainMenuButtons& menu);
void BuildTutorial(const MenuBuilder& b, ui::MainMenuButtons& menu);
void BuildCredits(const MenuBuilder& b, ui::MainMenuButtons& menu);
void BuildExit(const MenuBuilder& b, ui::MainMenuButtons& menu);

}  // namespace scenes::menu
