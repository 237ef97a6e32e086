// The main menu's start of a game from the bet screen.
#include "economy/GameStart.h"
#include "platform/App.h"
#include "scenes/SceneNames.h"
#include "ui/MainMenuButtons.h"

namespace ui {

void MainMenuButtons::SwitchToGameScreen(int bet, int difficulty) {
  Click();
  economy::BeginGame(app(), bet, difficulty);
  UpdateMainMenuTip();
  app().scenes().LoadScene(scenes::kIngame);
}

}  // namespace ui
